#pragma once
// Scene transitions. Both scenes stay alive and running for the duration;
// input is blocked meanwhile; at the end the new scene replaces the transition.

#include "engine/nodes/Scene.h"

namespace engine {

class Transition : public Scene {
public:
    enum class Style { crossFade, flip };
    // The old scene fades out while the new one fades in.
    static Transition* crossFade(float duration, Scene* scene);
    // The old scene turns away about the vertical axis, then the new one turns in.
    static Transition* flip(float duration, Scene* scene);

    ~Transition() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override;
    Scene* getInScene() const { return in_; }
    float getDuration() const { return duration_; }
    Style getStyle() const { return style_; }

private:
    static Transition* create(Style style, float duration, Scene* scene);
    // Draws both scenes at progress t in [0, 1].
    void drawCrossFade(Renderer& renderer, float t);
    void drawFlip(Renderer& renderer, float t);
    void finish();
    Style style_ = Style::crossFade;
    Scene* in_ = nullptr;
    Scene* out_ = nullptr;
    float duration_ = 0;
    double elapsed_ = 0;
    bool cleanupOut_ = false;
};

} // namespace engine
