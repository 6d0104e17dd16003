// Start-up of the headless game as whole processes, each iteration running,
// in turn: an empty script (the process starts, its libraries load, the script
// is refused and it exits), the title's first frame, and the first room of a
// continued game (a saved game in the data directory, resumed from the start
// panel). Reported as milliseconds of wall time and as ratios against the
// empty start of the same iterations. Run on one core:
//     taskset -c 0 build/bench/halvard_bench --benchmark_filter=StartUp

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The exit status of the game on the script, or -1 when it could not run;
// its wall time in seconds in `wall`.
int play(const fs::path& script, const fs::path& data, double& wall) {
    std::vector<std::string> args = {HALVARD_EXECUTABLE, "--headless",  "--script", script.string(),
                                     "--data",           data.string(), "--assets", HALVARD_ASSETS};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path writeScript(const fs::path& dir, const char* name, const char* text) {
    fs::path path = dir / name;
    std::ofstream(path) << text;
    return path;
}

void BM_StartUp(benchmark::State& state) {
    const fs::path work = fs::temp_directory_path() / ("halvard-startup-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path empty = writeScript(work, "empty.script", "# no commands\n");
    const fs::path title = writeScript(work, "title.script", "launch\nexpect scene title\n");
    const fs::path save = writeScript(work, "save.script",
                                      "launch\nset flag isOnHelpStory false\nset flag gameDataIsSave true\n"
                                      "set flag saveRoomKeyGameEnd 243\n");
    const fs::path resume = writeScript(work, "continue.script",
                                        "launch\ntap 320 700\nwait 0.02\nbutton 12\nwait 0.02\n"
                                        "expect scene main\nexpect room 243\n");
    const fs::path saved = work / "saved", data = work / "data";
    double wall = 0, emptyWall = 0, titleWall = 0, resumeWall = 0;
    if (play(save, saved, wall) != 0) state.SkipWithError("the saved game could not be made");
    for (auto _ : state) {
        fs::remove_all(data);
        fs::copy(saved, data, fs::copy_options::recursive);
        double e = 0, t = 0, r = 0;
        // The empty script is refused (status 2) after the whole start.
        bool ok = play(empty, work / "empty-data", e) == 2 && play(title, work / "title-data", t) == 0 &&
                  play(resume, data, r) == 0;
        fs::remove_all(work / "title-data");
        if (!ok) {
            state.SkipWithError("a start-up run failed");
            break;
        }
        state.SetIterationTime(e + t + r);
        emptyWall += e;
        titleWall += t;
        resumeWall += r;
    }
    fs::remove_all(work);
    if (emptyWall <= 0) return;
    double n = double(state.iterations());
    state.counters["empty_ms"] = 1000 * emptyWall / n;
    state.counters["title_ms"] = 1000 * titleWall / n;
    state.counters["continued_ms"] = 1000 * resumeWall / n;
    state.counters["title_x_empty"] = titleWall / emptyWall;
    state.counters["continued_x_empty"] = resumeWall / emptyWall;
}

BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
