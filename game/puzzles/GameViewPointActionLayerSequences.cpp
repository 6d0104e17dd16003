// The timed parts of the close-up views: the board falling behind the glass
// (262), the telescope sweep (2615), the band (1711) and the ending ride
// (2413). Each runs under a TimedSequence: its own shield for its whole
// length, and an end that runs even when the view has left the scene (the
// end holds the view or the room it acts on). Also the actions the rules share.

#include "game/app/NativeInterface.h"
#include "game/app/SceneTags.h"
#include "game/data/GameMainItem.h"
#include "game/data/GameMainRoom.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/TimedSequence.h"
#include "game/explore/rooms/FloorChange.h"
#include "game/explore/rooms/RoomHotspots.h"
#include "game/items/GameMainItemView.h"
#include "game/items/ItemState.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "game/puzzles/MiniGameLayer.h"
#include "game/story/GameStoryLayer.h"
#include "game/story/GameStoryScene.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

constexpr int specialTicket = 43;

// Falling board: seven pictures a second apart, then a last fade.
constexpr int boardFrames = 7;
constexpr float boardStepSeconds = 1.0f;
constexpr float boardEndSeconds = boardFrames * boardStepSeconds + 0.75f;

// Telescope sweep: up and down twice, then the black curtain.
constexpr float sweepStepSeconds = 1.0f;
constexpr float sweepShift = 118;
constexpr float curtainSeconds = 1.5f;
constexpr float sweepSeconds = 4 * sweepStepSeconds + curtainSeconds;

// Band: the dark fades in over 0.5 s, then four pictures a second apart.
constexpr float bandFadeSeconds = 0.5f;
constexpr float bandStepSeconds = 1.0f;
constexpr float bandSeconds =
    bandFadeSeconds + (GameViewPointActionLayer::bandLastStep - 1) * bandStepSeconds;

constexpr float rideSeconds = 6.0f;
constexpr float flipSeconds = 2.0f;
constexpr int endingChapter = 10;

// The story's ending takes over from play.
void startEndingStory() {
    GameStoryScene* story = GameStoryScene::createStoryScene();
    if (!story) return;
    Stage::getInstance()->replaceScene(Transition::flip(flipSeconds, story));
    story->getStoryLayer()->addDialogue(endingChapter);
}

} // namespace

// ---- Actions the rules share ----

GameDialogueLayer* GameViewPointActionLayer::box(std::initializer_list<const char*> keys, int endCode) {
    return box(dialogueLinesFromKeys(keys), endCode);
}

GameDialogueLayer* GameViewPointActionLayer::box(const DialogueLines& lines, int endCode) {
    GameDialogueLayer* said = GameDialogueLayer::create();
    said->makeDialogue(lines, true, endCode);
    addChild(said, GameDialogueLayer::boxZOrder);
    return said;
}

void GameViewPointActionLayer::sayWords(const char* key, const char* event) {
    setWordEnvent(0, 0, 0, 0, "%s%s", wordText(key).c_str(), event);
}

void GameViewPointActionLayer::sayNothingMore() {
    setWordEnvent(0, 0, 0, 0, "%s", nothingMoreLine().c_str());
}

void GameViewPointActionLayer::openViewOver(GameMainBaseLayer* parent, int v, int h, int z) {
    if (parent) parent->childFadeIn(parent, createGameViewPointActionLayer(v, h, roomId), z);
}

// Without the puzzle screens (no frame made) the tap only does nothing.
void GameViewPointActionLayer::openMiniGame(Node* parent, const char* name, int z) {
    MiniGameLayer* game = parent ? MiniGameLayer::createMiniGame(name) : nullptr;
    if (game) parent->addChild(game, z);
}

void GameViewPointActionLayer::setRoomStatus(int id, int status) {
    if (GameMainRoom* room = roomRecord(id)) room->setStatus(status);
}

void GameViewPointActionLayer::give(int id) {
    if (GameMainItemView* bar = GameMainItemView::sharedItemView()) bar->changeItemImage(id);
}

void GameViewPointActionLayer::take(int id) {
    if (GameMainItemView* bar = GameMainItemView::sharedItemView()) bar->removeItemImage(id);
}

void GameViewPointActionLayer::reserve(int id) {
    GameMainItemView* bar = GameMainItemView::sharedItemView();
    if (GameMainItem* item = ItemState::record(id); item && bar) bar->setItemIsEnable(item);
}

void GameViewPointActionLayer::progressEvent(const char* action) {
    NativeInterface::reportProgress(action);
}

// ---- Falling board (262) ----

void GameViewPointActionLayer::startFallingBoard() {
    RefPtr<GameViewPointActionLayer> self(this);
    touchShield = TimedSequence::start(boardEndSeconds, [self] {
        self->touchShield = nullptr;
        if (self->getParent()) self->removeFromParent();
    });
    dropSprite = Sprite::create("GameMain/NoTouch/story_nazoita3_dropDown01.jpg");
    const Size& size = background->getContentSize();
    dropSprite->setPosition(0.5f * size.width, 0.5f * size.height);
    background->addChild(dropSprite);
    dropFrame = 2;
    auto* step = Sequence::create({Wait::create(0.5f), FadeOut::create(0.25f),
                                   Call::create([this] { changePicCall(); }), FadeIn::create(0.25f)});
    dropSprite->runAction(
        Sequence::create({Repeat::create(step, boardFrames), Wait::create(0.5f), FadeOut::create(0.25f)}));
}

void GameViewPointActionLayer::changePicCall() {
    char picture[64];
    std::snprintf(picture, sizeof picture, "GameMain/NoTouch/story_nazoita3_dropDown%02d.jpg", dropFrame);
    dropSprite->setTexture(picture);
    ++dropFrame;
}

// ---- Telescope sweep (2615) ----

void GameViewPointActionLayer::startTelescopeSweep() {
    RefPtr<GameViewPointActionLayer> self(this);
    touchShield = TimedSequence::start(sweepSeconds, [self] { self->noTouchRemoveAndSayWords(); });
    auto* curtain = Sprite::create("GameMain/GameViewPoint/story_black_bg.jpg");
    curtain->setAnchorPoint(Vec2(0.5f, 0));
    curtain->setPosition(0.5f * screenSize.width, screenSize.height);
    addChild(curtain, 3);
    const Vec2 target(0.5f * screenSize.width, 220);
    background->runAction(Sequence::create({
        MoveBy::create(sweepStepSeconds, Vec2(0, sweepShift)),
        MoveBy::create(sweepStepSeconds, Vec2(0, -sweepShift)),
        MoveBy::create(sweepStepSeconds, Vec2(0, sweepShift)),
        MoveBy::create(sweepStepSeconds, Vec2(0, -sweepShift)),
        Call::create([curtain, target] {
            playGameEffectMusic("GameMusic/SE-useRentalscope.mp3");
            curtain->runAction(MoveTo::create(curtainSeconds, target));
        }),
    }));
}

void GameViewPointActionLayer::noTouchRemoveAndSayWords() {
    touchShield = nullptr;
    // The lines go on the room under the telescope; if the room is gone by
    // now, on the play scene, so that their end still closes the telescope.
    Node* host = owningRoom();
    if (!host || !host->isRunning()) host = GameMainScene::getGameMainScene();
    if (!host) return;
    GameDialogueLayer* said = GameDialogueLayer::create();
    said->makeDialogue(
        dialogueLinesFromKeys({"26F5C", "26F5D", "26F5E", "26F5F", "26F5G", "26F5H", "26F5I", "26F5J"}), true,
        2615);
    host->addChild(said, GameDialogueLayer::boxZOrder);
}

// ---- Band (1711) ----

void GameViewPointActionLayer::bandmPlayMusic() {
    playGameEffectMusic("GameMusic/SE-bandmPlay.mp3");
    auto* dark = ColorLayer::create(Rgba(0, 0, 0, 255));
    dark->setOpacity(0);
    addChild(dark, 3, SceneTags::darkLayer);
    dark->runAction(
        Sequence::create({FadeIn::create(bandFadeSeconds), Call::create([this] { showBandms(1); }),
                          FadeOut::create(bandFadeSeconds), RemoveFromParent::create()}));
    RefPtr<GameViewPointActionLayer> self(this);
    touchShield = TimedSequence::start(bandSeconds, [self] { self->showBandms(bandLastStep); });
}

void GameViewPointActionLayer::showBandms(int step) {
    auto* band = background->getChildByName<Sprite*>(bandName);
    if (!band) return;
    band->setScale(1.0f);
    band->setTag(step);
    if (step >= bandLastStep) {
        // The stage is open: a tap anywhere on it starts the talk.
        unschedule("showBandms");
        touchShield = nullptr;
        hotspot->setScale(640, 851);
        const Size& size = background->getContentSize();
        hotspot->setPosition(0.5f * size.width, 0);
        return;
    }
    band->setTexture("GameMain/GameViewPoint/viewPoint_1711_" + std::to_string(step) + ".jpg");
    // The last step comes from the sequence's end, which runs whatever happens.
    if (step + 1 < bandLastStep)
        scheduleOnce([this, step](float) { showBandms(step + 1); }, bandStepSeconds, "showBandms");
}

void GameViewPointActionLayer::afterBandmPlayEnd() {
    if (hotspot) hotspot->setScale(0);
    background->removeChildByName(bandName);
    background->setTexture("GameMain/GameViewPoint/viewPoint_1711_5.jpg");
    ProgressFlags::setInt(Flag::lockStatus1, 0);
}

// ---- Ending ride (2413) ----

void GameViewPointActionLayer::startRide(bool again) {
    if (!again) {
        progressEvent("エンディング表示");
        playGameEffectMusic("GameMusic/music_item_paper.mp3");
        take(specialTicket);
    }
    RefPtr<GameViewPointActionLayer> self(this);
    touchShield = TimedSequence::start(rideSeconds, [self] { self->elevatorStoryEnd(0); });
    playGameEffectMusic("GameMusic/SE-elebetor1.mp3");
    FloorChange::playPictures(this, "GameElebetor/elebetor.jpg",
                              {"GameElebetor/elebetor.jpg", "GameElebetor/elebetor2_1.jpg",
                               "GameElebetor/elebetor2_2.jpg", "GameElebetor/elebetor2_3.jpg",
                               "GameElebetor/elebetor2_4.jpg", "GameElebetor/elebetor2_5.jpg"});
}

void GameViewPointActionLayer::elevatorStoryEnd(float) {
    touchShield = nullptr;
    startEndingStory();
}

bool GameViewPointActionLayer::resumeEndingRide(GameMainBaseLayer* room) {
    if (!room || !ItemState::isUsed(specialTicket)) return false;
    GameViewPointActionLayer* view = createGameViewPointActionLayer(2413, 2413, room->roomId);
    if (!view) return false;
    room->childFadeIn(room, view);
    view->startRide(true);
    return true;
}
