#include "game/explore/rooms/GameMainRoom241Layer.h"

#include "game/items/ItemState.h"
#include "game/puzzles/GameViewPointActionLayer.h"

namespace {

constexpr int answerItem = 35;

} // namespace

GameMainRoom241Layer* GameMainRoom241Layer::create() {
    return engine::createPooled<GameMainRoom241Layer>();
}

void GameMainRoom241Layer::createObjects() {
    answer_ = ItemState::record(answerItem);
    const bool waiting = !ItemState::isTaken(answer_);
    person1_ = addPicture("GameMain/GameViewPoint/viewPoint_2411.png", 0.28f, 0.3f);
    person1_->setName("kadobito_1");
    person1_->setVisible(waiting);
    person2_ = addPicture("GameMain/GameViewPoint/viewPoint_2412.png", 0.62f, 0.27f);
    person2_->setName("kadobito_2");
    person2_->setVisible(waiting);
    corner_ = addTapArea("special deck lift", 320, 521, 0.43f, 0.4f, 2);
}

void GameMainRoom241Layer::onEnter() {
    GameMainRoomLayer::onEnter();
    GameViewPointActionLayer::resumeEndingRide(this);
}

// Valid only after createObjects, as person2_ is null before. Hiding also ends the taps, because
// hits() passes over hidden pictures.
void GameMainRoom241Layer::removePeople2() {
    person2_->setVisible(false);
}

bool GameMainRoom241Layer::tapObjects(engine::Vec2 p) {
    if (ItemState::isTaken(answer_)) {
        if (!hits(corner_, p)) return false;
        openView(2413, 2413);
        return true;
    }
    if (hits(person1_, p)) {
        openView(2411, 2411);
        return true;
    }
    if (!hits(person2_, p)) return false;
    openView(2412, 2412);
    return true;
}
