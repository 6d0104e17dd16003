// A touch-down and its cancel on the busiest screen there is so far: room
// 111 with its caption, the HUD and a full bar, against one idle frame of the
// same screen measured in the same run.

#include "BenchGame.h"

namespace {

void BM_TouchDownOnRoomWithFullBar(benchmark::State& state) {
    bench::Game launched;
    bench::continueAt(111);
    platform::HeadlessPlatform& game = bench::launchedGame();
    bench::fillBar();
    game.advance(1);
    double frame = bench::secondsPerCall(2000, [&] { game.step(); });
    auto* dispatcher = engine::Stage::getInstance()->getEventDispatcher();
    using Phase = engine::EventDispatcher::TouchPhase;
    double own = bench::secondsPerIteration(state, [&] {
        dispatcher->dispatchTouch(Phase::BEGAN, 0, {320, 600});
        dispatcher->dispatchTouch(Phase::CANCELLED, 0, {320, 600});
    });
    bench::reportAgainst(state, "idle_frame", frame, own);
    state.counters["share_of_frame_budget"] = own / bench::kFrameBudgetSeconds;
    game.step();
}
BENCHMARK(BM_TouchDownOnRoomWithFullBar)->Unit(benchmark::kMicrosecond);

} // namespace
