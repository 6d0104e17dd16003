// Whole scripted runs of the headless game, each as its own process on a fresh
// data directory: game seconds played per wall second and per CPU second, and
// the process's peak resident memory; a script that takes shots is also played
// without its shot lines, and the ratio of the two wall times is what the
// shots cost (`shots_x_without`). Shots are decoded, drawn and written on
// threads of their own, so the figure depends on the cores; run on two, as
// CI has:
//     taskset -c 0,1 build/bench/halvard_bench --benchmark_filter=ScriptedRun
// The three walkthroughs and the tutorial's walk; a script that is missing is
// left out.

#include "GameProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    bool ok = false;
    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0, peakRssMiB = 0;
};

double seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Plays the script in a child process; a restart re-executes the same
// process, so its rusage covers the whole run.
RunResult playScript(const fs::path& script, const fs::path& work) {
    RunResult result;
    fs::remove_all(work);
    fs::create_directories(work);
    const std::string data = (work / "data").string(), frames = (work / "frames").string();
    GameProcess run = runGameProcess({"--script", script.string(), "--data", data, "--shots",
                                      (work / "shots").string(), "--frames", frames});
    result.wallSeconds = run.wallSeconds;
    result.cpuSeconds = seconds(run.usage.ru_utime) + seconds(run.usage.ru_stime);
    result.peakRssMiB = double(run.usage.ru_maxrss) / 1024;
    long total = 0, n = 0;
    for (std::ifstream in(frames); in >> n;) total += n;
    result.gameSeconds = double(total) / 60;
    result.ok = run.status == 0 && total > 0;
    return result;
}

// The script without its shot lines, written to `to`; false when it takes no
// shots.
bool withoutShots(const fs::path& script, const fs::path& to) {
    std::ifstream in(script);
    std::ofstream out(to);
    bool shots = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("shot ", 0) == 0) {
            shots = true;
            continue;
        }
        out << line << '\n';
    }
    return shots;
}

void BM_ScriptedRun(benchmark::State& state, const fs::path& script) {
    const fs::path work = fs::temp_directory_path() / ("halvard-bench-" + std::to_string(::getpid()));
    const fs::path plain = work.string() + "-no-shots.script";
    const bool shots = withoutShots(script, plain);
    double game = 0, wall = 0, cpu = 0, rss = 0, plainWall = 0;
    for (auto _ : state) {
        RunResult r = playScript(script, work);
        RunResult p = shots ? playScript(plain, work) : r;
        if (!r.ok || !p.ok) {
            state.SkipWithError("the scripted run failed");
            break;
        }
        state.SetIterationTime(r.wallSeconds);
        game += r.gameSeconds;
        wall += r.wallSeconds;
        cpu += r.cpuSeconds;
        rss = std::max(rss, r.peakRssMiB);
        plainWall += p.wallSeconds;
    }
    fs::remove_all(work);
    fs::remove(plain);
    if (wall <= 0) return;
    state.counters["game_s"] = game / double(state.iterations());
    state.counters["game_s_per_wall_s"] = game / wall;
    state.counters["game_s_per_cpu_s"] = game / cpu;
    state.counters["peak_rss_MiB"] = rss;
    if (!shots) return;
    state.counters["without_shots_ms"] = 1000 * plainWall / double(state.iterations());
    state.counters["shots_x_without"] = wall / plainWall;
}

const bool registered = [] {
    for (const char* name : {"walkthrough_ja", "walkthrough_en", "walkthrough_restarts", "tutorial_walk"}) {
        fs::path script = fs::path(HALVARD_SCRIPTS) / (std::string(name) + ".script");
        if (!fs::exists(script)) continue;
        benchmark::RegisterBenchmark((std::string("BM_ScriptedRun/") + name).c_str(), BM_ScriptedRun, script)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    }
    return true;
}();

} // namespace
