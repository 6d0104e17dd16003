#pragma once
// The story scene: its only child is the GameStoryLayer (tag 1). Callers run,
// push or replace it and then call addDialogue on the layer.

#include "engine/nodes/Scene.h"

class GameStoryLayer;

class GameStoryScene : public engine::Scene {
public:
    static constexpr int tagStoryLayer = 1;

    static GameStoryScene* createStoryScene();
    bool init() override;
    GameStoryLayer* getStoryLayer() const;
};
