#pragma once
// Hooks through which screens built elsewhere plug into the application shell,
// so the shell does not depend on their classes. The game's registrations are
// made in one place, wireGame() (GameWiring.h), which every host calls before
// the host start entry; tests may register doubles of their own.
//
// - First scene: the launch handler runs the scene the registered factory
//   returns; with no factory registered (or when it returns nothing) it runs
//   an empty scene.
// - Share success: GameApplication::hintUnlock() runs the registered handler
//   on the engine's main thread; with no handler registered a share success
//   does nothing.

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
