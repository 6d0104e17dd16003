#pragma once
// Floor 1, south-west, left: the café counter, opened as a close-up.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom151Layer : public GameMainRoomLayer {
public:
    static GameMainRoom151Layer* create();
    GameMainRoom151Layer() : GameMainRoomLayer(151) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    engine::Sprite* counter_ = nullptr;
};
