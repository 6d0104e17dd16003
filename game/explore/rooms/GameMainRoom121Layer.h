#pragma once
// Floor 1, north, left: the pay phone, opened as a close-up.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom121Layer : public GameMainRoomLayer {
public:
    static GameMainRoom121Layer* create();
    GameMainRoom121Layer() : GameMainRoomLayer(121) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    engine::Sprite* phone_ = nullptr;
};
