#include "game/explore/rooms/GameMainRoom232Layer.h"

namespace {

constexpr GameMainRoomLayer::YellowArea fallenNote{235, 241, 0, 0.206f};

} // namespace

GameMainRoom232Layer* GameMainRoom232Layer::create() {
    return engine::createPooled<GameMainRoom232Layer>();
}

void GameMainRoom232Layer::createObjects() {
    addYellowArea("fallen note", fallenNote);
}

bool GameMainRoom232Layer::tapObjects(engine::Vec2 p) {
    if (!hitsYellowArea(fallenNote, p)) return false;
    openView(2322, 700003);
    return true;
}
