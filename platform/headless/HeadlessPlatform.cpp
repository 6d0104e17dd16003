/*
 * Drives the engine by hand, without a window or an event loop. The constructor puts its services
 * into the engine and provides a view; launch() then starts the application, and time passes only
 * when step() or advance() runs frames. Touches and accelerometer samples go straight to the
 * dispatcher at the moment of the call, between frames. The services belong to Impl, so the
 * engine's pointers to them must be withdrawn before it goes.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextRasterizer.h"

#include <cmath>
#include <cstdlib>

namespace platform {

namespace {
using Phase = engine::EventDispatcher::TouchPhase;

// Keeps a view that already exists, so calling it again from launch() fills in a view only when
// there is none.
void useDesignView() {
    auto* director = engine::Director::getInstance();
    if (director->getOpenGLView()) return;
    // The frame is the design area itself: nothing is letterboxed.
    director->setOpenGLView(engine::GLView::createWithFrameSize("halvard", engine::GLView::kDesignSize));
}

void touch(Phase phase, float x, float y) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, {x, y});
}
} // namespace

struct HeadlessPlatform::Impl {
    SdlImageLoader images;
    SdlTextRasterizer text;
    RecordingAudio audio;
    // Created by the first shot() and kept for later ones; runs without shots never pay for it.
    std::unique_ptr<SdlRenderer> shotRenderer;
};

HeadlessPlatform::HeadlessPlatform() {
    // No display and no sound device: SDL must not look for them.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The last argument 0 leaves a value already set in the environment in force. Both variables
    // are set before Impl constructs the SDL helpers.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    impl_ = std::make_unique<Impl>();
    engine::Platform::setImageLoader(&impl_->images);
    engine::Platform::setTextRasterizer(&impl_->text);
    engine::Platform::setAudioBackend(&impl_->audio);
    // Null selects the engine's null renderer for ordinary frames.
    engine::Platform::setRenderer(nullptr);
    useDesignView();
}

HeadlessPlatform::~HeadlessPlatform() {
    using engine::Platform;
    // A service is withdrawn only if it is still this object's own, so one installed later by
    // someone else survives.
    if (&Platform::images() == &impl_->images) Platform::setImageLoader(nullptr);
    if (&Platform::text() == &impl_->text) Platform::setTextRasterizer(nullptr);
    if (&Platform::audio() == &impl_->audio) Platform::setAudioBackend(nullptr);
}

bool HeadlessPlatform::launch() {
    useDesignView();
    auto* app = engine::Application::getInstance();
    if (!app) {
        engine::logError("headless", "no application to launch");
        return false;
    }
    return app->applicationDidFinishLaunching();
}

void HeadlessPlatform::background() {
    engine::Application::enterBackground();
}

void HeadlessPlatform::foreground() {
    engine::Application::enterForeground();
}

// Each frame is told that exactly 1/60 s has passed, whatever the real time, which makes runs
// repeatable. A count of zero or less runs nothing.
void HeadlessPlatform::step(int frames) {
    auto* director = engine::Director::getInstance();
    for (int i = 0; i < frames; ++i) director->mainLoop(float(kFrameSeconds));
}

void HeadlessPlatform::advance(double seconds) {
    // Rounding to nearest absorbs the error of dividing by 1/60: 0.5 s gives 30 frames. A short
    // time can vanish, as 0.008 s is 0.48 frames and runs none.
    step(int(std::lround(seconds / kFrameSeconds)));
}

void HeadlessPlatform::touchDown(float x, float y) {
    touch(Phase::BEGAN, x, y);
}

void HeadlessPlatform::touchMove(float x, float y) {
    touch(Phase::MOVED, x, y);
}

void HeadlessPlatform::touchUp(float x, float y) {
    touch(Phase::ENDED, x, y);
}

// Down and up arrive with no frame between them; use touchDown(), step() and touchUp() when the
// game has to see the touch held.
void HeadlessPlatform::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}

void HeadlessPlatform::accelerate(double x, double y, double z) {
    auto* director = engine::Director::getInstance();
    // The sample is stamped with the director's total time rather than the system clock.
    director->getEventDispatcher()->dispatchAcceleration({x, y, z, director->getTotalTime()});
}

bool HeadlessPlatform::shot(const std::string& pngPath) {
    if (!impl_->shotRenderer)
        impl_->shotRenderer = std::make_unique<SdlRenderer>(int(engine::GLView::kDesignSize.width),
                                                            int(engine::GLView::kDesignSize.height));
    // An invalid renderer is kept, so later shots fail here as well without a new attempt.
    if (!impl_->shotRenderer->isValid()) return false;
    // Draws the scene as it stands and does not run the main loop, so a shot itself steps no
    // frame.
    engine::Director::getInstance()->drawScene(*impl_->shotRenderer);
    return impl_->shotRenderer->savePng(pngPath);
}

RecordingAudio& HeadlessPlatform::audio() {
    return impl_->audio;
}

} // namespace platform
