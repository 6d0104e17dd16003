#pragma once
// Floor 1, north-west, right: memo 6 lies here.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom133Layer : public GameMainRoomLayer {
public:
    static GameMainRoom133Layer* create();
    GameMainRoom133Layer() : GameMainRoomLayer(133) {}

protected:
    void createObjects() override;
};
