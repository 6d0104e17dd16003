#pragma once
// Floor 2, west, left: the two people at the corner until the special
// ticket's paper is solved, then the lift to the special deck.

#include "game/explore/rooms/GameMainRoomLayer.h"

class GameMainRoom241Layer : public GameMainRoomLayer {
public:
    static GameMainRoom241Layer* create();
    GameMainRoom241Layer() : GameMainRoomLayer(241) {}

    // Hides the second person (the close-up of the wrong guess asks for it).
    void removePeople2();
    // A game cut during the ending ride rides again on entry.
    void onEnter() override;

protected:
    void createObjects() override;
    bool tapObjects(engine::Vec2 p) override;

private:
    GameMainItem* answer_ = nullptr;
    engine::Sprite* person1_ = nullptr;
    engine::Sprite* person2_ = nullptr;
    engine::Sprite* corner_ = nullptr;
};
