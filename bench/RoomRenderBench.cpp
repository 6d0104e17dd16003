// Rendering a shown room offscreen at 640 x 1136 with the software renderer:
// room 111 (two captions with blurred shadows) against room 012 (no caption)
// measured in the same run.

#include "BenchGame.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

void BM_RenderRoomWithCaptionsAgainstRoom012(benchmark::State& state) {
    bench::Game game;
    platform::SdlRenderer renderer(640, 1136);
    double reference = bench::drawSeconds(12, renderer, 200);
    bench::continueAt(111);
    auto* stage = engine::Stage::getInstance();
    stage->drawScene(renderer);
    double own = bench::secondsPerIteration(state, [&] { stage->drawScene(renderer); });
    bench::reportAgainst(state, "room012", reference, own);
}
BENCHMARK(BM_RenderRoomWithCaptionsAgainstRoom012)->Unit(benchmark::kMillisecond);

} // namespace
