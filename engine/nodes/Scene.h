#pragma once
// Scenes, layers and colour layers.

#include "engine/nodes/Node.h"

namespace engine {

// The root of what the director shows; as large as the design window.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

// A full-window node; layers hold a screen's or panel's content.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) override;
};

} // namespace engine
