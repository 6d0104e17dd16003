// Whole scripted runs of the headless game, each as its own process on a fresh
// data directory: game seconds played per wall second and per CPU second, and
// the process's peak resident memory. Run on one core:
//     taskset -c 0 build/bench/halvard_bench --benchmark_filter=ScriptedRun
// The walkthroughs are measured once they exist; the tutorial's walk is the
// long scripted run that is always there.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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
    std::vector<std::string> args = {
        HALVARD_EXECUTABLE, "--headless",   "--script", script.string(),           "--data",   data,
        "--assets",         HALVARD_ASSETS, "--shots",  (work / "shots").string(), "--frames", frames};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    result.peakRssMiB = double(usage.ru_maxrss) / 1024;
    long total = 0, n = 0;
    for (std::ifstream in(frames); in >> n;) total += n;
    result.gameSeconds = double(total) / 60;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && total > 0;
    return result;
}

void BM_ScriptedRun(benchmark::State& state, const fs::path& script) {
    const fs::path work = fs::temp_directory_path() / ("halvard-bench-" + std::to_string(::getpid()));
    double game = 0, wall = 0, cpu = 0, rss = 0;
    for (auto _ : state) {
        RunResult r = playScript(script, work);
        if (!r.ok) {
            state.SkipWithError("the scripted run failed");
            break;
        }
        state.SetIterationTime(r.wallSeconds);
        game += r.gameSeconds;
        wall += r.wallSeconds;
        cpu += r.cpuSeconds;
        rss = std::max(rss, r.peakRssMiB);
    }
    fs::remove_all(work);
    if (wall <= 0) return;
    state.counters["game_s"] = game / double(state.iterations());
    state.counters["game_s_per_wall_s"] = game / wall;
    state.counters["game_s_per_cpu_s"] = game / cpu;
    state.counters["peak_rss_MiB"] = rss;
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
