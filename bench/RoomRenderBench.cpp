// Rendering a shown room offscreen at 640 x 1136 with the software renderer:
// room 111 (two captions with blurred shadows) against room 012 (no caption)
// measured in the same run, and the engine's own frame work (null renderer)
// of both against the frame budget of a phone.

#include "BenchGame.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using bench::secondsPerCall;

double renderSeconds(int roomId, platform::SdlRenderer& renderer, int calls) {
    bench::continueAt(roomId);
    auto* director = engine::Director::getInstance();
    director->drawScene(renderer); // uploads the pictures once
    return secondsPerCall(calls, [&] { director->drawScene(renderer); });
}

void BM_RenderRoomWithCaptionsAgainstRoom012(benchmark::State& state) {
    platform::SdlRenderer renderer(640, 1136);
    double reference = renderSeconds(12, renderer, 200);
    bench::continueAt(111);
    auto* director = engine::Director::getInstance();
    director->drawScene(renderer);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) director->drawScene(renderer);
    double own = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                 double(state.iterations());
    bench::reportAgainst(state, "room012", reference, own);
}
BENCHMARK(BM_RenderRoomWithCaptionsAgainstRoom012)->Unit(benchmark::kMillisecond);

// The engine's own work of one frame (actions, scheduled updates, the visit)
// with the null renderer, as a share of the frame budget.
void BM_EngineFrameOfRoom(benchmark::State& state) {
    int roomId = int(state.range(0));
    bench::continueAt(roomId);
    platform::HeadlessPlatform& game = bench::launchedGame();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) game.step();
    double own = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                 double(state.iterations());
    state.counters["share_of_frame_budget"] = own / bench::kFrameBudgetSeconds;
}
BENCHMARK(BM_EngineFrameOfRoom)->Arg(12)->Arg(111)->Unit(benchmark::kMicrosecond);

} // namespace
