// Rendering a shown room offscreen at 640 x 1136 with the software renderer:
// room 111 (two captions with blurred shadows) against room 012 (no caption)
// measured in the same run.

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

} // namespace
