#pragma once
// The drum corner of room 171: the drum that is played with the tambourine
// (item 22) and the place where view 1712 opens (item 13 taken, item 37 not
// yet used). Room 171 builds it in init and passes it its taps.

#include "engine/Engine.h"

class GameMainBaseLayer;
class GameMainItem;

class DrumCorner {
public:
    // Looks up items 22, 13 and 37 and lays the pictures on the background.
    void build(GameMainBaseLayer* room);
    // A tap at point (background coordinates) that did not pan; returns
    // whether the corner handled it.
    bool tap(GameMainBaseLayer* room, const engine::Vec2& point);
    // After the right arrow and after a held touch: stop answering the drum
    // once the tambourine is used, and take the 1712 picture away once item
    // 37 is used.
    void refresh();

    engine::Sprite* drum = nullptr;  // "viewPoint_1711.png"
    engine::Sprite* stand = nullptr; // "viewPoint_1712.png"
};
