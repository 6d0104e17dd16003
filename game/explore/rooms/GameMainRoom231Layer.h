#pragma once
// Floor 2, north-west, left: the medal engraver, opened as a close-up;
// the right arrow rebuilds area 23 once lock 2 is open.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom231Layer : public GameMainRoomLayer {
public:
    static GameMainRoom231Layer* create();
    GameMainRoom231Layer() : GameMainRoomLayer(231) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;
    void onArrow(int tag) override;

private:
    GameMainItem* medal_ = nullptr;
    engine::Sprite* engraver_ = nullptr;
};
