#pragma once
// A game launched for one benchmark on the headless platform (real pictures
// and texts, recorded sound) with its save and settings in a temporary
// directory, and the timing helpers the budget benchmarks share. Every
// benchmark makes its own game and tears it down when it ends, so the whole
// suite runs in one process.

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

class GameApplication;

namespace bench {

// The game of the benchmark that makes it, launched on a fresh directory and
// torn down (scenes, application, platform, settings and directory) with it.
class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    std::filesystem::path dir_;
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::unique_ptr<GameApplication> app_;
    friend platform::HeadlessPlatform& launchedGame();
};

// The platform of the running benchmark's game (a Game must exist).
platform::HeadlessPlatform& launchedGame();
// The play scene of a continued game shown at the room, after a second of play.
void continueAt(int roomId);
// Every slot of the inventory bar holding an item.
void fillBar();
// Mean seconds of one call of fn over the given number of calls.
template <class Fn> double secondsPerCall(int calls, Fn fn) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}
// Mean seconds of one call of fn over the benchmark's own iterations.
template <class Fn> double secondsPerIteration(benchmark::State& state, Fn fn) {
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           double(state.iterations());
}
// The play scene continued at the room, drawn once (its pictures uploaded),
// then the mean seconds of one draw over the given number of draws.
double drawSeconds(int roomId, engine::Renderer& renderer, int draws);
// Reports a reference measured in the same run: the mean time of the
// benchmark's own iterations divided by it.
void reportAgainst(benchmark::State& state, const char* name, double referenceSeconds, double ownSeconds);

constexpr double kFrameBudgetSeconds = 1.0 / 60;

} // namespace bench
