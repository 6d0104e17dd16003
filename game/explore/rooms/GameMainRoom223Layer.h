#pragma once
// Floor 2, north, right: the north scope window.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom223Layer : public GameMainRoomLayer {
public:
    static GameMainRoom223Layer* create();
    GameMainRoom223Layer() : GameMainRoomLayer(223) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;
};
