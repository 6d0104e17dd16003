#pragma once
// Floor 2, north-west, center: the way on is locked while lock 2 is; the
// yellow area where a note fell.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom232Layer : public GameMainRoomLayer {
public:
    static GameMainRoom232Layer* create();
    GameMainRoom232Layer() : GameMainRoomLayer(232) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;
};
