#pragma once
// Floor 1, south-east, left: the stairs up to floor 2 (closed while lock 1
// is), the band's drum that the tambourine plays, and the DJ booth.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom171Layer : public GameMainRoomLayer {
public:
    static GameMainRoom171Layer* create();
    GameMainRoom171Layer() : GameMainRoomLayer(171) {}

    // Up the stairs: one picture, then upStairEnd after 1 s.
    void upStair();
    // Arrival in area 27 of floor 2.
    void upStairEnd(float dt);

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;
    void heldTouchEnded() override;
    void onArrow(int tag) override;

private:
    bool tapDrum();
    // Drops the drum once the tambourine was used and the DJ booth once its
    // paper was used.
    void tidyCorner();

    GameMainItem* tambourine_ = nullptr;
    GameMainItem* board_ = nullptr;
    GameMainItem* musicPaper_ = nullptr;
    engine::Sprite* drum_ = nullptr;
    engine::Sprite* djBooth_ = nullptr;
    engine::Sprite* stairs_ = nullptr;
    bool stairsStarted_ = false;
};
