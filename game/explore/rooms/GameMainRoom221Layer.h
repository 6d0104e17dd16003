#pragma once
// Floor 2, north, left: the binoculars counter and the lady behind it;
// the yellow area under the counter.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom221Layer : public GameMainRoomLayer {
public:
    static GameMainRoom221Layer* create();
    GameMainRoom221Layer() : GameMainRoomLayer(221) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    GameMainItem* binoculars_ = nullptr;
    GameMainItem* medal_ = nullptr;
    engine::Sprite* counter_ = nullptr;
};
