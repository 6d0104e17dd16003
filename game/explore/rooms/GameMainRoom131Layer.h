#pragma once
// Floor 1, north-west, left: memo 3 on the floor, and the gap where the
// clip fishes out the pen (item 38).

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom131Layer : public GameMainRoomLayer {
public:
    static GameMainRoom131Layer* create();
    GameMainRoom131Layer() : GameMainRoomLayer(131) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    GameMainItem* clip_ = nullptr;
    GameMainItem* pen_ = nullptr;
    engine::Sprite* gap_ = nullptr;
};
