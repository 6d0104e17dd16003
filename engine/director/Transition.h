#pragma once
// Scene transitions. Both scenes stay alive and running for the duration;
// input is blocked meanwhile; at the end the new scene replaces the transition.

#include "engine/nodes/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    bool initWithDuration(float duration, Scene* scene);
    ~TransitionScene() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override;
    Scene* getInScene() const { return in_; }
    float getDuration() const { return duration_; }

protected:
    // Draws both scenes at progress t in [0, 1].
    virtual void drawScenes(Renderer& renderer, float t) = 0;
    void finish();
    Scene* in_ = nullptr;
    Scene* out_ = nullptr;
    float duration_ = 0;
    double elapsed_ = 0;
    bool cleanupOut_ = false;
};

// The old scene fades out while the new one fades in.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);

protected:
    void drawScenes(Renderer& renderer, float t) override;
};

// The old scene turns away about the vertical axis, then the new one turns in.
class TransitionFlipX : public TransitionScene {
public:
    static TransitionFlipX* create(float duration, Scene* scene);

protected:
    void drawScenes(Renderer& renderer, float t) override;
};

} // namespace engine
