#include "game/dialogue/DialogueEndCodes.h"
#include "game/app/SceneTags.h"

#include "game/app/NativeInterface.h"
#include "game/data/DataCenter.h"
#include "game/data/GameMainItem.h"
#include "game/data/NewGameReset.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/dialogue/DialogueCollaborators.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/items/ItemState.h"
#include "game/story/StoryChapter.h"
#include "game/story/StoryStep.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace engine;

namespace {

DialogueCollaborators& screens() {
    return dialogueCollaborators();
}

// What a step of an end action sees: the box and the values read at the tap.
struct End {
    GameDialogueLayer& box;
    // A copy: a step that gives the box another end code does not change what later steps read
    // here.
    int code;
    bool blocksScene;
};
using Step = std::function<void(End&)>;

const char* const scopeSound = "GameMusic/SE-useRentalscope.mp3";
const char* const coinSound = "GameMusic/others/coindrop.mp3";
constexpr int coinItem = 44;
// The band of room 171: its talk's code, what it keeps and gives, and the
// chapter its last line starts.
constexpr int bandTalkCode = 1710, tambourineItem = 22, bandBoardItem = 40, stepladderItem = 24;
constexpr int bandChapter = 490;

// The close-up view of room 261 opened by end code 2614 and closed by 2615.
RefPtr<Node> getGlassTwoViewPoint;

// ---- Steps ----

Step give(int item) {
    return [item](End&) {
        if (GameMainItem* record = ItemState::record(item)) screens().giveItem(record->getItemID());
    };
}
Step take(int item) {
    return [item](End&) { screens().removeItem(item); };
}
Step reserve(std::initializer_list<int> items) {
    return [ids = std::vector<int>(items)](End&) {
        for (int id : ids)
            if (GameMainItem* record = ItemState::record(id)) screens().reserveItem(record);
    };
}
Step openCloseUp(int item) {
    return [item](End&) { screens().openItemCloseUp(-item); };
}
Step progressEvent(const char* action) {
    return [action](End&) { NativeInterface::reportProgress(action); };
}
Step play(const char* sound) {
    return [sound](End&) { playGameEffectMusic(sound); };
}
Step story(int chapter) {
    return [chapter](End&) { screens().pushStoryChapter(chapter); };
}
// A memo already recorded, or one the memo list does not hold (an unreadable
// memo file), plays no stamp; a chapter that was to hand back to play after
// the stamp does so at once.
void recordMemo(End& e, int index, int value) {
    if (!DialogueEndCodes::unlockMemo(e.box, index, value) && DialogueEndCodes::popsAfterStamp(e.code))
        StoryChapter::returnToPlay();
}
Step memo(int index, int value) {
    return [index, value](End& e) { recordMemo(e, index, value); };
}
Step chain(std::vector<std::string> keys, int code) {
    return [keys = std::move(keys), code](End& e) { e.box.chain(dialogueLinesFromKeys(keys), code); };
}
Step openViewPoint(int viewPoint, int hotspot, int room) {
    return [=](End& e) {
        if (Node* view = screens().createViewPoint(viewPoint, hotspot, room))
            screens().childFadeIn(e.box.getParent(), view);
    };
}
Step backgroundPicture(const char* picture) {
    return [picture](End& e) { screens().setBackgroundPicture(e.box.getParent(), picture); };
}
Step hideInPicture(const char* childName) {
    return [childName](End& e) { screens().hideBackgroundChild(e.box.getParent(), childName); };
}
Step removeFromMainScene(int tag) {
    return [tag](End&) {
        if (Node* scene = screens().mainScene()) scene->removeChildByTag(tag, true);
    };
}
Step popThenStory(int chapter) {
    return [chapter](End&) {
        StoryChapter::returnToPlay();
        screens().pushStoryChapter(chapter);
    };
}

// Closing procedures.
void close(End& e) {
    e.box.close(e.code, e.blocksScene);
}
void closeAndUnshield(End& e) {
    e.box.closeAndUnshield();
}

// Named actions of single rows.
void openingStep4(End& e) {
    screens().storyOpeningStep4(e.box.getParent());
}
void waitForOpeningLines(End& e) {
    playGameEffectMusic(scopeSound);
    e.box.scheduleOnce([&box = e.box](float dt) { box.playASound(dt); }, 0.8f, "playASound");
    e.box.setPendingAction(10);
}
void fadeOutDarkLayer(End& e) {
    if (Node* dark = e.box.getChildByTag(SceneTags::darkLayer))
        dark->runAction(Sequence::create({FadeOut::create(0.5f), RemoveFromParent::create()}));
}
void boardsHintWhenBothHeld(End&) {
    if (ItemState::isTaken(31) && ItemState::isTaken(24)) ProgressFlags::setInt(Flag::keyHintStatus, 7);
}
void storyAndStayUp(End& e) {
    screens().pushStoryChapter(bandChapter);
    e.box.setEndCode(0);
}
// The shield stays up for the mini-game, which lifts it when it ends; without
// a mini-game nothing would, so it comes down at once.
void openFirstMiniGame(End& e) {
    Node* parent = e.box.getParent();
    Node* game = parent ? screens().createMiniGame("minigame_01") : nullptr;
    if (game) {
        parent->addChild(game, 1000);
    } else if (Node* scene = screens().mainScene()) {
        scene->removeChildByTag(SceneTags::dialogueShield, true);
    }
}
void openGlassTwoViewPoint(End& e) {
    Node* view = screens().createViewPoint(2615, 0, 261);
    getGlassTwoViewPoint = view;
    if (view) screens().childFadeIn(e.box.getParent(), view);
}
void closeGlassTwoViewPoint(End&) {
    if (getGlassTwoViewPoint) getGlassTwoViewPoint->removeFromParent(true);
    getGlassTwoViewPoint = nullptr;
}
void share(End&) {
    NativeInterface::shareTwitter(wordText("shareSecretText"));
}
// The mini-game frame that holds the keyboard that holds this box.
void closeMiniGameFrame(End& e) {
    Node* parent = e.box.getParent();
    if (Node* frame = parent ? parent->getParent() : nullptr) frame->removeFromParent(true);
    if (Node* scene = screens().mainScene()) scene->removeChildByTag(SceneTags::dialogueShield, true);
}
void coinAnimation(End&) {
    if (!ItemState::record(coinItem)) return;
    playGameEffectMusic(coinSound);
    screens().flyItemIn(coinItem, "GameMain/GameMainItem/item_5yen_small.png");
}
void itemCloseUpClosed(End&) {
    screens().clearItemCloseUpFlag();
}
void newGameScene(End& e) {
    if (Scene* scene = screens().createNewGameScene()) Stage::getInstance()->replaceScene(scene);
    e.box.setEndCode(0);
}
void memoFromCode(End& e) {
    recordMemo(e, (e.code - DialogueEndCodes::memoFirst) / 10, e.code % 10);
}

// ---- The end-code table ----

struct Row {
    // Both ends belong to the row. The first matching row wins, so a new range must not cover
    // codes listed further down.
    int first, last;          // the codes of the row
    std::vector<Step> action; // run first, on the closing tap
    // These run after every action step and settle what becomes of the box; when empty, as for
    // codes 10 and 60001, the box is left open.
    std::vector<Step> followUp;
};

const std::vector<Row>& endTable() {
    static const std::vector<Row> rows = {
        {0, 0, {}, {close}},
        {1, 1, {openingStep4}, {close}},
        {10, 10, {waitForOpeningLines}, {}},
        {20, 21, {}, {close}},
        {701, 701, {}, {close}},
        {999, 999, {}, {close}},
        {131, 131, {give(38)}, {chain({"13L3A"}, 0)}},
        {151, 151, {progressEvent("アイスコーヒーゲット表示"), give(14)}, {close}},
        {171, 171, {}, {chain({"17F4B", "17F4C", "17F4D", "17F4E"}, 1711)}},
        {1710,
         1710,
         {fadeOutDarkLayer},
         {backgroundPicture("GameMain/GameViewPoint/viewPoint_1711_6.jpg"), chain({"17F4A"}, 171)}},
        {1711, 1711, {progressEvent("ナゾの板１ゲット（バンド）表示"), give(40)}, {chain({"17F4F"}, 1712)}},
        {1712, 1712, {give(24)}, {chain({"17F4G"}, 1715)}},
        {1713, 1713, {}, {chain({"17F2N", "17F2O", "17F2P", "17F2Q", "17F2R", "17F2S"}, 1714)}},
        {1714, 1714, {progressEvent("ラジオDJイベントクリア表示"), give(43)}, {close}},
        {1715, 1715, {}, {storyAndStayUp}},
        {2211, 2211, {openFirstMiniGame}, {close}},
        {2212, 2212, {give(1), memo(9, 3)}, {close}},
        {2213, 2213, {openViewPoint(2213, 0, 221)}, {close}},
        {2321, 2321, {take(8)}, {close}},
        {2411,
         2411,
         {progressEvent("角の人イベントクリア表示"), give(35), give(12), hideInPicture("kadobito_atari")},
         {close}},
        {2412, 2412, {hideInPicture("kadobito_bazure")}, {close}},
        {2614, 2614, {play(scopeSound), openGlassTwoViewPoint}, {close}},
        {2615, 2615, {closeGlassTwoViewPoint}, {chain({"26F5K", "26F5L"}, 30550)}},
        {1001, 1001, {give(3), play(scopeSound)}, {chain({"MINI01_W4", "MINI01_W5", "MINI01_W6"}, 10005)}},
        {1002, 1002, {share}, {closeAndUnshield}},
        {3001, 3001, {}, {closeMiniGameFrame, story(251)}},
        {10001, 10001, {}, {chain({"24FS2A"}, 10002)}},
        {10002, 10002, {give(12), openCloseUp(12), memo(34, 2)}, {closeAndUnshield}},
        {10003, 10003, {give(7), openCloseUp(7)}, {closeAndUnshield}},
        {10004, 10004, {progressEvent("角の人イベントクリア表示"), give(35)}, {closeAndUnshield, story(650)}},
        {10005, 10005, {story(350)}, {closeAndUnshield}},
        {20001, 20001, {coinAnimation}, {closeAndUnshield}},
        {30201, 30201, {story(201)}, {close}},
        {30435, 30435, {story(435)}, {close}},
        {30550, 30550, {story(550)}, {close}},
        {30460,
         30460,
         {openViewPoint(1711, 1711, 171), itemCloseUpClosed, removeFromMainScene(SceneTags::itemShowShield)},
         {close}},
        {30600, 30600, {popThenStory(600)}, {close}},
        {30700, 30700, {popThenStory(700)}, {close}},
        {60001, 60001, {newGameScene}, {}},
        {DialogueEndCodes::memoFirst, DialogueEndCodes::memoLast, {memoFromCode}, {close}},
    };
    return rows;
}

const Row& rowFor(int code) {
    const auto& rows = endTable();
    // Code 21 is found in the row 20 to 21; code 5 matches nothing and gets the row for 0.
    for (const Row& row : rows)
        if (code >= row.first && code <= row.last) return row;
    return rows.front(); // any code not listed just closes
}

// ---- While the lines are tapped through ----

struct LineHook {
    int code;
    int nextLine;
    void (*run)(GameDialogueLayer& box);
};

void scopeSoundNow(GameDialogueLayer&) {
    playGameEffectMusic(scopeSound);
}
// The performance is over and floor 1 opens. What the band's thanks give
// in the lines still to be read (the tambourine kept, boards 40 and 24
// reserved, chapter 490) is saved with the lock, so a game killed during
// those lines loses none of it; the lines then show the boards arriving.
void bandFinished(GameDialogueLayer& box) {
    screens().afterBandmPlayEnd(box.getParent());
    End end{box, bandTalkCode, true};
    for (const Step& step : {take(tambourineItem), reserve({bandBoardItem, stepladderItem})}) step(end);
    boardsHintWhenBothHeld(end);
    StoryChapter::promise(bandChapter);
}
// Darkens everything behind the box.
void darkenBehindBox(GameDialogueLayer& box) {
    ColorLayer* dark = ColorLayer::create(Rgba(0, 0, 0, 255));
    box.addChild(dark, -2, SceneTags::darkLayer);
    dark->setOpacity(0);
    dark->runAction(FadeIn::create(0.2f));
}

const LineHook lineHooks[] = {
    {20, 4, scopeSoundNow},  {701, 4, scopeSoundNow},    {21, 3, scopeSoundNow},
    {1710, 1, bandFinished}, {1710, 3, darkenBehindBox},
};

struct FinishHook {
    int code;
    void (*run)(GameDialogueLayer& box);
};

// Tied to the end of the lines, not to the closing tap, for which the row of code 21 has nothing
// but a close.
void freshStart(GameDialogueLayer&) {
    resetSavedGame(NewGameCaller::endOfDialogue21);
}
void hintVeilOff(GameDialogueLayer&) {
    screens().hideHintVeil();
}

const FinishHook finishHooks[] = {{21, freshStart}, {999, hintVeilOff}};

// Memos recorded with what earned them, whose stamp waits for the lines
// that tell of them. Kept by this run of the game only: a continued game
// has those lines no longer on screen, and its memos are in the list.
std::vector<int>& stampsOwed() {
    static std::vector<int> owed;
    return owed;
}

// Memo entry `index` becomes `value` if it is still not found.
bool storeMemo(int index, int value) {
    const char* key = ProgressFlags::key(Flag::notelist);
    List notes = DataCenter::getInstance()->getValueVectorByKey(key);
    if (index < 0 || index >= int(notes.size()) || notes[index].asInt() != DialogueEndCodes::memoNotFound)
        return false;
    notes[index] = Value(value);
    DataCenter::getInstance()->setValueVectorForKey(notes, key);
    return true;
}

// Whether the stamp of `value` is owed for entry `index` (it is not owed
// any more then); any owed stamp of the entry is settled.
bool takeOwedStamp(int index, int value) {
    std::vector<int>& owed = stampsOwed();
    const auto at = std::find(owed.begin(), owed.end(), index);
    if (at == owed.end()) return false;
    owed.erase(at);
    List notes = DataCenter::getInstance()->getValueVectorByKey(ProgressFlags::key(Flag::notelist));
    return notes[index].asInt() == value;
}

} // namespace

namespace DialogueEndCodes {

void beforeLine(GameDialogueLayer& box, int endCode, int nextLine) {
    // The search goes on after a match, so several hooks may share a line; they run in table
    // order.
    for (const LineHook& hook : lineHooks)
        if (hook.code == endCode && hook.nextLine == nextLine) hook.run(box);
}

void allShown(GameDialogueLayer& box, int endCode) {
    for (const FinishHook& hook : finishHooks)
        if (hook.code == endCode) hook.run(box);
}

void runEnd(GameDialogueLayer& box, int endCode, bool blocksScene) {
    // The box may leave its parent during the steps; keep it for their length.
    RefPtr<GameDialogueLayer> hold(&box);
    End end{box, endCode, blocksScene};
    // The row lives in the static table, so this reference stays valid whatever the steps do to
    // the box or the scenes.
    const Row& row = rowFor(endCode);
    // All actions finish before the first follow-up: for code 131, item 38 is given before the
    // next lines are chained.
    for (const Step& step : row.action) step(end);
    for (const Step& step : row.followUp) step(end);
}

bool unlockMemo(GameDialogueLayer& box, int index, int value) {
    const bool recorded = storeMemo(index, value);
    const bool owed = takeOwedStamp(index, value);
    if (!recorded && !owed) return false;
    box.doMemoListAction(value);
    return true;
}

bool recordMemo(int index, int value) {
    if (!storeMemo(index, value)) return false;
    stampsOwed().push_back(index);
    return true;
}

// Answered by StoryStep alone; the end table plays no part in it.
bool popsAfterStamp(int endCode) {
    return StoryStep::isLastRecord(endCode);
}

} // namespace DialogueEndCodes
