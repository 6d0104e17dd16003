#include "game/explore/rooms/GameMainRoom161Layer.h"

GameMainRoom161Layer* GameMainRoom161Layer::create() {
    return engine::createPooled<GameMainRoom161Layer>();
}

void GameMainRoom161Layer::createObjects() {
    tambourine_ = addLyingItem(22, "GameMain/GameMainItem/item_tambourine_small.png", 0.55f, 0.39f);
}

bool GameMainRoom161Layer::tapObjects(engine::Vec2 p) {
    return tapLyingItem(tambourine_, p);
}
