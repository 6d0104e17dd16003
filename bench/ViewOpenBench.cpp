// Opening a close-up view over its room: the view made, put on the room, its
// first frame played and the view closed again by its back arrow, against an
// idle frame of the same room measured in the same run. Rows: the frame of
// room 153 (its hit area and three glasses, the most pictures a view adds),
// the black light of room 182 (one picture) and the votive tablet of room 261
// (one picture and a caption). Each is measured with its pictures loaded
// (opened again), with the picture cache emptied before every opening (the
// first opening), and with its first frame drawn offscreen at 640 x 1136 by
// the software renderer.

#include "BenchGame.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "platform/sdl/SdlRenderer.h"

#include <functional>

namespace {

using bench::secondsPerCall;
using Clock = std::chrono::steady_clock;

// The room of the state's row, shown on the play scene.
GameMainBaseLayer* shownRoom(benchmark::State& state) {
    const int roomId = int(state.range(0));
    bench::continueAt(roomId);
    for (engine::Node* child : engine::Stage::getInstance()->getRunningScene()->getChildren())
        if (auto* room = dynamic_cast<GameMainBaseLayer*>(child); room && room->roomId == roomId) return room;
    return nullptr;
}

double secondsSince(Clock::time_point& from) {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - from).count();
    from = now;
    return seconds;
}

// Seconds of the three steps of one opening.
struct Opening {
    double create = 0, firstFrame = 0, close = 0;
    double total() const { return create + firstFrame + close; }
    void add(const Opening& o) {
        create += o.create;
        firstFrame += o.firstFrame;
        close += o.close;
    }
};

// One opening: made and put on the room, its first frame, the back arrow.
Opening openFrameClose(benchmark::State& state, GameMainBaseLayer* room, const std::function<void()>& frame) {
    Opening o;
    Clock::time_point at = Clock::now();
    GameViewPointActionLayer* view = GameViewPointActionLayer::createGameViewPointActionLayer(
        int(state.range(1)), int(state.range(2)), room->roomId);
    room->childFadeIn(room, view);
    o.create = secondsSince(at);
    frame();
    o.firstFrame = secondsSince(at);
    view->menuCallback(view->arrowDown);
    o.close = secondsSince(at);
    return o;
}

// Times the openings of the state's row (manual time: prepare runs before
// each opening, outside the timing). The reference is the frame alone over
// the room.
void measure(benchmark::State& state, const std::function<void()>& frame,
             const std::function<void()>& prepare) {
    bench::Game game;
    GameMainBaseLayer* room = shownRoom(state);
    if (!room) {
        state.SkipWithError("the room is not shown");
        return;
    }
    // Open it once so the view's files and texts are read before timing.
    openFrameClose(state, room, frame);
    frame();
    const double idle = secondsPerCall(500, frame);
    const size_t children = room->getChildrenCount();
    Opening sum;
    for (auto _ : state) {
        prepare();
        Opening o = openFrameClose(state, room, frame);
        state.SetIterationTime(o.total());
        sum.add(o);
    }
    if (room->getChildrenCount() != children) state.SkipWithError("a view stayed on the room");
    const double n = double(state.iterations());
    bench::reportAgainst(state, "idle_frame", idle, sum.total() / n);
    state.counters["create_us"] = sum.create / n * 1e6;
    state.counters["first_frame_us"] = sum.firstFrame / n * 1e6;
    state.counters["close_us"] = sum.close / n * 1e6;
    state.counters["share_of_frame_budget"] = sum.total() / n / bench::kFrameBudgetSeconds;
}

void stepFrame() {
    bench::launchedGame().step();
}

void BM_OpenViewAgain(benchmark::State& state) {
    measure(state, stepFrame, [] {});
}

void BM_OpenViewFirstTime(benchmark::State& state) {
    measure(state, stepFrame, [] { engine::Textures::getInstance()->clear(); });
}

void BM_OpenViewDrawn(benchmark::State& state) {
    platform::SdlRenderer renderer(640, 1136);
    measure(
        state,
        [&] {
            stepFrame();
            engine::Stage::getInstance()->drawScene(renderer);
        },
        [] {});
}

// room, view, hotspot
void viewRows(benchmark::internal::Benchmark* b) {
    b->Args({153, 1531, 1531})
        ->Args({182, 182, 1821})
        ->Args({261, 261, 2616})
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_OpenViewAgain)->Apply(viewRows);
BENCHMARK(BM_OpenViewFirstTime)->Apply(viewRows);
BENCHMARK(BM_OpenViewDrawn)->Apply(viewRows);

} // namespace
