#pragma once
// Hooks through which screens built elsewhere plug into the application shell,
// so the shell does not depend on their classes.
//
// - First scene: the title scene registers its creation function,
//       GameHooks::setFirstSceneFactory(&GameHomeScene::createHomeScene);
//   before the launch handler runs. The launch handler runs the scene this
//   factory returns as the first scene; with no factory registered (or when it
//   returns nothing) it runs an empty scene.
// - Share success: the main play scene registers what a successful share does,
//       GameHooks::setShareSuccessHandler([] {
//           if (auto* scene = GameMainScene::getGameMainScene()) scene->snsSuccess();
//       });
//   GameApplication::hintUnlock() runs it on the engine's main thread; with no
//   handler registered a share success does nothing.
//
// Registration must happen from code that is linked in: a registrar object
// in a file nothing else references is dropped from the static game library,
// so either call the setters from the host start path or link halvard_game
// whole-archive.

#include <functional>

namespace engine {
class Scene;
}

class GameHooks {
public:
    using SceneFactory = engine::Scene* (*)();

    static void setFirstSceneFactory(SceneFactory factory);
    // The registered factory's scene, or an empty scene.
    static engine::Scene* createFirstScene();

    static void setShareSuccessHandler(std::function<void()> handler);
    static void runShareSuccess();
};
