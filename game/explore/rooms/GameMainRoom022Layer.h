#pragma once
// Ground floor, elevator hall: the ticket at the gate takes the player up to
// floor 2.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom022Layer : public GameMainRoomLayer {
public:
    static GameMainRoom022Layer* create();
    GameMainRoom022Layer() : GameMainRoomLayer(22) {}

    void onEnter() override;
    void teachingMethod();
    // The ride: six pictures, then elevatorStoryEnd after 6 s.
    void goUpFloor();
    // Arrival in area 21 with the first line of floor 2.
    void elevatorStoryEnd(float dt);

protected:
    void setUpArrows() override;
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    engine::Sprite* gate_ = nullptr;
};
