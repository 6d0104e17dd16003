#pragma once
// Scenes, layers and colour layers.

#include "engine/nodes/Node.h"

namespace engine {

// The root of what the stage shows; as large as the design window.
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
class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Rgba& color);
    static ColorLayer* create(const Rgba& color, float width, float height);
    bool initWithColor(const Rgba& color, float width, float height);
    void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) override;
};

} // namespace engine
