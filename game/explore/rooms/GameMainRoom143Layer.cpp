#include "game/explore/rooms/GameMainRoom143Layer.h"

GameMainRoom143Layer* GameMainRoom143Layer::create() {
    return engine::createPooled<GameMainRoom143Layer>();
}

void GameMainRoom143Layer::createObjects() {
    tablet_ = addLyingItem(11, "GameMain/GameMainItem/itemu_ema_small.png", 0.542f, 0.167f, true);
}

bool GameMainRoom143Layer::tapObjects(engine::Vec2 p) {
    return tapLyingItem(tablet_, p);
}
