#include "engine/stage/Transition.h"

#include "engine/input/EventDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/stage/Stage.h"

namespace engine {

Transition* Transition::create(Style style, float duration, Scene* scene) {
    auto* t = new Transition();
    t->Scene::init();
    t->style_ = style;
    t->duration_ = duration;
    t->in_ = scene;
    t->in_->retain();
    t->out_ = Stage::getInstance()->getRunningScene();
    if (t->out_) t->out_->retain();
    t->releaseLater();
    return t;
}

Transition* Transition::crossFade(float duration, Scene* scene) {
    return create(Style::crossFade, duration, scene);
}

Transition* Transition::flip(float duration, Scene* scene) {
    return create(Style::flip, duration, scene);
}

Transition::~Transition() {
    if (in_) in_->release();
    if (out_) out_->release();
}

void Transition::onEnter() {
    Scene::onEnter();
    auto* d = Stage::getInstance();
    cleanupOut_ = d->cleansUpOutgoingScene();
    d->getEventDispatcher()->cancelAllTouches();
    d->getEventDispatcher()->setEnabled(false);
    if (out_) out_->onLeaving();
    in_->onEnter();
    elapsed_ = 0;
    schedule(
        [this](float dt) {
            elapsed_ += dt;
            if (elapsed_ + 1e-5 >= duration_) {
                unschedule("transition");
                finish();
            }
        },
        0, "transition");
}

void Transition::finish() {
    Stage::getInstance()->replaceScene(in_);
}

void Transition::onExit() {
    Scene::onExit();
    Stage::getInstance()->getEventDispatcher()->setEnabled(true);
    if (out_) {
        out_->onExit();
        if (cleanupOut_) out_->cleanup();
    }
    in_->onEntered();
}

void Transition::cleanup() {
    Scene::cleanup();
    if (cleanupOut_ && out_) out_->cleanup();
}

void Transition::visit(Renderer& renderer, const Affine&, uint8_t) {
    float t = duration_ > 0 ? float(std::min(1.0, elapsed_ / duration_)) : 1.f;
    if (style_ == Style::crossFade)
        drawCrossFade(renderer, t);
    else
        drawFlip(renderer, t);
}

void Transition::drawCrossFade(Renderer& renderer, float t) {
    float base = renderer.getGlobalAlpha();
    if (out_) {
        renderer.setGlobalAlpha(base * (1 - t));
        out_->visit(renderer, Affine(), 255);
    }
    renderer.setGlobalAlpha(base * t);
    in_->visit(renderer, Affine(), 255);
    renderer.setGlobalAlpha(base);
}

void Transition::drawFlip(Renderer& renderer, float t) {
    float cx = getContentSize().width / 2;
    Scene* shown = t < 0.5f ? out_ : in_;
    if (!shown) return;
    float sx = t < 0.5f ? 1 - 2 * t : 2 * t - 1;
    Affine flip{sx, 0, 0, 1, cx - sx * cx, 0};
    shown->visit(renderer, flip, 255);
}

} // namespace engine
