#pragma once
// Floor 2, south-east, left: the padlocked stairs down to floor 1; the key
// (item 9) opens them.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom271Layer : public GameMainRoomLayer {
public:
    static GameMainRoom271Layer* create();
    GameMainRoom271Layer() : GameMainRoomLayer(271) {}

    // Down the stairs: one picture, then downStairEnd after 1 s.
    void downStair(float dt);
    // Arrival in area 17 of floor 1 (with a line after the first unlock).
    void downStairEnd(float dt);

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    GameMainItem* key_ = nullptr;
    engine::Sprite* padlock_ = nullptr;
    bool stairsStarted_ = false;
    bool firstUnlock_ = false;
};
