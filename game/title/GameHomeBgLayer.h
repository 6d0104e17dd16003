#pragma once
// The title picture, centred in the window.

#include "engine/nodes/Scene.h"

class GameHomeBgLayer : public engine::Layer {
public:
    static GameHomeBgLayer* create();
    bool init() override;
};
