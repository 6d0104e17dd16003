// Frames of a shown room drawn by the window renderer into a window of the
// desktop's start size (450 x 800), vsync off, each frame presented: room 111
// (captions) against room 012 measured in the same run, with the renderer SDL
// chooses and with its software renderer, and the texture memory it holds
// there. Needs a display; under Xvfb:
//     xvfb-run -s "-screen 0 1280x1024x24" build/bench/halvard_bench --benchmark_filter=WindowRender
// Without one, or when another benchmark of the process has started SDL's
// video on its dummy driver, the benchmarks end with an error line and
// nothing is measured.

#include "BenchGame.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 450, kHeight = 800;

struct Window {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    std::unique_ptr<platform::SdlRenderer> renderer;
    ~Window() {
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        for (const char* hint : {SDL_HINT_VIDEODRIVER, SDL_HINT_RENDER_VSYNC, SDL_HINT_RENDER_DRIVER})
            SDL_ResetHint(hint);
    }
};

// A window on the X display with a renderer of the driver ("" for SDL's own
// choice); nothing, and why, without one.
std::unique_ptr<Window> openWindow(const char* driver, std::string& why) {
    why = "no display for a window (run under xvfb-run)";
    if (!std::getenv("DISPLAY")) return nullptr;
    // The headless platform asks SDL for its dummy video driver; this window
    // goes to the X display, and presents without waiting for vsync.
    auto w = std::make_unique<Window>();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, driver, SDL_HINT_OVERRIDE);
    w->videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!w->videoStarted) return nullptr;
    // Another benchmark of the process may have started SDL's video on its
    // dummy driver already; it stays there.
    const char* video = SDL_GetCurrentVideoDriver();
    if (!video || std::strcmp(video, "x11") != 0) {
        why = std::string("SDL's video already runs on '") + (video ? video : "") +
              "': run this benchmark alone (--benchmark_filter=WindowRender)";
        return nullptr;
    }
    w->window = SDL_CreateWindow("halvard bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                 kHeight, SDL_WINDOW_SHOWN);
    if (!w->window) return nullptr;
    w->renderer = std::make_unique<platform::SdlRenderer>(w->window);
    if (!w->renderer->isValid()) return nullptr;
    return w;
}

void BM_WindowRenderRoomWithCaptions(benchmark::State& state, const char* driver) {
    bench::Game game;
    std::string why;
    std::unique_ptr<Window> w = openWindow(driver, why);
    if (!w) {
        state.SkipWithError(why.c_str());
        return;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(SDL_GetRenderer(w->window), &info) == 0) state.SetLabel(info.name);
    double reference = bench::drawSeconds(12, *w->renderer, 200);
    bench::continueAt(111);
    auto* stage = engine::Stage::getInstance();
    stage->drawScene(*w->renderer);
    double own = bench::secondsPerIteration(state, [&] { stage->drawScene(*w->renderer); });
    bench::reportAgainst(state, "room012", reference, own);
    state.counters["frame_ms"] = own * 1e3;
    // Texture memory once the window has prepared what the cache keeps: the
    // uploads (at the window's scale) against the pictures' own pixels.
    constexpr double kMiB = 1 << 20;
    state.counters["uploaded_MiB"] = double(w->renderer->uploadedBytes()) / kMiB;
    state.counters["picture_pixels_MiB"] = double(engine::Textures::getInstance()->cachedBytes()) / kMiB;
}
BENCHMARK_CAPTURE(BM_WindowRenderRoomWithCaptions, sdl_choice, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowRenderRoomWithCaptions, software, "software")->Unit(benchmark::kMillisecond);

} // namespace
