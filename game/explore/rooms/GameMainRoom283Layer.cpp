#include "game/explore/rooms/GameMainRoom283Layer.h"

namespace {

constexpr GameMainRoomLayer::YellowArea goodsShelf{165, 81, 0.234f, 0.335f};

} // namespace

GameMainRoom283Layer* GameMainRoom283Layer::create() {
    return engine::createPooled<GameMainRoom283Layer>();
}

void GameMainRoom283Layer::createObjects() {
    addScopeWindow(150, 240, 0.21f, 0.5f, "28R0A");
    addYellowArea("goods shelf", goodsShelf);
}

bool GameMainRoom283Layer::tapObjects(engine::Vec2 p) {
    if (tapScopeWindow(p)) return true;
    if (!hitsYellowArea(goodsShelf, p)) return false;
    openView(2831, 0);
    return true;
}
