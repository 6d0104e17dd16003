#include "game/explore/rooms/GameMainRoom133Layer.h"

GameMainRoom133Layer* GameMainRoom133Layer::create() {
    return engine::createPooled<GameMainRoom133Layer>();
}

void GameMainRoom133Layer::createObjects() {
    addNote(6, 24, 0.584f, 0.475f);
}
