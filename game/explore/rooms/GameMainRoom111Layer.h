#pragma once
// Floor 1, north-east, left: the television that the cable lights, and the
// place under it where the stepladder goes.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom111Layer : public GameMainRoomLayer {
public:
    static GameMainRoom111Layer* create();
    GameMainRoom111Layer() : GameMainRoomLayer(111) {}

    // Shows the screen's light once the television has power (the close-up
    // view calls it when it closes).
    void lightTheTv();

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    GameMainItem* stepladder_ = nullptr;
    engine::Sprite* tvLight_ = nullptr;
    engine::Sprite* stepladderPicture_ = nullptr;
};
