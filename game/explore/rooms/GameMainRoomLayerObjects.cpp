// The objects rooms lay on their photographs and what a tap on them does:
// pictures, tap areas, yellow areas, items to pick up, the note, the scope
// window; and the actions rooms share (views, lines, the bar).

#include "game/data/DataCenter.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/rooms/GameMainRoomLayer.h"
#include "game/explore/rooms/RoomHotspots.h"
#include "game/items/GameMainItemView.h"
#include "game/items/ItemState.h"
#include "game/puzzles/GameViewPointActionLayer.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

// Item id that tapScopeWindow compares with the held item.
constexpr int scopeItem = 1;
// The value a note gets in "notelist" once recorded.
constexpr int noteRecordValue = 5;

} // namespace

// Shared by the whole class. While it is empty, openNote does nothing.
std::function<void(int, int)> GameMainRoomLayer::noteOpener;

// Places a picture by fractions of the photograph, so background must exist before the call. With
// x 0.5 and y 0.25 on a photograph of 640 by 960 it lands at 320, 240. The picture becomes a child
// of the background and so moves and scales with it.
Sprite* GameMainRoomLayer::addPicture(const std::string& file, float x, float y, int z, bool lowerLeft) {
    auto* picture = Sprite::create(file);
    if (lowerLeft) picture->setAnchorPoint(Vec2(0, 0));
    const Size& size = background->getContentSize();
    picture->setPosition(x * size.width, y * size.height);
    background->addChild(picture, z);
    hasObjects_ = true;
    return picture;
}

// w and h are scale factors for the tap picture, not fractions of the photograph as x and y are.
// With w 2 the area is twice as wide as the picture file.
Sprite* GameMainRoomLayer::addTapArea(const std::string& name, float w, float h, float x, float y, int z) {
    Sprite* area = addPicture(tapAreaPicture, x, y, z);
    area->setScale(w, h);
    area->setName(name);
    // Tap areas are felt, not seen.
    area->setOpacity(0);
    return area;
}

void GameMainRoomLayer::addYellowArea(const std::string& name, const YellowArea& area) {
    // The sprite is made only to be measured, so its size is copied rather than held by reference.
    const Size picture = Sprite::create(yellowAreaPicture)->getContentSize();
    const Size& size = background->getContentSize();
    // The corner comes from fractions of the photograph, the extent from scales of the yellow
    // picture. If that picture is 100 wide, w 0.5 gives a rectangle 50 wide.
    addRevealArea(
        Rect(area.x * size.width, area.y * size.height, area.w * picture.width, area.h * picture.height),
        name);
    // addPicture sets this for the other objects. A yellow area doesn't go through it and must set
    // the flag itself.
    hasObjects_ = true;
}

// Tests a point with a throwaway sprite laid out like the area. It hangs under the background
// while hits runs, so it shares the space of the photograph's other pictures, and it is gone again
// before the result is returned.
bool GameMainRoomLayer::hitsYellowArea(const YellowArea& area, Vec2 p) {
    auto* sprite = Sprite::create(yellowAreaPicture);
    sprite->setAnchorPoint(Vec2(0, 0));
    const Size& size = background->getContentSize();
    sprite->setPosition(area.x * size.width, area.y * size.height);
    sprite->setScale(area.w, area.h);
    background->addChild(sprite);
    const bool hit = hits(sprite, p);
    sprite->removeFromParent();
    return hit;
}

// The picture is made even for an item already taken and merely hidden, so the returned LyingItem
// has its sprite in both cases.
GameMainRoomLayer::LyingItem GameMainRoomLayer::addLyingItem(int itemId, const std::string& file, float x,
                                                             float y, bool lowerLeft) {
    LyingItem item;
    item.itemId = itemId;
    item.record = ItemState::record(itemId);
    item.picture = addPicture(file, x, y, 0, lowerLeft);
    item.picture->setVisible(!ItemState::isTaken(item.record));
    return item;
}

bool GameMainRoomLayer::tapLyingItem(LyingItem& item, Vec2 p) {
    if (!hits(item.picture, p)) return false;
    // The bar decides whether the item is taken, so the record is read again afterwards instead of
    // assuming success. Without a bar nothing is picked up.
    if (GameMainItemView* view = bar()) view->changeItemImage(item.itemId);
    // A full bar takes nothing: the item stays where it lies.
    item.picture->setVisible(!ItemState::isTaken(item.record));
    // The tap counts as handled even when the item stayed, so the caller need not try other
    // objects.
    return true;
}

// number picks the picture file, so 7 loads note_7.png, while entry is the index into "notelist".
// The two are independent.
void GameMainRoomLayer::addNote(int number, int entry, float x, float y, float scale) {
    noteIndex = entry;
    noteValue = noteEntry(entry);
    char file[64];
    std::snprintf(file, sizeof file, "GameMain/GameMemo/notes/note_%d.png", number);
    noteSprite = addPicture(file, x, y, 0, true);
    noteSprite->setScale(scale);
    noteSprite->setVisible(!noteRead());
}

bool GameMainRoomLayer::tapNote(Vec2 p) {
    // Returning here keeps the tap that opens the note from also reaching the test below, which
    // would find the sprite hidden by then and speak the line for a note already read.
    if (hits(noteSprite, p)) {
        noteSprite->setVisible(false);
        openNote(noteIndex, noteRecordValue);
        return true;
    }
    // The hidden sprite still marks the note's place, which is why hitsPlace is asked here and not
    // hits.
    if (noteSprite && !noteSprite->isVisible() && hitsPlace(noteSprite, p)) {
        setWordEnvent(0, 0, 0, 0, "%s", nothingMoreLine().c_str());
        return true;
    }
    return false;
}

// The line is a text key. It is kept as given and looked up only when say runs on a tap.
void GameMainRoomLayer::addScopeWindow(float w, float h, float x, float y, const char* line) {
    scopeArea_ = addTapArea("scope window", w, h, x, y);
    scopeLine_ = line;
}

bool GameMainRoomLayer::tapScopeWindow(Vec2 p) {
    if (!hits(scopeArea_, p)) return false;
    // The view opens only while the scope is the held item and not used up. In every other case
    // the tap speaks the stored line. The room's own id serves as the view id.
    if (ItemState::held() == scopeItem && !ItemState::isUsed(scopeItem))
        openView(id_, 0, "GameMusic/music_item_scope.mp3");
    else
        say(scopeLine_);
    return true;
}

void GameMainRoomLayer::openNote(int entry, int recordValue) {
    if (noteOpener) noteOpener(entry, recordValue);
}

// A null sound opens the view silently. The room id goes along as the last argument.
void GameMainRoomLayer::openView(int viewId, int variant, const char* sound) {
    if (sound) playGameEffectMusic(sound);
    childFadeIn(this, GameViewPointActionLayer::createGameViewPointActionLayer(viewId, variant, id_));
}

void GameMainRoomLayer::say(const char* key, int endCode) {
    GameDialogueLayer* box = GameDialogueLayer::create();
    box->makeDialogue(DialogueRecord::createWithStr(wordText(key)), true, endCode);
    addChild(box, GameDialogueLayer::boxZOrder);
}

void GameMainRoomLayer::say(std::initializer_list<const char*> keys, int endCode) {
    GameDialogueLayer* box = GameDialogueLayer::create();
    box->makeDialogue(dialogueLinesFromKeys(keys), true, endCode);
    addChild(box, GameDialogueLayer::boxZOrder);
}

// The words are passed as an argument of the format, so a percent sign in the text table is
// printed and not read as a format code.
void GameMainRoomLayer::sayWords(const char* key, const char* suffix) {
    setWordEnvent(0, 0, 0, 0, "%s%s", wordText(key).c_str(), suffix);
}

// May be null, so the callers here test the result before using it.
GameMainItemView* GameMainRoomLayer::bar() {
    return GameMainItemView::sharedItemView();
}

void GameMainRoomLayer::useUpItem(int itemId) {
    if (GameMainItemView* view = bar()) view->removeItemImage(itemId);
}

int GameMainRoomLayer::noteEntry(int entry) {
    List notes = DataCenter::getInstance()->getValueVectorByKey(ProgressFlags::key(Flag::notelist));
    return entry >= 0 && size_t(entry) < notes.size() ? notes[size_t(entry)].asInt() : 0;
}

void GameMainRoomLayer::setNoteEntry(int entry, int value) {
    const char* key = ProgressFlags::key(Flag::notelist);
    List notes = DataCenter::getInstance()->getValueVectorByKey(key);
    if (entry < 0 || size_t(entry) >= notes.size()) return;
    notes[size_t(entry)] = Value(value);
    DataCenter::getInstance()->setValueVectorForKey(notes, key);
}
