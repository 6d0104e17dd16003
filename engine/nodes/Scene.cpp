/*
 * Sizes scenes and layers to the director's window at init, so the window size must be known by
 * then, and lets a colour layer replace that size and fill its rectangle.
 */
#include "engine/nodes/Scene.h"

#include "engine/director/Director.h"
#include "engine/platform/Platform.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    ignoreAnchor_ = true;
    anchor_ = {0.5f, 0.5f};
    return true;
}

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    ignoreAnchor_ = true;
    anchor_ = {0.5f, 0.5f};
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    if (!l->initWithColor(color, width, height)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    Layer::init();
    // Layer::init has just set the window's size, so this must follow it, or a 200 x 100 panel
    // would cover the window.
    setContentSize({width, height});
    color_ = {color.r, color.g, color.b};
    // Alpha becomes the node's opacity, as color_ takes three channels; draw uses the opacity it
    // is passed.
    opacity_ = color.a;
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    renderer.fillRect(toWorld, contentSize_.width, contentSize_.height, Color4B(color_, opacity));
}

} // namespace engine
