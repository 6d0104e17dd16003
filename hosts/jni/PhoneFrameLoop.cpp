#include "hosts/jni/PhoneFrameLoop.h"

#include "engine/base/Log.h"
#include "engine/stage/Application.h"
#include "engine/stage/Screen.h"
#include "engine/stage/Stage.h"
#include "engine/storage/Files.h"
#include "game/app/BackKey.h"

#include <algorithm>

namespace hosts {

namespace {
engine::Stage* stage() {
    return engine::Stage::getInstance();
}
} // namespace

void PhoneFrameLoop::create(const std::string& dataDirectory) {
    if (created_) return;
    engine::Files::getInstance()->setWritableDir(dataDirectory);
    auto* app = engine::Application::getInstance();
    if (!app || !app->onLaunch()) {
        engine::logError("phone", "the game could not be launched");
        return;
    }
    created_ = true;
}

void PhoneFrameLoop::surfaceCreated() {
    if (renderer_) {
        // A new context: the old one took every upload with it.
        renderer_->contextLost();
    } else {
        renderer_ = std::make_unique<platform::Gles2Renderer>(platform::Gles2Renderer::Target::surface);
        engine::Platform::setRenderer(renderer_.get());
    }
    drawnFrameWaiting_ = false;
    stage()->requestRedraw();
}

void PhoneFrameLoop::surfaceChanged(int width, int height) {
    if (renderer_) renderer_->setSurfaceSize(width, height);
    if (engine::Screen* screen = stage()->getScreen()) screen->setFrameSize({float(width), float(height)});
    drawnFrameWaiting_ = false;
    stage()->requestRedraw();
}

bool PhoneFrameLoop::frame() {
    if (!created_ || !resumed_) return false;
    const Clock::time_point now = Clock::now();
    double seconds = stage()->getFrameInterval();
    if (clockRunning_)
        seconds = std::min(engine::Stage::kLongestFrameSeconds,
                           std::chrono::duration<double>(now - lastFrame_).count());
    lastFrame_ = now;
    clockRunning_ = true;
    const uint64_t drawnBefore = stage()->getDrawnFrames();
    stage()->playFrame(float(seconds));
    // Without a surface the frame went to no renderer: nothing to present. A
    // frame that drew nothing leaves the one still waiting to be presented
    // (ticks may run before the render a tick asked for) in the back buffer.
    const bool drew = renderer_ && stage()->getDrawnFrames() != drawnBefore;
    if (drew) drawnFrameWaiting_ = true;
    return drew;
}

void PhoneFrameLoop::presentFrame() {
    if (!renderer_) return;
    if (!drawnFrameWaiting_) stage()->drawScene(*renderer_);
    drawnFrameWaiting_ = false;
}

void PhoneFrameLoop::touches(Phase phase, std::span<const Finger> fingers) {
    if (!created_ || !resumed_) return;
    engine::Screen* screen = stage()->getScreen();
    if (!screen) return;
    auto* dispatcher = stage()->getEventDispatcher();
    for (const Finger& f : fingers)
        dispatcher->dispatchTouch(phase, f.id, screen->convertFrameToDesign({f.x, f.y}));
}

void PhoneFrameLoop::accelerate(float x, float y, float z) {
    if (!created_ || !resumed_) return;
    stage()->getEventDispatcher()->dispatchAcceleration({x, y, z, stage()->getTotalTime()});
}

void PhoneFrameLoop::pause() {
    resumed_ = false;
    if (!created_ || inBackground_) return;
    stage()->getEventDispatcher()->cancelAllTouches();
    inBackground_ = true;
    engine::Application::enterBackground();
}

void PhoneFrameLoop::resume() {
    if (!created_) return;
    resumed_ = true;
    // The pause is no game time.
    clockRunning_ = false;
    if (inBackground_) {
        inBackground_ = false;
        engine::Application::enterForeground();
    }
    stage()->requestRedraw();
}

bool PhoneFrameLoop::back() {
    return created_ && resumed_ && BackKey::press();
}

void PhoneFrameLoop::destroy() {
    pause();
    if (!renderer_) return;
    // The context may already be gone: nothing made in it is deleted.
    renderer_->contextLost();
    if (&engine::Platform::renderer() == renderer_.get()) engine::Platform::setRenderer(nullptr);
    renderer_.reset();
    drawnFrameWaiting_ = false;
}

} // namespace hosts
