#include "game/explore/rooms/GameMainRoom011Layer.h"

#include "game/data/ProgressFlags.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/items/ItemState.h"

using namespace engine;

namespace {

constexpr int ticketItem = 41;
constexpr int deskView = 11;

} // namespace

GameMainRoom011Layer* GameMainRoom011Layer::create() {
    return createPooled<GameMainRoom011Layer>();
}

void GameMainRoom011Layer::createObjects() {
    ticket_ = ItemState::record(ticketItem);
    ticketPicture_ = addPicture("GameMain/GameMainItem/item_ticket_small.png", 0.15f, 0.55f);
    ticketPicture_->setVisible(!ItemState::isTaken(ticket_));
    desk_ = addTapArea("ticket desk", 350, 180, 0.15f, 0.5f);
}

void GameMainRoom011Layer::onEnter() {
    teachingMethod();
    // Step 10 moves on to room 022 at once; this room is then off the scene.
    if (getParent()) GameMainRoomLayer::onEnter();
}

void GameMainRoom011Layer::update(float dt) {
    GameMainRoomLayer::update(dt);
    // The ticket is taken in view 11, so the room reads the record again on each update.
    ticketPicture_->setVisible(!ItemState::isTaken(ticket_));
}

bool GameMainRoom011Layer::tapObjects(Vec2 p) {
    if (!hits(desk_, p)) return false;
    openView(deskView, ItemState::isTaken(ticket_) ? 0 : deskView);
    return true;
}

void GameMainRoom011Layer::tappedNothing() {
    // Later taps on nothing no longer advance the tutorial from here; entering the room still can.
    if (tappedNothingOnce_) return;
    tappedNothingOnce_ = true;
    teachingMethod();
}

void GameMainRoom011Layer::teachingMethod() {
    if (!ProgressFlags::getBool(Flag::isOnHelpStory)) {
        changeBuLiFlag(true);
        return;
    }
    // Nothing is said here, so no box is put up: every tap reaches the room.
    switch (ProgressFlags::getInt(Flag::isHelpStepNum)) {
    case 6:
        ProgressFlags::setInt(Flag::isHelpStepNum, 7);
        changeBuLiFlag(true);
        setNoDirection();
        break;
    case 7:
        ProgressFlags::setInt(Flag::isHelpStepNum, 8);
        break;
    case 10:
        ProgressFlags::setInt(Flag::isHelpStepNum, 11);
        toGoUpFloor();
        break;
    default:
        break;
    }
}
