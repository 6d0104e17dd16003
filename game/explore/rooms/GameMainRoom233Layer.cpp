#include "game/explore/rooms/GameMainRoom233Layer.h"

namespace {

constexpr GameMainRoomLayer::YellowArea shelf{215, 156, 0.348f, 0.259f};

} // namespace

GameMainRoom233Layer* GameMainRoom233Layer::create() {
    return engine::createPooled<GameMainRoom233Layer>();
}

void GameMainRoom233Layer::createObjects() {
    addYellowArea("shop shelf", shelf);
}

bool GameMainRoom233Layer::tapObjects(engine::Vec2 p) {
    if (!hitsYellowArea(shelf, p)) return false;
    openView(2321, 0);
    return true;
}
