#include "game/data/GameMainRoom.h"

GameMainRoom* GameMainRoom::create() {
    auto* room = new GameMainRoom();
    room->autorelease();
    return room;
}
