#include "engine/stage/Stage.h"

#include "engine/actions/ActionRunner.h"
#include "engine/base/FramePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Texture.h"
#include "engine/platform/Platform.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/stage/FrameHash.h"
#include "engine/stage/Screen.h"
#include "engine/stage/Transition.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<Stage*> gStage{nullptr};
}

Stage* Stage::getInstance() {
    // Created once even when the first call comes from another thread (the
    // host queueing a call before the launch); never destroyed: nodes alive
    // at process exit still unregister from it.
    static Stage* const instance = [] {
        auto* stage = new Stage();
        gStage.store(stage, std::memory_order_release);
        return stage;
    }();
    return instance;
}

bool Stage::exists() {
    return gStage.load(std::memory_order_acquire) != nullptr;
}

Stage::Stage()
    : scheduler_(new Scheduler()), actions_(new ActionRunner()), dispatcher_(new EventDispatcher()),
      frameHash_(new FrameHash()) {}

void Stage::setScreen(Screen* view) {
    if (view) view->retain();
    if (view_) view_->releaseLater();
    view_ = view;
}

Size Stage::getDesignSize() const {
    return view_ ? view_->getDesignSize() : Screen::kDesignSize;
}

// ---- Scenes ----

void Stage::runFirstScene(Scene* scene) {
    pushScene(scene);
    startFrameLoop();
}

void Stage::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        runFirstScene(scene);
        return;
    }
    if (scene == next_) return;
    if (next_) {
        // A scene change was already pending: it never ran; drop it.
        if (next_->isRunning()) next_->onExit();
        next_->cleanup();
        next_ = nullptr;
    }
    cleanUpOutgoing_ = true;
    stack_.erase(stack_.size() - 1);
    stack_.pushBack(scene);
    next_ = scene;
}

void Stage::pushScene(Scene* scene) {
    if (!scene) return;
    cleanUpOutgoing_ = false;
    stack_.pushBack(scene);
    next_ = scene;
}

void Stage::popScene() {
    if (stack_.empty()) return;
    stack_.erase(stack_.size() - 1);
    cleanUpOutgoing_ = true;
    if (stack_.empty()) {
        // The last scene ends: nothing runs any more.
        endRunningScene();
        next_ = nullptr;
        return;
    }
    next_ = stack_.at(stack_.size() - 1);
}

void Stage::endRunningScene() {
    if (!running_) return;
    running_->onLeaving();
    running_->onExit();
    running_->cleanup();
    running_->releaseLater();
    running_ = nullptr;
}

void Stage::setNextScene() {
    bool runningIsTransition = dynamic_cast<Transition*>(running_) != nullptr;
    bool nextIsTransition = dynamic_cast<Transition*>(next_) != nullptr;
    Scene* old = running_;
    if (old && !nextIsTransition) {
        old->onLeaving();
        old->onExit();
        if (cleanUpOutgoing_) old->cleanup();
    }
    next_->retain();
    running_ = next_;
    next_ = nullptr;
    if (old) old->releaseLater();
    if (!runningIsTransition) {
        running_->onEnter();
        running_->onEntered();
    }
}

// ---- Frame loop ----

void Stage::runOnMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void Stage::playFrame(float dt) {
    if (!animating_) return;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        runningQueue_.swap(queue_);
    }
    for (auto& fn : runningQueue_) fn();
    runningQueue_.clear();

    if (next_) setNextScene();
    actions_->update(dt);
    scheduler_->update(dt);
    if (next_) setNextScene();

    drawIfChanged(Platform::renderer());
    if (frameEnd_) frameEnd_();
    totalTime_ += dt;
    ++frames_;
    FramePool::current().clear();
}

void Stage::drawIfChanged(Renderer& renderer) {
    frameHash_->beginFrame();
    if (running_) running_->visit(*frameHash_, Affine(), 255);
    frameHash_->endFrame();
    drewLastFrame_ = redrawWanted_ || frameHash_->value() != shownHash_;
    if (!drewLastFrame_) {
        if (renderer.preparesPictures()) Textures::getInstance()->prepare(renderer);
        renderer.skipFrame();
        return;
    }
    drawScene(renderer);
    shownHash_ = frameHash_->value();
    redrawWanted_ = false;
    ++drawnFrames_;
}

void Stage::drawScene(Renderer& renderer) {
    renderer.beginFrame();
    if (running_) running_->visit(renderer, Affine(), 255);
    if (renderer.preparesPictures()) Textures::getInstance()->prepare(renderer);
    renderer.endFrame();
}

void Stage::reset() {
    endRunningScene();
    for (auto* s : stack_) s->cleanup();
    stack_.clear();
    next_ = nullptr;
    scheduler_->unscheduleAll();
    actions_->removeAllActions();
    dispatcher_->removeAllEventListeners();
    dispatcher_->setEnabled(true);
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        queue_.clear();
    }
    FramePool::current().clear();
    // Dropping the pool may release nodes that release others; drain again.
    while (FramePool::current().size() > 0) FramePool::current().clear();
    setScreen(nullptr);
    FramePool::current().clear();
    frameEnd_ = nullptr;
    animating_ = true;
    totalTime_ = 0;
    frames_ = 0;
    redrawWanted_ = true;
    drewLastFrame_ = false;
    drawnFrames_ = 0;
}

} // namespace engine
