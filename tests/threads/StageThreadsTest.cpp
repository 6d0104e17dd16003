// The stage from foreign threads: its first creation, raced by several
// threads at once, gives one instance; calls queued from many threads all run
// once, on the main thread, at the next frame.

#include "engine/Engine.h"

#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

constexpr int kThreads = 8;

// In a fresh child process (no stage yet), kThreads threads released at
// once ask for the stage; the child exits 0 when all got the same one.
int raceFirstCreation() {
    std::atomic<bool> go{false};
    std::vector<Stage*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            while (!go.load()) std::this_thread::yield();
            seen[size_t(i)] = Stage::getInstance();
        });
    go = true;
    for (auto& t : threads) t.join();
    return std::set<Stage*>(seen.begin(), seen.end()).size() == 1 && Stage::exists() ? 0 : 1;
}

TEST(DirectorThreadsTest, FirstCreationRacedFromThreadsGivesOneDirector) {
    // Each round needs a process without a stage: fork before this one
    // ever asks for it.
    for (int round = 0; round < 40; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) _exit(raceFirstCreation());
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << ": two stages";
    }
}

TEST(DirectorThreadsTest, CallsQueuedFromManyThreadsRunOnceOnTheMainThread) {
    Stage* stage = Stage::getInstance();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> queued{0};
    int ran = 0, offMain = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&] {
            for (int k = 0; k < 200; ++k) {
                stage->runOnMainThread([&] {
                    ++ran;
                    offMain += std::this_thread::get_id() != mainThread;
                });
                ++queued;
            }
        });
    // Frames run while the threads queue; every call lands in one of them.
    while (queued.load() < kThreads * 200) stage->playFrame(1.f / 60);
    for (auto& t : threads) t.join();
    stage->playFrame(1.f / 60);
    EXPECT_EQ(ran, kThreads * 200);
    EXPECT_EQ(offMain, 0);
}

} // namespace
