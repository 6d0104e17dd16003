#include "game/explore/rooms/GameMainRoom243Layer.h"

namespace {

constexpr GameMainRoomLayer::YellowArea guideBoard{160, 111, 0.219f, 0.264f};

} // namespace

GameMainRoom243Layer* GameMainRoom243Layer::create() {
    return engine::createPooled<GameMainRoom243Layer>();
}

void GameMainRoom243Layer::createObjects() {
    addScopeWindow(150, 220, 0.19f, 0.45f, "24R0A");
    addYellowArea("guide board", guideBoard);
}

bool GameMainRoom243Layer::tapObjects(engine::Vec2 p) {
    if (tapScopeWindow(p)) return true;
    if (!hitsYellowArea(guideBoard, p)) return false;
    openView(2431, 0);
    return true;
}
