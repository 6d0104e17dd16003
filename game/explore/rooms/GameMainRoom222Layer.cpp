#include "game/explore/rooms/GameMainRoom222Layer.h"

GameMainRoom222Layer* GameMainRoom222Layer::create() {
    return engine::createPooled<GameMainRoom222Layer>();
}

void GameMainRoom222Layer::createObjects() {
    board_ = addTapArea("mascot board", 295, 480, 0.346f, 0.307f, 3);
}

bool GameMainRoom222Layer::tapObjects(engine::Vec2 p) {
    if (!hits(board_, p)) return false;
    openView(222, 2221, "GameMusic/music_tawabo.mp3");
    return true;
}
