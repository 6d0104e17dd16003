#pragma once
// Floor 1, south-west, right: memo 4, and the frame of the glass floor
// opened as a close-up.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom153Layer : public GameMainRoomLayer {
public:
    static GameMainRoom153Layer* create();
    GameMainRoom153Layer() : GameMainRoomLayer(153) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    engine::Sprite* frame_ = nullptr;
};
