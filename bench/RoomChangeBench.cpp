// Walking floor 2's ring of areas with a window renderer drawing every frame
// (SDL's software renderer on a hidden window of the dummy video driver, so
// uploads are kept as on a screen): each step up from an area's centre room
// enters the next area, whose five room layers are made then. Reported: the
// worst frame of a room change (the tap and the frames after it) on the first
// lap (pictures never seen) and on the second (seen a lap ago), against an
// idle frame of the same run. And the bytes of the pictures of an area and
// the areas next to it (what the texture budget's default must hold), the
// largest over all areas of floors 1 and 2.

#include "BenchGame.h"
#include "game/explore/AreaTable.h"
#include "platform/sdl/SdlRenderer.h"
#include "runner/StateProbe.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Walk {
    double worstFirstLap = 0, worstSecondLap = 0, idleMedian = 0;
    int steps = 0;
};

Walk walkTheRing(platform::SdlRenderer& renderer) {
    constexpr int kAreas = 8, kFramesPerStep = 90, kIdleFrom = 60;
    auto* director = engine::Director::getInstance();
    platform::HeadlessPlatform& game = bench::launchedGame();
    runner::StateProbe probe;
    bench::continueAt(212);
    auto frame = [&] {
        game.step();
        director->drawScene(renderer);
    };
    for (int i = 0; i < kFramesPerStep; ++i) frame();
    Walk walk;
    std::vector<double> idle;
    for (int lap = 0; lap < 2; ++lap)
        for (int step = 0; step < kAreas; ++step) {
            auto arrow = probe.arrowCenter("up");
            if (!arrow) return walk;
            double worst = 0;
            for (int i = 0; i < kFramesPerStep; ++i) {
                auto start = Clock::now();
                if (i == 0) game.tap(arrow->x, arrow->y);
                frame();
                double t = since(start);
                if (i >= kIdleFrom)
                    idle.push_back(t);
                else
                    worst = std::max(worst, t);
            }
            double& lapWorst = lap == 0 ? walk.worstFirstLap : walk.worstSecondLap;
            lapWorst = std::max(lapWorst, worst);
            ++walk.steps;
        }
    std::nth_element(idle.begin(), idle.begin() + idle.size() / 2, idle.end());
    walk.idleMedian = idle[idle.size() / 2];
    return walk;
}

void BM_RoomChangeWorstFrame(benchmark::State& state) {
    bench::launchedGame();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video driver");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 640, 1136, SDL_WINDOW_HIDDEN);
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    Walk walk;
    {
        platform::SdlRenderer renderer(window);
        engine::TextureCache::getInstance()->removeAllTextures();
        for (auto _ : state) walk = walkTheRing(renderer);
    }
    SDL_DestroyWindow(window);
    if (walk.steps < 16) state.SkipWithError("the walk stopped early");
    state.counters["steps"] = walk.steps;
    state.counters["idle_frame_ms"] = walk.idleMedian * 1e3;
    state.counters["worst_first_lap_ms"] = walk.worstFirstLap * 1e3;
    state.counters["worst_second_lap_ms"] = walk.worstSecondLap * 1e3;
    state.counters["x_idle_first_lap"] = walk.worstFirstLap / walk.idleMedian;
    state.counters["x_idle_second_lap"] = walk.worstSecondLap / walk.idleMedian;
}
BENCHMARK(BM_RoomChangeWorstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The pictures loaded by entering the previous area, the area and the next
// one from an empty cache with no budget: the area's own pictures, its
// neighbours', the HUD's and the bar's, counted at their decoded size.
void BM_AreaAndNeighboursPictureBytes(benchmark::State& state) {
    bench::launchedGame();
    auto* cache = engine::TextureCache::getInstance();
    size_t largest = 0;
    int largestArea = 0;
    for (auto _ : state)
        for (int floor : {10, 20})
            for (int area = floor + 1; area <= floor + 8; ++area) {
                cache->setBudgetBytes(SIZE_MAX);
                cache->removeAllTextures();
                for (int shown : {neighbourArea(area, -1), area, neighbourArea(area, 1)})
                    bench::continueAt(areaRooms(shown)->center);
                if (cache->cachedBytes() > largest) {
                    largest = cache->cachedBytes();
                    largestArea = area;
                }
            }
    cache->setBudgetBytes(engine::TextureCache::kDefaultBudgetBytes);
    state.counters["largest_MiB"] = double(largest) / double(1 << 20);
    state.counters["largest_area"] = largestArea;
}
BENCHMARK(BM_AreaAndNeighboursPictureBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
