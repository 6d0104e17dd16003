#include "game/data/GameMainRoom.h"

#include "game/data/SavePoint.h"

GameMainRoom* GameMainRoom::create() {
    auto* room = new GameMainRoom();
    room->releaseLater();
    return room;
}

void GameMainRoom::setStatus(int status) {
    if (status == status_) return;
    status_ = status;
    SavePoint::noteChange();
}
