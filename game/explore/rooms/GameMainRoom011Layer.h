#pragma once
// Ground floor, left: the ticket desk. Its tap area opens close-up view 11,
// where the tutorial hands out the ticket.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom011Layer : public GameMainRoomLayer {
public:
    static GameMainRoom011Layer* create();
    GameMainRoom011Layer() : GameMainRoomLayer(11) {}

    void onEnter() override;
    void update(float dt) override;
    // The tutorial steps of this room (also run when view 11 closes).
    void teachingMethod();

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;
    void tappedNothing() override;

private:
    GameMainItem* ticket_ = nullptr;
    engine::Sprite* ticketPicture_ = nullptr;
    engine::Sprite* desk_ = nullptr;
    bool tappedNothingOnce_ = false;
};
