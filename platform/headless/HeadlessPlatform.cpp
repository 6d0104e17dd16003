#include "platform/headless/HeadlessPlatform.h"

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/stage/Application.h"
#include "engine/stage/Screen.h"
#include "engine/stage/Stage.h"
#include "platform/headless/ShotWriter.h"
#include "platform/media/FreeTypeTextRasterizer.h"
#include "platform/media/ImageDecoder.h"

#include <cmath>
#include <cstdlib>

namespace platform {

namespace {
using Phase = engine::EventDispatcher::TouchPhase;

void useDesignView() {
    auto* stage = engine::Stage::getInstance();
    if (stage->getScreen()) return;
    // The frame is the design area itself: nothing is letterboxed.
    stage->setScreen(engine::Screen::create());
}

void touch(Phase phase, float x, float y) {
    engine::Stage::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, {x, y});
}
} // namespace

struct HeadlessPlatform::Impl {
    ImageDecoder images;
    FreeTypeTextRasterizer text;
    RecordingAudio audio;
    ShotRenderer* shotRenderer = nullptr;
    ShotWriter shots;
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
    // The last shots still decode their pictures with the platform's loader.
    impl_->shots.finish();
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
    return app->onLaunch();
}

void HeadlessPlatform::background() {
    engine::Application::enterBackground();
}

void HeadlessPlatform::foreground() {
    engine::Application::enterForeground();
}

void HeadlessPlatform::step(int frames) {
    auto* stage = engine::Stage::getInstance();
    for (int i = 0; i < frames; ++i) stage->playFrame(float(kFrameSeconds));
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
    auto* stage = engine::Stage::getInstance();
    stage->getEventDispatcher()->dispatchAcceleration({x, y, z, stage->getTotalTime()});
}

void HeadlessPlatform::drawShotsWith(ShotRenderer* renderer) {
    // The shots taken are drawn by the renderer they were taken for.
    impl_->shots.finish();
    impl_->shotRenderer = renderer;
}

bool HeadlessPlatform::shot(const std::string& pngPath) {
    ShotRenderer* other = impl_->shotRenderer;
    if (!other) {
        engine::logError("headless", "no renderer to draw the shot " + pngPath + " with");
        return false;
    }
    auto* stage = engine::Stage::getInstance();
    if (other->drawsOnAnyThread()) {
        auto frame = std::make_unique<DrawList>();
        stage->drawScene(*frame);
        return impl_->shots.write(std::move(frame), *other, pngPath);
    }
    stage->drawScene(other->renderer());
    auto pixels = other->readPixels();
    if (!pixels) {
        engine::logError("headless", "cannot read back the frame of the shot " + pngPath);
        return false;
    }
    return impl_->shots.write(std::move(pixels), pngPath);
}

bool HeadlessPlatform::finishShots() {
    return impl_->shots.finish();
}

RecordingAudio& HeadlessPlatform::audio() {
    return impl_->audio;
}

} // namespace platform
