/*
 * Keeps the scene stack and advances the program one frame at a time. Scene calls edit the stack
 * and record a pending scene in next_; mainLoop then makes the switch through setNextScene, so a
 * scene asking for its own replacement is not torn down inside that call. Popping the last scene
 * is different and ends the running one at once. The director holds its own reference to the
 * running scene, apart from the stack's, while next_ is uncounted and relies on the stack to keep
 * its scene alive.
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/GLView.h"
#include "engine/director/Transition.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Texture.h"
#include "engine/platform/Platform.h"
#include "engine/scheduler/Scheduler.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<Director*> gDirector{nullptr};
}

Director* Director::getInstance() {
    // Created once even when the first call comes from another thread (the
    // host queueing a call before the launch); never destroyed: nodes alive
    // at process exit still unregister from it.
    static Director* const instance = [] {
        auto* director = new Director();
        gDirector.store(director, std::memory_order_release);
        return director;
    }();
    return instance;
}

bool Director::exists() {
    // Reads the pointer instead of calling getInstance, which would create the director.
    return gDirector.load(std::memory_order_acquire) != nullptr;
}

Director::Director()
    : scheduler_(new Scheduler()), actions_(new ActionManager()), dispatcher_(new EventDispatcher()) {}

void Director::setOpenGLView(GLView* view) {
    // Retaining first and deferring the release makes setting the same view again harmless.
    if (view) view->retain();
    if (view_) view_->autorelease();
    view_ = view;
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : GLView::kDesignSize;
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2();
}

// ---- Scenes ----

void Director::runWithScene(Scene* scene) {
    pushScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    // Without this, asking twice for the same scene would clean up the very scene about to run.
    if (scene == next_) return;
    if (next_) {
        // A scene change was already pending: it never ran; drop it.
        if (next_->isRunning()) next_->onExit();
        next_->cleanup();
        next_ = nullptr;
    }
    sendCleanup_ = true;
    stack_.erase(stack_.size() - 1);
    stack_.pushBack(scene);
    next_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    // The covered scene stays on the stack and will be entered again after a pop, so it must not
    // be cleaned up.
    sendCleanup_ = false;
    stack_.pushBack(scene);
    next_ = scene;
}

void Director::popScene() {
    if (stack_.empty()) return;
    stack_.erase(stack_.size() - 1);
    sendCleanup_ = true;
    if (stack_.empty()) {
        // The last scene ends: nothing runs any more.
        endRunningScene();
        next_ = nullptr;
        return;
    }
    next_ = stack_.at(stack_.size() - 1);
}

void Director::endRunningScene() {
    if (!running_) return;
    running_->onExitTransitionDidStart();
    running_->onExit();
    running_->cleanup();
    running_->autorelease();
    running_ = nullptr;
}

void Director::setNextScene() {
    bool runningIsTransition = dynamic_cast<TransitionScene*>(running_) != nullptr;
    bool nextIsTransition = dynamic_cast<TransitionScene*>(next_) != nullptr;
    Scene* old = running_;
    // When a transition comes next, the old scene is neither exited nor cleaned up here, because
    // the transition still shows it.
    if (old && !nextIsTransition) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (sendCleanup_) old->cleanup();
    }
    next_->retain();
    running_ = next_;
    next_ = nullptr;
    // The deferred release keeps the old scene valid for the rest of the frame.
    if (old) old->autorelease();
    // A scene that follows a transition gets no enter calls here; they are left to the transition.
    if (!runningIsTransition) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

// ---- Frame loop ----

void Director::performFunctionInMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void Director::mainLoop(float dt) {
    // While animation is stopped, queued calls wait and the pool is not drained.
    if (!animating_) return;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Swapping under the lock and running outside it lets a queued call queue another without
        // deadlock. The new one waits for the next frame.
        runningQueue_.swap(queue_);
    }
    for (auto& fn : runningQueue_) fn();
    runningQueue_.clear();

    // Applies changes requested since the last frame or by the queued calls, before actions and
    // timers run.
    if (next_) setNextScene();
    actions_->update(dt);
    scheduler_->update(dt);
    // Catches changes made by actions and timers, so the new scene is already drawn in this frame.
    if (next_) setNextScene();

    drawScene(Platform::renderer());
    // The handler still sees the time and frame totals without this frame.
    if (frameEnd_) frameEnd_();
    totalTime_ += dt;
    ++frames_;
    // Drained last, so objects auto-released during the frame outlive drawing and the frame-end
    // handler.
    AutoreleasePool::current().clear();
}

void Director::drawScene(Renderer& renderer) {
    renderer.beginFrame();
    if (running_) running_->visit(renderer, Affine(), 255);
    if (renderer.preparesPictures()) TextureCache::getInstance()->prepare(renderer);
    renderer.endFrame();
}

void Director::reset() {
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
    AutoreleasePool::current().clear();
    // Dropping the pool may release nodes that release others; drain again.
    while (AutoreleasePool::current().size() > 0) AutoreleasePool::current().clear();
    // The view goes after the scenes have been released. It is only auto-released, hence one more
    // drain.
    setOpenGLView(nullptr);
    AutoreleasePool::current().clear();
    frameEnd_ = nullptr;
    animating_ = true;
    totalTime_ = 0;
    frames_ = 0;
}

} // namespace engine
