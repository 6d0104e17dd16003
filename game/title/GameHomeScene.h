#pragma once
// The title scene: the title picture (GameHomeBgLayer, z-order 0) and the menu
// with the start gesture (GameHomeUILayer, z-order 1, named "uilayer").

#include "engine/nodes/Scene.h"

class GameHomeScene : public engine::Scene {
public:
    // Builds a title scene and makes it the current one; the caller runs or
    // replaces it.
    static engine::Scene* createHomeScene();
    bool init() override;
    ~GameHomeScene() override;

    // The title scene created last, or nullptr once it is gone.
    static GameHomeScene* getGameHomeScene();

    // Starts a new game: resets the saved game and the flags of a new game and
    // cross-fades to the story scene at step 1.
    // False when the new game's reset could not be saved: nothing started.
    static bool InitialData();

private:
    static GameHomeScene* current_;
};
