/*
 * Plays the change between two scenes from inside a third one. onEnter() stops new touches, enters
 * the new scene beside the old one and starts a timer; visit() turns the elapsed time into a
 * progress from 0 to 1 for drawScenes(). When the time is up, finish() hands the new scene to the
 * director, and onExit() lets touches begin again, exits the old scene and tells the new one that
 * the transition is over.
 */
#include "engine/director/Transition.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Platform.h"

namespace engine {

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    Scene::init();
    duration_ = duration;
    in_ = scene;
    in_->retain();
    out_ = Director::getInstance()->getRunningScene();
    if (out_) out_->retain();
    return true;
}

TransitionScene::~TransitionScene() {
    if (in_) in_->release();
    if (out_) out_->release();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    auto* d = Director::getInstance();
    cleanupOut_ = d->isSendCleanupToScene();
    // Claimants hear the cancel before the old scene is told to leave; disabling alone would stop
    // only new touches.
    d->getEventDispatcher()->cancelAllTouches();
    d->getEventDispatcher()->setEnabled(false);
    if (out_) out_->onExitTransitionDidStart();
    in_->onEnter();
    elapsed_ = 0;
    schedule(
        [this](float dt) {
            elapsed_ += dt;
            // The small tolerance absorbs rounding in the sum of frame times, so the end does not
            // slip by a frame.
            if (elapsed_ + 1e-5 >= duration_) {
                unschedule("transition");
                finish();
            }
        },
        0, "transition");
}

void TransitionScene::finish() {
    Director::getInstance()->replaceScene(in_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    if (out_) {
        out_->onExit();
        if (cleanupOut_) out_->cleanup();
    }
    in_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (cleanupOut_ && out_) out_->cleanup();
}

void TransitionScene::visit(Renderer& renderer, const Affine&, uint8_t) {
    float t = duration_ > 0 ? float(std::min(1.0, elapsed_ / duration_)) : 1.f;
    drawScenes(renderer, t);
}

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
    auto* t = new TransitionCrossFade();
    t->initWithDuration(duration, scene);
    t->autorelease();
    return t;
}

void TransitionCrossFade::drawScenes(Renderer& renderer, float t) {
    float base = renderer.getGlobalAlpha();
    if (out_) {
        renderer.setGlobalAlpha(base * (1 - t));
        out_->visit(renderer, Affine(), 255);
    }
    renderer.setGlobalAlpha(base * t);
    in_->visit(renderer, Affine(), 255);
    renderer.setGlobalAlpha(base);
}

TransitionFlipX* TransitionFlipX::create(float duration, Scene* scene) {
    auto* t = new TransitionFlipX();
    t->initWithDuration(duration, scene);
    t->autorelease();
    return t;
}

void TransitionFlipX::drawScenes(Renderer& renderer, float t) {
    float cx = getContentSize().width / 2;
    Scene* shown = t < 0.5f ? out_ : in_;
    if (!shown) return;
    float sx = t < 0.5f ? 1 - 2 * t : 2 * t - 1;
    // The shift keeps the centre column in place: with width 640 and t = 0.25, sx is 0.5 and the
    // shift 160, so the scene spans 160 to 480.
    Affine flip{sx, 0, 0, 1, cx - sx * cx, 0};
    shown->visit(renderer, flip, 255);
}

} // namespace engine
