#include "game/explore/rooms/GameMainRoom153Layer.h"

GameMainRoom153Layer* GameMainRoom153Layer::create() {
    return engine::createPooled<GameMainRoom153Layer>();
}

void GameMainRoom153Layer::createObjects() {
    addNote(4, 43, 0.545f, 0.537f);
    frame_ = addTapArea("glass floor frame", 235, 120, 0.2f, 0.05f);
}

bool GameMainRoom153Layer::tapObjects(engine::Vec2 p) {
    if (tapNote(p)) return true;
    if (!hits(frame_, p)) return false;
    openView(1531, 1531);
    return true;
}
