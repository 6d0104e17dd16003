#pragma once
// Floor 2, north, center: the tower mascot's board, opened as a close-up.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom222Layer : public GameMainRoomLayer {
public:
    static GameMainRoom222Layer* create();
    GameMainRoom222Layer() : GameMainRoomLayer(222) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    engine::Sprite* board_ = nullptr;
};
