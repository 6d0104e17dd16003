#pragma once
// Floor 2, east, right: the east scope window and the goods shelf's
// yellow area.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom283Layer : public GameMainRoomLayer {
public:
    static GameMainRoom283Layer* create();
    GameMainRoom283Layer() : GameMainRoomLayer(283) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;
};
