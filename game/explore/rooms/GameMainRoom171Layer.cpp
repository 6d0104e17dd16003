#include "game/explore/rooms/GameMainRoom171Layer.h"

#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/explore/TimedSequence.h"
#include "game/explore/rooms/FloorChange.h"
#include "game/items/ItemState.h"

using namespace engine;

namespace {

constexpr int tambourineItem = 22;
constexpr int boardItem = 13;
constexpr int musicPaperItem = 37;
constexpr int djView = 1712;
constexpr float stairsSeconds = 1.0f;
constexpr int arrivalArea = 27;

// Status 1 alone counts as closed; any other number opens the stairs.
bool lockClosed() {
    return ProgressFlags::getInt(Flag::lockStatus1) == 1;
}

} // namespace

GameMainRoom171Layer* GameMainRoom171Layer::create() {
    return createPooled<GameMainRoom171Layer>();
}

void GameMainRoom171Layer::createObjects() {
    tambourine_ = ItemState::record(tambourineItem);
    board_ = ItemState::record(boardItem);
    musicPaper_ = ItemState::record(musicPaperItem);
    if (!ItemState::isUsed(tambourine_))
        drum_ = addPicture("GameMain/GameViewPoint/viewPoint_1711.png", 0.57f, 0.22f, 2);
    // The booth needs item 13 taken and item 37 not yet used. This is decided only here, so taking
    // the board later adds no booth until createObjects runs again.
    if (ItemState::isTaken(board_) && !ItemState::isUsed(musicPaper_)) {
        djBooth_ = addPicture("GameMain/GameViewPoint/viewPoint_1712.png", 0.71f, 0.45f, 2);
        djBooth_->setScale(0.47f);
    }
    stairs_ = addTapArea("stairs up", 374, 464, 0.15f, 0.45f, 2);
}

bool GameMainRoom171Layer::tapObjects(Vec2 p) {
    if (hits(drum_, p)) return tapDrum();
    if (hits(djBooth_, p)) {
        openView(djView, djView);
        return true;
    }
    if (!hits(stairs_, p)) return false;
    if (lockClosed())
        say("LOCK17L");
    else
        upStair();
    return true;
}

bool GameMainRoom171Layer::tapDrum() {
    // The drum stays on screen from the use of the tambourine until tidyCorner runs; a tap in
    // between gets this line.
    if (ItemState::isUsed(tambourine_)) {
        say("17F1A");
    } else if (ItemState::held() == tambourineItem && !isUsingDrum) {
        say({"DRUM17LB1", "DRUM17LB2", "DRUM17LB3", "DRUM17LB4"});
        // Further taps on the drum are then claimed in silence, until an arrow or the stairs clear
        // the flag.
        isUsingDrum = true;
    } else if (!isUsingDrum) {
        say("DRUM17LA");
    }
    return true;
}

void GameMainRoom171Layer::heldTouchEnded() {
    tidyCorner();
}

void GameMainRoom171Layer::onArrow(int tag) {
    isUsingDrum = false;
    if (tag != tagArrowRight) {
        GameMainRoomLayer::onArrow(tag);
        return;
    }
    // The right arrow depends on the lock: closed goes right, anything else calls setReUp1
    // instead.
    if (lockClosed())
        goRight();
    else
        setReUp1();
    tidyCorner();
}

void GameMainRoom171Layer::tidyCorner() {
    // The pointer is null when the tambourine was already used as the room was built, and after an
    // earlier removal.
    if (drum_ && ItemState::isUsed(tambourine_)) {
        drum_->removeFromParent();
        drum_ = nullptr;
    }
    if (djBooth_ && ItemState::isTaken(board_) && ItemState::isUsed(musicPaper_)) {
        djBooth_->removeFromParent();
        djBooth_ = nullptr;
    }
}

void GameMainRoom171Layer::upStair() {
    isUsingDrum = false;
    // The flag is not cleared again, so one room object starts the climb at most once.
    if (stairsStarted_) return;
    stairsStarted_ = true;
    playGameEffectMusic("GameMusic/SE-common-move.mp3");
    // The end step owns a reference, because the room may have left the scene before the second is
    // over.
    RefPtr<GameMainRoom171Layer> self(this);
    TimedSequence::start(stairsSeconds, [self] { self->upStairEnd(0); });
    FloorChange::playPictures(this, "GameElebetor/kaidan.jpg", {"GameElebetor/go2kai.jpg"});
}

void GameMainRoom171Layer::upStairEnd(float) {
    FloorChange::arrive(this, arrivalArea);
}
