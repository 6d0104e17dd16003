/*
 * Holds the two hooks in file-level variables that the setters overwrite, so the last registration
 * wins and an empty one switches a hook off.
 */
#include "game/app/GameHooks.h"

#include "engine/nodes/Scene.h"

namespace {
GameHooks::SceneFactory gFirstScene = nullptr;
std::function<void()> gShareSuccess;
} // namespace

void GameHooks::setFirstSceneFactory(SceneFactory factory) {
    gFirstScene = factory;
}

engine::Scene* GameHooks::createFirstScene() {
    engine::Scene* scene = gFirstScene ? gFirstScene() : nullptr;
    return scene ? scene : engine::Scene::create();
}

void GameHooks::setShareSuccessHandler(std::function<void()> handler) {
    gShareSuccess = std::move(handler);
}

void GameHooks::runShareSuccess() {
    if (gShareSuccess) gShareSuccess();
}
