#pragma once
// Ground floor, center: where every game starts. No way back; the tutorial
// begins here.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom012Layer : public GameMainRoomLayer {
public:
    static GameMainRoom012Layer* create();
    GameMainRoom012Layer() : GameMainRoomLayer(12) {}

    bool init() override;
    void onEnter() override;
    void teachingMethod();

protected:
    void setUpArrows() override;
};
