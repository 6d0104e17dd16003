#include "game/explore/rooms/GameMainRoom013Layer.h"

#include "game/data/ProgressFlags.h"

GameMainRoom013Layer* GameMainRoom013Layer::create() {
    return engine::createPooled<GameMainRoom013Layer>();
}

void GameMainRoom013Layer::onEnter() {
    teachingMethod();
    GameMainRoomLayer::onEnter();
}

void GameMainRoom013Layer::teachingMethod() {
    if (!ProgressFlags::getBool(Flag::isOnHelpStory)) {
        changeBuLiFlag(true);
        return;
    }
    if (ProgressFlags::getInt(Flag::isHelpStepNum) == 4) {
        ProgressFlags::setInt(Flag::isHelpStepNum, 5);
        changeBuLiFlag(false);
    }
}
