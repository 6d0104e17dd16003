#include "engine/nodes/Scene.h"

#include "engine/platform/Platform.h"
#include "engine/stage/Stage.h"

namespace engine {

Scene* Scene::create() {
    return createPooled<Scene>();
}

bool Scene::init() {
    setContentSize(Stage::getInstance()->getDesignSize());
    placedByCorner_ = true;
    anchor_ = {0.5f, 0.5f};
    return true;
}

Layer* Layer::create() {
    return createPooled<Layer>();
}

bool Layer::init() {
    setContentSize(Stage::getInstance()->getDesignSize());
    placedByCorner_ = true;
    anchor_ = {0.5f, 0.5f};
    return true;
}

ColorLayer* ColorLayer::create(const Rgba& color) {
    Size win = Stage::getInstance()->getDesignSize();
    return create(color, win.width, win.height);
}

ColorLayer* ColorLayer::create(const Rgba& color, float width, float height) {
    auto* l = new ColorLayer();
    if (!l->initWithColor(color, width, height)) {
        delete l;
        return nullptr;
    }
    l->releaseLater();
    return l;
}

bool ColorLayer::initWithColor(const Rgba& color, float width, float height) {
    Layer::init();
    setContentSize({width, height});
    color_ = {color.r, color.g, color.b};
    opacity_ = color.a;
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    renderer.fillRect(toWorld, contentSize_.width, contentSize_.height, Rgba(color_, opacity));
}

} // namespace engine
