#pragma once
// Floor 2, south, left: the votive rack of the shrine, which speaks and
// opens by what was hung on it, and the offering box.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom261Layer : public GameMainRoomLayer {
public:
    static GameMainRoom261Layer* create();
    GameMainRoom261Layer() : GameMainRoomLayer(261) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    GameMainItem* penLight_ = nullptr;
    GameMainItem* tablet_ = nullptr;
    engine::Sprite* rack_ = nullptr;
    engine::Sprite* offeringBox_ = nullptr;
};
