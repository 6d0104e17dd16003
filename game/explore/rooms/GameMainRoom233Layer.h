#pragma once
// Floor 2, north-west, right: the yellow area of the shop shelf.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom233Layer : public GameMainRoomLayer {
public:
    static GameMainRoom233Layer* create();
    GameMainRoom233Layer() : GameMainRoomLayer(233) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;
};
