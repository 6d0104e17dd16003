#pragma once
// Floor 2, south, center: memo 5, the glass with the board behind it and
// the yellow area beyond the glass.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom262Layer : public GameMainRoomLayer {
public:
    static GameMainRoom262Layer* create();
    GameMainRoom262Layer() : GameMainRoomLayer(262) {}

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    GameMainItem* board_ = nullptr;
    engine::Sprite* glass_ = nullptr;
};
