#pragma once
// Ground floor, right: only its tutorial step.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom013Layer : public GameMainRoomLayer {
public:
    static GameMainRoom013Layer* create();
    GameMainRoom013Layer() : GameMainRoomLayer(13) {}

    void onEnter() override;
    void teachingMethod();
};
