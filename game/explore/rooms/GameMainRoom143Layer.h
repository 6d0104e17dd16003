#pragma once
// Floor 1, west, right: the votive tablet (item 11) to pick up.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom143Layer : public GameMainRoomLayer {
public:
    static GameMainRoom143Layer* create();
    GameMainRoom143Layer() : GameMainRoomLayer(143) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    LyingItem tablet_;
};
