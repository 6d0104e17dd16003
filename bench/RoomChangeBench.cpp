// Walking floor 2's ring of areas with a window renderer drawing every frame
// (SDL's software renderer on a hidden window of the dummy video driver, so
// uploads are kept as on a screen): each step up from an area's centre room
// enters the next area, whose five room layers are made then. Reported: the
// worst frame of a room change (the tap and the second after it) on the first
// lap (pictures never seen) and on the second (seen a lap ago), against an
// idle frame of the same run, whole and without the software rasterising. And the bytes of the pictures of an
// area and the areas next to it (what the texture budget's default must hold), the largest over all areas of
// floors 1 and 2.

#include "BenchGame.h"
#include "game/explore/AreaTable.h"
#include "platform/sdl/SdlRenderer.h"
#include "runner/StateProbe.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The window renderer with the time of its frame ends counted apart: SDL's
// software renderer runs the frame's batched copies there, which a phone's
// GPU would do, so a frame without them is the game's own work with its
// picture decoding and uploads.
class TimedRenderer : public platform::SdlRenderer {
public:
    using SdlRenderer::SdlRenderer;
    void endFrame() override {
        auto start = Clock::now();
        SdlRenderer::endFrame();
        rasterSeconds = since(start);
    }
    double rasterSeconds = 0;
};

// Worst frames of room changes and the median idle frame, whole and without
// the rasterising.
struct FrameTimes {
    double worst[2] = {0, 0}; // first lap, second lap
    double idle = 0;
    void report(benchmark::State& state, const std::string& suffix) const {
        state.counters["idle_frame" + suffix + "_ms"] = idle * 1e3;
        state.counters["worst_first_lap" + suffix + "_ms"] = worst[0] * 1e3;
        state.counters["worst_second_lap" + suffix + "_ms"] = worst[1] * 1e3;
        state.counters["x_idle_first_lap" + suffix] = worst[0] / idle;
        state.counters["x_idle_second_lap" + suffix] = worst[1] / idle;
    }
};

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Returns the steps walked; 16 when both laps were walked.
int walkTheRing(TimedRenderer& renderer, FrameTimes& whole, FrameTimes& unrastered) {
    constexpr int kAreas = 8, kFramesPerStep = 90, kIdleFrom = 60;
    auto* stage = engine::Stage::getInstance();
    platform::HeadlessPlatform& game = bench::launchedGame();
    runner::StateProbe probe;
    bench::continueAt(212);
    for (int i = 0; i < kFramesPerStep; ++i) {
        game.step();
        stage->drawScene(renderer);
    }
    std::vector<double> idle, idleUnrastered;
    int steps = 0;
    for (int lap = 0; lap < 2; ++lap)
        for (int step = 0; step < kAreas; ++step, ++steps) {
            auto arrow = probe.arrowCenter("up");
            if (!arrow) return steps;
            for (int i = 0; i < kFramesPerStep; ++i) {
                auto start = Clock::now();
                if (i == 0) game.tap(arrow->x, arrow->y);
                game.step();
                stage->drawScene(renderer);
                double t = since(start), own = t - renderer.rasterSeconds;
                if (i >= kIdleFrom) {
                    idle.push_back(t);
                    idleUnrastered.push_back(own);
                } else {
                    whole.worst[lap] = std::max(whole.worst[lap], t);
                    unrastered.worst[lap] = std::max(unrastered.worst[lap], own);
                }
            }
        }
    whole.idle = median(idle);
    unrastered.idle = median(idleUnrastered);
    return steps;
}

void BM_RoomChangeWorstFrame(benchmark::State& state) {
    bench::Game game;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video driver");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 640, 1136, SDL_WINDOW_HIDDEN);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        state.SkipWithError("no window");
        return;
    }
    FrameTimes whole, unrastered;
    int steps = 0;
    {
        TimedRenderer renderer(window);
        engine::Textures::getInstance()->clear();
        for (auto _ : state) steps = walkTheRing(renderer, whole, unrastered);
    }
    SDL_DestroyWindow(window);
    // Started here, stopped here: a later benchmark of the process may open a
    // window on another video driver.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (steps < 16) {
        state.SkipWithError("the walk stopped early");
        return;
    }
    whole.report(state, "");
    unrastered.report(state, "_unrastered");
}
BENCHMARK(BM_RoomChangeWorstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The pictures loaded by entering the previous area, the area and the next
// one from an empty cache with no budget: the area's own pictures, its
// neighbours', the HUD's and the bar's, counted at their decoded size.
void BM_AreaAndNeighboursPictureBytes(benchmark::State& state) {
    bench::Game game;
    auto* cache = engine::Textures::getInstance();
    size_t largest = 0;
    int largestArea = 0;
    for (auto _ : state)
        for (int floor : {10, 20})
            for (int area = floor + 1; area <= floor + 8; ++area) {
                cache->setBudgetBytes(SIZE_MAX);
                cache->clear();
                for (int shown : {neighbourArea(area, -1), area, neighbourArea(area, 1)})
                    bench::continueAt(areaRooms(shown)->center);
                if (cache->cachedBytes() > largest) {
                    largest = cache->cachedBytes();
                    largestArea = area;
                }
            }
    cache->setBudgetBytes(engine::Textures::kDefaultBudgetBytes);
    state.counters["largest_MiB"] = double(largest) / double(1 << 20);
    state.counters["largest_area"] = largestArea;
}
BENCHMARK(BM_AreaAndNeighboursPictureBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
