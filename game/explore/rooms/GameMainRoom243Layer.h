#pragma once
// Floor 2, west, right: the west scope window and the guide board's
// yellow area.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom243Layer : public GameMainRoomLayer {
public:
    static GameMainRoom243Layer* create();
    GameMainRoom243Layer() : GameMainRoomLayer(243) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;
};
