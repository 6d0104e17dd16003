#include "platform/sdl/DesktopPlatform.h"

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/stage/Application.h"
#include "engine/stage/Screen.h"
#include "engine/stage/Stage.h"
#include "platform/media/FreeTypeTextRasterizer.h"
#include "platform/media/ImageDecoder.h"
#include "platform/sdl/GlesWindowRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

namespace platform {

namespace {
using Phase = engine::EventDispatcher::TouchPhase;

constexpr int kStartWidth = 450, kStartHeight = 800;

using KeyMap = std::map<SDL_Keycode, DesktopPlatform::KeyHandler>;

// Whether the machine has a GPU to draw with: a render node of the kernel's
// display drivers. Without one, OpenGL is a CPU emulation (Mesa's software
// rasterisers), which maps a shader compiler of some 40 MB and keeps every
// texture in the process, while SDL's own software renderer draws a frame of
// the 450 x 800 window as fast and needs none of it.
bool hasGpuDevice() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// SDL's renderer for the window: the GPU's when there is one, else its
// software renderer with a window surface that is not presented through
// OpenGL either. Set at default priority, so SDL_RENDER_DRIVER and
// SDL_FRAMEBUFFER_ACCELERATION in the environment still choose.
void chooseSdlRenderDriver() {
    if (hasGpuDevice()) return;
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

// Takes SDL's key names, such as "Space". An unknown name only logs a warning, and binding a key a
// second time replaces its handler.
void bindKey(KeyMap& keys, const std::string& keyName, DesktopPlatform::KeyHandler handler) {
    SDL_Keycode key = SDL_GetKeyFromName(keyName.c_str());
    if (key == SDLK_UNKNOWN) {
        engine::logWarning("desktop", "unknown key " + keyName);
        return;
    }
    keys[key] = std::move(handler);
}
} // namespace

struct DesktopPlatform::Impl {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> sdlRenderer;
    std::unique_ptr<GlesWindowRenderer> glesRenderer;
    engine::Renderer* renderer() const {
        if (glesRenderer) return glesRenderer.get();
        return sdlRenderer.get();
    }
    ImageDecoder images;
    FreeTypeTextRasterizer text;
    std::unique_ptr<SdlAudio> audio;
    SdlUrlOpener urls;
    KeyMap keys;
    KeyMap keyUps;
    Uint64 lastFrame = 0;
    bool quit = false;
    bool mouseDown = false;
    bool minimized = false;

    engine::Screen* view() const {
        auto* stage = engine::Stage::getInstance();
        if (!stage->getScreen()) {
            auto* v = engine::Screen::create({kStartWidth, kStartHeight});
            const engine::Size design = engine::Screen::kDesignSize;
            v->setDesignSize(design);
            stage->setScreen(v);
        }
        return stage->getScreen();
    }
    void syncFrameSize() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        view()->setFrameSize({float(w), float(h)});
    }
    void touch(Phase phase, int x, int y) const {
        engine::Vec2 p = view()->convertFrameToDesign({float(x), float(y)});
        engine::Stage::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, p);
    }
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
};

void DesktopPlatform::Impl::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        view()->setFrameSize({float(e.data1), float(e.data2)});
        engine::Stage::getInstance()->requestRedraw();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        engine::Stage::getInstance()->requestRedraw();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (minimized) break;
        minimized = true;
        mouseDown = false;
        engine::Stage::getInstance()->getEventDispatcher()->cancelAllTouches();
        engine::Application::enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (!minimized) break;
        minimized = false;
        lastFrame = 0;
        engine::Application::enterForeground();
        break;
    default:
        break;
    }
}

void DesktopPlatform::Impl::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        quit = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(e.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // One touch at a time: other buttons, and a second press while one is held, are ignored.
        if (e.button.button != SDL_BUTTON_LEFT || mouseDown) break;
        mouseDown = true;
        touch(Phase::BEGAN, e.button.x, e.button.y);
        break;
    case SDL_MOUSEMOTION:
        // Plain hovering sends nothing, since a touch moves only while it is down.
        if (mouseDown) touch(Phase::MOVED, e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
        mouseDown = false;
        touch(Phase::ENDED, e.button.x, e.button.y);
        break;
    case SDL_KEYDOWN: {
        // SDL repeats key-down events while a key is held; a handler runs once per press.
        if (e.key.repeat) break;
        // A bound handler comes first, so binding Escape takes away its default of quitting.
        auto it = keys.find(e.key.keysym.sym);
        if (it != keys.end())
            it->second();
        else if (e.key.keysym.sym == SDLK_ESCAPE)
            quit = true;
        break;
    }
    case SDL_KEYUP: {
        auto it = keyUps.find(e.key.keysym.sym);
        if (it != keyUps.end()) it->second();
        break;
    }
    default:
        break;
    }
}

DesktopPlatform::DesktopPlatform(const std::string& title, Drawing drawing)
    : impl_(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::logError("desktop", std::string("no video: ") + SDL_GetError());
        return;
    }
    auto openWindow = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth,
                                kStartHeight, SDL_WINDOW_RESIZABLE | flags);
    };
    if (drawing == Drawing::gles2) {
        GlesWindowRenderer::useOpenGlEs2();
        impl_->window = openWindow(SDL_WINDOW_OPENGL);
        if (impl_->window) impl_->glesRenderer = std::make_unique<GlesWindowRenderer>(impl_->window);
        if (!impl_->glesRenderer || !impl_->glesRenderer->isValid()) {
            engine::logWarning("desktop", "no OpenGL ES 2 renderer for the window: SDL's renderer draws");
            impl_->glesRenderer.reset();
        }
    }
    if (!impl_->window) impl_->window = openWindow(0);
    if (!impl_->window) {
        engine::logError("desktop", std::string("no window: ") + SDL_GetError());
        return;
    }
    if (!impl_->glesRenderer) {
        chooseSdlRenderDriver();
        impl_->sdlRenderer = std::make_unique<SdlRenderer>(impl_->window);
    }
    impl_->audio = std::make_unique<SdlAudio>();
    engine::Platform::setImageLoader(&impl_->images);
    engine::Platform::setTextRasterizer(&impl_->text);
    engine::Platform::setRenderer(impl_->renderer());
    engine::Platform::setAudioBackend(impl_->audio.get());
    engine::Platform::setUrlOpener(&impl_->urls);
    impl_->syncFrameSize();
}

DesktopPlatform::~DesktopPlatform() {
    using engine::Platform;
    if (&Platform::images() == &impl_->images) Platform::setImageLoader(nullptr);
    if (&Platform::text() == &impl_->text) Platform::setTextRasterizer(nullptr);
    if (&Platform::renderer() == impl_->renderer()) Platform::setRenderer(nullptr);
    if (&Platform::audio() == impl_->audio.get()) Platform::setAudioBackend(nullptr);
    if (&Platform::urls() == &impl_->urls) Platform::setUrlOpener(nullptr);
    impl_->audio.reset();
    impl_->glesRenderer.reset();
    impl_->sdlRenderer.reset();
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopPlatform::isValid() const {
    return impl_->glesRenderer || (impl_->sdlRenderer && impl_->sdlRenderer->isValid());
}

bool DesktopPlatform::drawsWithGles2() const {
    return impl_->glesRenderer != nullptr;
}

void DesktopPlatform::onKey(const std::string& keyName, KeyHandler handler) {
    bindKey(impl_->keys, keyName, std::move(handler));
}

void DesktopPlatform::onKeyUp(const std::string& keyName, KeyHandler handler) {
    bindKey(impl_->keyUps, keyName, std::move(handler));
}

bool DesktopPlatform::launch() {
    auto* app = engine::Application::getInstance();
    if (!isValid() || !app) {
        engine::logError("desktop", isValid() ? "no application to launch" : "no window");
        return false;
    }
    bool ok = app->onLaunch();
    // The application may have made its own view; it shows the window.
    impl_->syncFrameSize();
    return ok;
}

// The result suits a process exit code: 1 when the launch failed, 0 after a normal quit.
int DesktopPlatform::run() {
    if (!launch()) return 1;
    while (runFrame()) {
    }
    return 0;
}

bool DesktopPlatform::runFrame() {
    SDL_Event e;
    while (!impl_->quit && SDL_PollEvent(&e)) impl_->handle(e);
    if (impl_->quit) return false;
    auto* stage = engine::Stage::getInstance();
    double interval = stage->getFrameInterval();
    Uint64 now = SDL_GetPerformanceCounter();
    double freq = double(SDL_GetPerformanceFrequency());
    double dt = impl_->lastFrame ? double(now - impl_->lastFrame) / freq : interval;
    impl_->lastFrame = now;
    stage->playFrame(float(std::min(dt, engine::Stage::kLongestFrameSeconds)));
    if (!stage->isFrameLoopRunning()) {
        // In the background: wait for the window to come back.
        SDL_WaitEventTimeout(nullptr, 100);
        return !impl_->quit;
    }
    // Until the next frame is due, sleep; input wakes the loop at once and is
    // handled as it comes (a frame that draws nothing costs almost nothing,
    // so an idle window does not spin).
    for (;;) {
        double left = interval - double(SDL_GetPerformanceCounter() - now) / freq;
        if (left <= 0.001 || impl_->quit) break;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, int(left * 1000))) impl_->handle(e);
    }
    return !impl_->quit;
}

// Only sets the flag. When called from a handler or from game code inside a frame, it takes effect
// as runFrame() next tests it.
void DesktopPlatform::quit() {
    impl_->quit = true;
}

} // namespace platform
