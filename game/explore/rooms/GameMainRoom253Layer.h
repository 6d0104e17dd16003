#pragma once
// Floor 2, south-west, right: the lamp holder, empty or with the pen light.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom253Layer : public GameMainRoomLayer {
public:
    static GameMainRoom253Layer* create();
    GameMainRoom253Layer() : GameMainRoomLayer(253) {}

    // The holder's picture with or without the pen light (the close-up
    // view puts it in and takes it out).
    void showPenLight(bool inHolder);

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    GameMainItem* penLight_ = nullptr;
    engine::Sprite* holder_ = nullptr;
};
