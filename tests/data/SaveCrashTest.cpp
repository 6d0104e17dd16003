// A process killed (SIGKILL, as Android kills background apps) at a random
// point while the game seeds its save at a first start, or while it writes the
// maps back on going to the background, must never leave a save that is
// partly seeded or mixes two saves.
//
// HALVARD_KILL_ROUNDS sets the number of kills per scenario (default 100, a
// few seconds in all); raise it for long runs:
//     HALVARD_KILL_ROUNDS=5000 ctest -R SaveCrash

#include "SaveFixture.h"

#include "game/data/SaveDatabase.h"
#include "game/data/SavePoint.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

int killRounds() {
    const char* text = std::getenv("HALVARD_KILL_ROUNDS");
    int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : 100;
}

class SaveCrashTest : public SaveFixture {
protected:
    // A killed process leaves the page cache intact, so a memory-backed
    // directory shows the same outcomes and spares the disk syncs.
    std::filesystem::path baseDirectory() const override {
        std::error_code ec;
        return std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : SaveFixture::baseDirectory();
    }

    void SetUp() override {
        SaveFixture::SetUp();
        seed_ = std::random_device()();
        random_.seed(seed_);
    }

    // Runs body in a child process, waits until it reports ready (a byte on
    // the pipe), lets it work for a random time below maxDelay and kills it.
    // Returns whether the kill hit the child while it was still working.
    bool runAndKill(const std::function<void(int readyFd)>& body, std::chrono::microseconds maxDelay) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            body(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        char ready;
        bool gotReady = read(fds[0], &ready, 1) == 1;
        close(fds[0]);
        if (gotReady) {
            std::uniform_int_distribution<long> delay(0, maxDelay.count());
            auto until = Clock::now() + std::chrono::microseconds(delay(random_));
            while (Clock::now() < until) {
            }
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFSIGNALED(status);
    }

    static void signalReady(int fd) {
        char ready = 1;
        (void)!write(fd, &ready, 1);
    }

    // Number of rows, -1 when the table does not exist.
    int rows(const char* table) const {
        auto result = query(std::string("select count(*) from ") + table);
        return result.empty() ? -1 : std::stoi(result[0][0]);
    }

    std::vector<std::string> distinct(const char* column, const char* table) const {
        std::vector<std::string> values;
        for (auto& row : query(std::string("select distinct ") + column + " from " + table))
            values.push_back(row[0]);
        return values;
    }

    template <class Fn> static std::chrono::microseconds timeOf(Fn fn) {
        auto start = Clock::now();
        fn();
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    }

    void removeSave() {
        for (const char* suffix : {"", "-journal"}) std::filesystem::remove(dbPath() + suffix);
    }

    unsigned seed_ = 0;
    std::mt19937 random_;
};

TEST_F(SaveCrashTest, KilledFirstStartLeavesNoPartlySeededTable) {
    SCOPED_TRACE("random seed " + std::to_string(seed_));
    // The window to kill in: a whole first start, with room to spare.
    auto firstStart = timeOf([&] { launch(); });
    int killedWhileWorking = 0;
    for (int round = 0; round < killRounds(); ++round) {
        removeSave();
        engine::Director::getInstance()->reset();
        killedWhileWorking += runAndKill(
            [&](int ready) {
                signalReady(ready);
                app_.applicationDidFinishLaunching();
            },
            firstStart * 3 / 2);

        int roomRows = rows("room"), itemRows = rows("item");
        ASSERT_TRUE(roomRows == -1 || roomRows == 0 || roomRows == 54)
            << "round " << round << ": " << roomRows;
        ASSERT_TRUE(itemRows == -1 || itemRows == 0 || itemRows == 39)
            << "round " << round << ": " << itemRows;
        // The next start completes the save.
        launch();
        ASSERT_EQ(rooms().size(), 54u) << "round " << round;
        ASSERT_EQ(items().size(), 39u) << "round " << round;
    }
    EXPECT_GT(killedWhileWorking, 0);
}

TEST_F(SaveCrashTest, KilledBackgroundSaveLeavesOneWholeSave) {
    SCOPED_TRACE("random seed " + std::to_string(seed_));
    launch();
    auto oneSave = timeOf([] { SavePoint::save(SavePoint::Mode::background); });
    int generation = 0;
    for (int round = 0; round < killRounds(); ++round) {
        // Each save of the child writes a new generation into every field.
        const int base = (round + 1) * 100000;
        runAndKill(
            [&](int ready) {
                app_.applicationDidFinishLaunching();
                signalReady(ready);
                for (int g = base + 1;; ++g) {
                    for (auto& [key, room] : rooms()) room->setStatus(g);
                    for (auto& [key, item] : items()) {
                        item->setIsUsed(g % 2);
                        item->setIsEnable(g % 2);
                        item->setScrollIndex(g);
                    }
                    app_.applicationDidEnterBackground();
                }
            },
            oneSave * 8);

        ASSERT_EQ(rows("room"), 54) << "round " << round;
        ASSERT_EQ(rows("item"), 39) << "round " << round;
        auto statuses = distinct("status", "room");
        auto indices = distinct("scrollIndex", "item");
        auto used = distinct("isUsed || isEnable", "item");
        ASSERT_EQ(statuses.size(), 1u) << "round " << round << ": rooms from more than one save";
        ASSERT_EQ(indices, statuses) << "round " << round << ": items and rooms from different saves";
        int saved = std::stoi(statuses[0]);
        ASSERT_EQ(used, std::vector<std::string>{std::to_string(saved % 2) + std::to_string(saved % 2)});
        ASSERT_GE(saved, generation) << "round " << round << ": an older save came back";
        generation = saved;
    }
}

} // namespace
