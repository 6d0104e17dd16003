#pragma once
// Floor 2, south, right: the south scope window and the pedestal where
// the lucky-god figure goes.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom263Layer : public GameMainRoomLayer {
public:
    static GameMainRoom263Layer* create();
    GameMainRoom263Layer() : GameMainRoomLayer(263) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    bool placeFigure();

    GameMainItem* penLight_ = nullptr;
    GameMainItem* tablet_ = nullptr;
    GameMainItem* figure_ = nullptr;
    engine::Sprite* figurePicture_ = nullptr;
    engine::Sprite* pedestal_ = nullptr;
};
