#include "game/explore/rooms/GameMainRoom121Layer.h"

GameMainRoom121Layer* GameMainRoom121Layer::create() {
    return engine::createPooled<GameMainRoom121Layer>();
}

void GameMainRoom121Layer::createObjects() {
    phone_ = addPicture("GameMain/GameViewPoint/viewPoint_121.png", 0.236f, 0.417f);
}

bool GameMainRoom121Layer::tapObjects(engine::Vec2 p) {
    if (!hits(phone_, p)) return false;
    openView(121, 121);
    return true;
}
