#pragma once
// Full-screen mini-game frame. The puzzles themselves are added by name.

#include "engine/nodes/Scene.h"

class MiniGameLayer : public engine::Layer {
public:
    // The frame with the puzzle for `name` ("minigame_01" to "minigame_04").
    static MiniGameLayer* createMiniGame(const char* name);
};
