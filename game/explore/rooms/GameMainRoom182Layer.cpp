#include "game/explore/rooms/GameMainRoom182Layer.h"

#include "game/items/ItemState.h"

namespace {

constexpr int blackLightItem = 2;

} // namespace

GameMainRoom182Layer* GameMainRoom182Layer::create() {
    return engine::createPooled<GameMainRoom182Layer>();
}

void GameMainRoom182Layer::createObjects() {
    blackLight_ = ItemState::record(blackLightItem);
    glassFloor_ = addTapArea("glass floor", 180, 100, 0.77f, 0.29f);
}

bool GameMainRoom182Layer::tapObjects(engine::Vec2 p) {
    if (!hits(glassFloor_, p)) return false;
    // The record is read at the tap: 1821 while the item is still there, 0 once it is taken.
    openView(182, ItemState::isTaken(blackLight_) ? 0 : 1821);
    return true;
}
