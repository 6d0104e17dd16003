#pragma once
// Floor 1, east, center: the glass floor, opened as a close-up.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom182Layer : public GameMainRoomLayer {
public:
    static GameMainRoom182Layer* create();
    GameMainRoom182Layer() : GameMainRoomLayer(182) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    GameMainItem* blackLight_ = nullptr;
    engine::Sprite* glassFloor_ = nullptr;
};
