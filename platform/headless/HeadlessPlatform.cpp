#include "platform/headless/HeadlessPlatform.h"

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/stage/Application.h"
#include "engine/stage/Screen.h"
#include "engine/stage/Stage.h"
#include "platform/media/FreeTypeTextRasterizer.h"
#include "platform/media/ImageDecoder.h"

#include <png.h>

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

// Written with the software renderer's settings (light compression, no row
// filters).
bool writePng(const engine::Image& image, const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), image.width * 4, nullptr))
        return true;
    engine::logError("headless", "cannot write " + path + ": " + png.message);
    return false;
}
} // namespace

struct HeadlessPlatform::Impl {
    ImageDecoder images;
    FreeTypeTextRasterizer text;
    RecordingAudio audio;
    ShotRenderer* shotRenderer = nullptr;
};

HeadlessPlatform::HeadlessPlatform() {
    // No display and no sound device: SDL must not look for them.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    impl_ = std::make_unique<Impl>();
    engine::Platform::setImageLoader(&impl_->images);
    engine::Platform::setTextRasterizer(&impl_->text);
    engine::Platform::setAudioBackend(&impl_->audio);
    engine::Platform::setRenderer(nullptr);
    useDesignView();
}

HeadlessPlatform::~HeadlessPlatform() {
    using engine::Platform;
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

void HeadlessPlatform::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}

void HeadlessPlatform::accelerate(double x, double y, double z) {
    auto* stage = engine::Stage::getInstance();
    stage->getEventDispatcher()->dispatchAcceleration({x, y, z, stage->getTotalTime()});
}

void HeadlessPlatform::drawShotsWith(ShotRenderer* renderer) {
    impl_->shotRenderer = renderer;
}

bool HeadlessPlatform::shot(const std::string& pngPath) {
    if (ShotRenderer* other = impl_->shotRenderer) {
        engine::Stage::getInstance()->drawScene(other->renderer());
        auto pixels = other->readPixels();
        return pixels && writePng(*pixels, pngPath);
    }
    engine::logError("headless", "no renderer to draw the shot " + pngPath + " with");
    return false;
}

RecordingAudio& HeadlessPlatform::audio() {
    return impl_->audio;
}

} // namespace platform
