#pragma once
// The story scene: its only child is the GameStoryLayer (SceneTags::storyLayer). Callers run,
// push or replace it and then call addDialogue on the layer.

#include "engine/nodes/Scene.h"

class GameStoryLayer;

class GameStoryScene : public engine::Scene {
public:
    static GameStoryScene* createStoryScene();
    bool init() override;
    GameStoryLayer* getStoryLayer() const;
};
