#include "game/explore/rooms/GameMainRoom223Layer.h"

GameMainRoom223Layer* GameMainRoom223Layer::create() {
    return engine::createPooled<GameMainRoom223Layer>();
}

void GameMainRoom223Layer::createObjects() {
    addScopeWindow(220, 410, 0.772f, 0.502f, "22R0A");
}

bool GameMainRoom223Layer::tapObjects(engine::Vec2 p) {
    return tapScopeWindow(p);
}
