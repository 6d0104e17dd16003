// Start-up of the headless game as whole processes, each iteration running,
// in turn: an empty script (the process starts, its libraries load, the script
// is refused and it exits), the title's first frame on a first start and on
// a returning player's (a saved game there), and the first room of a
// continued game (a saved game in the data directory, resumed from the start
// panel), each also with that frame drawn. Reported as milliseconds of wall
// time and as ratios against the empty start of the same iterations, with
// the shared objects each start has mapped when it ends (`NAME_objects`; a
// drawn frame loads the window module, which draws the shots). Run on one
// core:
//     taskset -c 0 build/bench/halvard_bench --benchmark_filter=StartUp

#include "GameProcess.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The exit status of the game on the script; its wall time in seconds in
// `wall`, the shared objects it had mapped at its end in `objects`.
int play(const fs::path& script, const fs::path& data, const fs::path& shots, double& wall, int& objects) {
    const fs::path maps = data.parent_path() / "maps.txt";
    fs::remove(maps);
    GameProcess run = runGameProcess({"--script", script.string(), "--data", data.string(), "--shots",
                                      shots.string(), "--maps", maps.string()});
    wall = run.wallSeconds;
    objects = -1;
    std::ifstream(maps) >> objects;
    return run.status;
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
    // The first start of all creates and seeds the save database first.
    {"title", "launch\nexpect scene title\n", false, 0},
    // A later start: the database is there and is only read.
    {"title_returning", "launch\nexpect scene title\n", true, 0},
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
    int objects = 0;
    if (play(work / "save.script", saved, shots, wall, objects) != 0)
        state.SkipWithError("the saved game could not be made");
    std::vector<fs::path> scripts;
    for (const Start& start : kStarts) {
        scripts.push_back(work / (std::string(start.name) + ".script"));
        std::ofstream(scripts.back()) << start.script;
    }
    std::vector<double> total(std::size(kStarts), 0.0);
    std::vector<int> mapped(std::size(kStarts), 0);
    for (auto _ : state) {
        double iteration = 0;
        for (size_t i = 0; i < std::size(kStarts); ++i) {
            fs::remove_all(data);
            fs::remove_all(shots);
            if (kStarts[i].savedGame) fs::copy(saved, data, fs::copy_options::recursive);
            if (play(scripts[i], data, shots, wall, mapped[i]) != kStarts[i].status) {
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
        state.counters[std::string(kStarts[i].name) + "_objects"] = mapped[i];
        if (i > 0) state.counters[std::string(kStarts[i].name) + "_x_empty"] = total[i] / total[0];
    }
}

BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
