#pragma once
// Floor 1, east, right: the pencil (item 28) to pick up and memo 7.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom183Layer : public GameMainRoomLayer {
public:
    static GameMainRoom183Layer* create();
    GameMainRoom183Layer() : GameMainRoomLayer(183) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    LyingItem pencil_;
};
