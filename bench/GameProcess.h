#pragma once
// The headless game run as a child process by the whole-process benchmarks.

#include <string>
#include <sys/resource.h>
#include <vector>

struct GameProcess {
    // Exit status, or -1 when the process could not start or did not exit.
    int status = -1;
    double wallSeconds = 0;
    // The child's resource use (CPU time, peak resident memory).
    rusage usage{};
};

// Runs `build/halvard --headless --assets ASSETS` followed by `args`, its
// standard output and error thrown away, and waits for it.
GameProcess runGameProcess(const std::vector<std::string>& args);
