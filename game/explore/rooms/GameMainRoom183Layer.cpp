#include "game/explore/rooms/GameMainRoom183Layer.h"

GameMainRoom183Layer* GameMainRoom183Layer::create() {
    return engine::createPooled<GameMainRoom183Layer>();
}

void GameMainRoom183Layer::createObjects() {
    pencil_ = addLyingItem(28, "GameMain/GameMainItem/item_pencil_small.png", 0.95f, 0.137f);
    addNote(7, 29, 0.189f, 0.517f, 0.45f);
}

bool GameMainRoom183Layer::tapObjects(engine::Vec2 p) {
    return tapLyingItem(pencil_, p) || tapNote(p);
}
