// Start-up of the headless game as whole processes, each iteration running,
// in turn: an empty script (the process starts, its libraries load, the script
// is refused and it exits), the title's first frame, and the first room of a
// continued game (a saved game in the data directory, resumed from the start
// panel), each also with that frame drawn. Reported as milliseconds of wall
// time and as ratios against the empty start of the same iterations. Run on
// one core:
//     taskset -c 0 build/bench/halvard_bench --benchmark_filter=StartUp

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The exit status of the game on the script, or -1 when it could not run;
// its wall time in seconds in `wall`.
int play(const fs::path& script, const fs::path& data, const fs::path& shots, double& wall) {
    std::vector<std::string> args = {HALVARD_EXECUTABLE, "--headless",  "--script", script.string(),
                                     "--data",           data.string(), "--assets", HALVARD_ASSETS,
                                     "--shots",          shots.string()};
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

const char* const kResume =
    "launch\ntap 320 700\nwait 0.02\nbutton 12\nwait 0.02\nexpect scene main\nexpect room 243\n";

// The starts measured, the empty one first. Headless frames draw nothing;
// the "drawn" rows end with a shot, which draws the frame (and writes it).
struct Start {
    const char* name;
    std::string script;
    bool savedGame;
    int status;
};
const Start kStarts[] = {
    // Refused (status 2) after the whole start of the process.
    {"empty", "# no commands\n", false, 2},
    {"title", "launch\nexpect scene title\n", false, 0},
    {"title_drawn", "launch\nexpect scene title\nshot title\n", false, 0},
    {"continued", kResume, true, 0},
    {"continued_drawn", std::string(kResume) + "shot room\n", true, 0},
};

void BM_StartUp(benchmark::State& state) {
    const fs::path work = fs::temp_directory_path() / ("halvard-startup-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path saved = work / "saved", data = work / "data", shots = work / "shots";
    std::ofstream(work / "save.script")
        << "launch\nset flag isOnHelpStory false\nset flag gameDataIsSave true\n"
           "set flag saveRoomKeyGameEnd 243\n";
    double wall = 0;
    if (play(work / "save.script", saved, shots, wall) != 0)
        state.SkipWithError("the saved game could not be made");
    std::vector<fs::path> scripts;
    for (const Start& start : kStarts) {
        scripts.push_back(work / (std::string(start.name) + ".script"));
        std::ofstream(scripts.back()) << start.script;
    }
    std::vector<double> total(std::size(kStarts), 0.0);
    for (auto _ : state) {
        double iteration = 0;
        for (size_t i = 0; i < std::size(kStarts); ++i) {
            fs::remove_all(data);
            fs::remove_all(shots);
            if (kStarts[i].savedGame) fs::copy(saved, data, fs::copy_options::recursive);
            if (play(scripts[i], data, shots, wall) != kStarts[i].status) {
                state.SkipWithError((std::string("the start '") + kStarts[i].name + "' failed").c_str());
                break;
            }
            total[i] += wall;
            iteration += wall;
        }
        state.SetIterationTime(iteration);
    }
    fs::remove_all(work);
    if (total[0] <= 0) return;
    double n = double(state.iterations());
    for (size_t i = 0; i < std::size(kStarts); ++i) {
        state.counters[std::string(kStarts[i].name) + "_ms"] = 1000 * total[i] / n;
        if (i > 0) state.counters[std::string(kStarts[i].name) + "_x_empty"] = total[i] / total[0];
    }
}

BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
