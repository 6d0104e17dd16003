#pragma once
// Floor 1, south, left: the tambourine (item 22) to pick up.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom161Layer : public GameMainRoomLayer {
public:
    static GameMainRoom161Layer* create();
    GameMainRoom161Layer() : GameMainRoomLayer(161) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    LyingItem tambourine_;
};
