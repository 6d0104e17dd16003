// A process killed (SIGKILL, as Android kills background apps) while the game
// seeds its save at a first start, while it writes the maps back on going to
// the background, or while a frame's save point commits a step of play, must
// never leave a save that is partly seeded, mixes two saves or keeps part of a
// step.
//
// The first start is killed before each of its disk operations in turn, which
// reaches every state a kill can leave. The other scenarios are killed at
// random moments; HALVARD_KILL_ROUNDS sets their number of kills (default 100,
// a few seconds in all); raise it for long runs:
//     HALVARD_KILL_ROUNDS=5000 ctest -R SaveCrash

#include "KillingVfs.h"
#include "SaveFixture.h"

#include "game/data/DataCenter.h"
#include "game/data/NewGameReset.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SavePoint.h"
#include "game/data/SeedRows.h"
#include "game/data/StoredValues.h"

#include <algorithm>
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
    // A whole first start, counting its disk operations.
    int64_t operations = 0;
    {
        removeSave();
        engine::Stage::getInstance()->reset();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            KillingVfs::install(KillingVfs::kNever);
            app_.onLaunch();
            int64_t counted = KillingVfs::operations();
            (void)!write(fds[1], &counted, sizeof counted);
            _exit(0);
        }
        close(fds[1]);
        ASSERT_EQ(read(fds[0], &operations, sizeof operations), ssize_t(sizeof operations));
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_GT(operations, 0);
    }
    for (int64_t at = 0; at < operations; ++at) {
        removeSave();
        engine::Stage::getInstance()->reset();
        pid_t pid = fork();
        if (pid == 0) {
            KillingVfs::install(at);
            app_.onLaunch();
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the first start ended before disk operation " << at;

        int roomRows = rows("room"), itemRows = rows("item");
        ASSERT_TRUE(roomRows == -1 || roomRows == 0 || roomRows == 54)
            << "killed before operation " << at << ": " << roomRows;
        ASSERT_TRUE(itemRows == -1 || itemRows == 0 || itemRows == 39)
            << "killed before operation " << at << ": " << itemRows;
        // The next start completes the save.
        launch();
        ASSERT_EQ(rooms().size(), 54u) << "killed before operation " << at;
        ASSERT_EQ(items().size(), 39u) << "killed before operation " << at;
    }
}

// A save's generation g, written only as values the records may hold: item
// number k (in id order) is taken and used when bit k of g is set, and each
// room that shows its status holds g modulo its number of pictures.
struct Generation {
    static void write(long long g) {
        int bit = 0;
        for (const ItemSeed& seed : itemSeedRows()) {
            GameMainItem* item = GameApplication::getItemMapInstance()->at(std::to_string(seed.itemID));
            const int set = int((g >> bit++) & 1);
            item->setIsUsed(set);
            item->setIsEnable(set);
            item->setScrollIndex(0);
        }
        for (auto& [key, room] : *GameApplication::getRoomMapInstance())
            room->setStatus(int(g % (StoredValues::highestRoomStatus(room->getRoomID()) + 1)));
    }
};

TEST_F(SaveCrashTest, KilledBackgroundSaveLeavesOneWholeSave) {
    SCOPED_TRACE("random seed " + std::to_string(seed_));
    launch();
    auto oneSave = timeOf([] { SavePoint::save(SavePoint::Mode::background); });
    long long generation = 0;
    for (int round = 0; round < killRounds(); ++round) {
        // Each save of the child writes a new generation into every field.
        const long long base = (round + 1) * 100000LL;
        runAndKill(
            [&](int ready) {
                app_.onLaunch();
                signalReady(ready);
                for (long long g = base + 1;; ++g) {
                    Generation::write(g);
                    app_.onBackground();
                }
            },
            oneSave * 8);

        ASSERT_EQ(rows("room"), 54) << "round " << round;
        ASSERT_EQ(rows("item"), 39) << "round " << round;
        long long saved = 0;
        int bit = 0;
        for (const ItemSeed& seed : itemSeedRows()) {
            auto row = query("select isUsed, isEnable, scrollIndex from item where itemID = " +
                             std::to_string(seed.itemID));
            ASSERT_EQ(row.size(), 1u);
            ASSERT_EQ(row[0][0], row[0][1]) << "round " << round << ": item " << seed.itemID << " half saved";
            ASSERT_EQ(row[0][2], "0");
            saved |= (long long)(std::stoi(row[0][0])) << bit++;
        }
        for (auto& row : query("select roomID, status from room")) {
            const int id = std::stoi(row[0]);
            ASSERT_EQ(std::stoi(row[1]), saved % (StoredValues::highestRoomStatus(id) + 1))
                << "round " << round << ": room " << id << " from another save than the items";
        }
        ASSERT_GE(saved, generation) << "round " << round << ": an older save came back";
        generation = saved;
    }
}

// The consistency rule, one row per kind of step that changes records and
// flags together: a process killed at a random point inside the frame's save
// keeps all of the step or none of it, and one killed after the frame keeps
// all of it. Each row sets the step's "before" state, then the child process
// plays the step and saves; the next start must see one of the two states.
struct Probe {
    const char* what;
    std::function<int()> read;
    int before, after;
};
struct ConsistencyStep {
    const char* name;
    std::function<void()> prepare; // the state before the step
    std::function<void()> play;    // the step, as the game's code changes it
    std::vector<Probe> probes;
};

int room(const char* id) {
    return GameApplication::getRoomMapInstance()->at(id)->getStatus();
}
GameMainItem* item(const char* id) {
    return GameApplication::getItemMapInstance()->at(id);
}
void setItem(const char* id, int used, int enable, int index) {
    item(id)->setIsUsed(used);
    item(id)->setIsEnable(enable);
    item(id)->setScrollIndex(index);
}
Probe itemProbe(const char* what, const char* id, int (GameMainItem::*field)(), int before, int after) {
    return {what, [id, field] { return (item(id)->*field)(); }, before, after};
}
Probe flagProbe(const char* what, Flag flag, int before, int after) {
    return {what,
            [flag] {
                return ProgressFlags::info(flag).type == FlagType::boolean ? int(ProgressFlags::getBool(flag))
                                                                           : ProgressFlags::getInt(flag);
            },
            before, after};
}
Probe memoProbe(int index, int before, int after) {
    return {"memo",
            [index] {
                return DataCenter::getInstance()
                    ->getValueVectorByKey(ProgressFlags::key(Flag::notelist))[size_t(index)]
                    .asInt();
            },
            before, after};
}

const std::string kMemos = "4|4|4|4|4|4|4|4|4|4";

const std::vector<ConsistencyStep>& consistencySteps() {
    static const std::vector<ConsistencyStep> steps = {
        {"pickUp",
         [] {
             setItem("40", 0, 0, 0);
             GameApplication::getRoomMapInstance()->at("263")->setStatus(0);
             ProgressFlags::setInt(Flag::hasTouchedItemKey, 0);
         },
         [] {
             item("40")->setIsEnable(1);
             item("40")->setScrollIndex(3);
             GameApplication::getRoomMapInstance()->at("263")->setStatus(1);
             ProgressFlags::setInt(Flag::hasTouchedItemKey, 2);
         },
         {itemProbe("board taken", "40", &GameMainItem::getIsEnable, 0, 1),
          itemProbe("board slot", "40", &GameMainItem::getScrollIndex, 0, 3),
          {"room picture", [] { return room("263"); }, 0, 1},
          flagProbe("selected slot", Flag::hasTouchedItemKey, 0, 2)}},
        {"useTicket",
         [] {
             setItem("41", 0, 1, 1);
             ProgressFlags::setBool(Flag::isOnHelpStory, true);
         },
         [] {
             item("41")->setIsUsed(1);
             item("41")->setScrollIndex(0);
             ProgressFlags::setBool(Flag::isOnHelpStory, false);
         },
         {itemProbe("ticket used", "41", &GameMainItem::getIsUsed, 0, 1),
          itemProbe("ticket slot", "41", &GameMainItem::getScrollIndex, 1, 0),
          flagProbe("tutorial", Flag::isOnHelpStory, 1, 0)}},
        {"combineInCloseUp",
         [] {
             setItem("29", 0, 1, 1);
             setItem("26", 0, 1, 2);
             setItem("30", 0, 0, 0);
         },
         [] {
             setItem("29", 1, 1, 0);
             setItem("26", 1, 1, 0);
             setItem("30", 0, 1, 1);
         },
         {itemProbe("light used", "29", &GameMainItem::getIsUsed, 0, 1),
          itemProbe("battery used", "26", &GameMainItem::getIsUsed, 0, 1),
          itemProbe("lit light", "30", &GameMainItem::getIsEnable, 0, 1),
          itemProbe("lit light slot", "30", &GameMainItem::getScrollIndex, 0, 1)}},
        {"viewRule",
         [] {
             GameApplication::getRoomMapInstance()->at("252")->setStatus(0);
             setItem("7", 0, 0, 0);
             ProgressFlags::setInt(Flag::keyHintStatus, 4);
             DataCenter::getInstance()->setValueVectorForKey(DataCenter::split(kMemos),
                                                             ProgressFlags::key(Flag::notelist));
         },
         [] {
             GameApplication::getRoomMapInstance()->at("252")->setStatus(1);
             setItem("7", 0, 1, 4);
             ProgressFlags::setInt(Flag::keyHintStatus, 5);
             auto memos = DataCenter::split(kMemos);
             memos[6] = engine::Value(1);
             DataCenter::getInstance()->setValueVectorForKey(memos, ProgressFlags::key(Flag::notelist));
         },
         {{"view's room", [] { return room("252"); }, 0, 1},
          itemProbe("drink ticket", "7", &GameMainItem::getIsEnable, 0, 1),
          flagProbe("hint chapter", Flag::keyHintStatus, 4, 5),
          memoProbe(6, 4, 1)}},
        {"miniGameMedal",
         [] {
             setItem("8", 0, 0, 0);
             ProgressFlags::setBool(Flag::minigame03, false);
             ProgressFlags::setInt(Flag::lockStatus2, 1);
         },
         [] {
             ProgressFlags::setBool(Flag::minigame03, true);
             setItem("8", 0, 1, 5);
             ProgressFlags::setInt(Flag::lockStatus2, 0);
         },
         {flagProbe("puzzle 3", Flag::minigame03, 0, 1),
          itemProbe("medal", "8", &GameMainItem::getIsEnable, 0, 1),
          flagProbe("floor 2 lock", Flag::lockStatus2, 1, 0)}},
        {"endCodeGivesItem",
         [] {
             setItem("14", 0, 0, 0);
             ProgressFlags::setInt(Flag::keyHintStatus, 3);
         },
         [] {
             setItem("14", 0, 1, 6);
             ProgressFlags::setInt(Flag::keyHintStatus, 4);
         },
         {itemProbe("iced coffee", "14", &GameMainItem::getIsEnable, 0, 1),
          flagProbe("hint chapter", Flag::keyHintStatus, 3, 4)}},
        {"resetAtDialogue21",
         [] {
             GameApplication::getRoomMapInstance()->at("263")->setStatus(2);
             setItem("41", 1, 1, 0);
             ProgressFlags::setBool(Flag::gameDataIsSave, true);
             ProgressFlags::setInt(Flag::currentRoomId, 243);
         },
         [] { resetSavedGame(NewGameCaller::endOfDialogue21); },
         {{"room picture", [] { return room("263"); }, 2, 0},
          itemProbe("ticket used", "41", &GameMainItem::getIsUsed, 1, 0),
          flagProbe("saved game", Flag::gameDataIsSave, 1, 0),
          flagProbe("room", Flag::currentRoomId, 243, 12)}},
    };
    return steps;
}

void PrintTo(const ConsistencyStep& step, std::ostream* out) {
    *out << step.name;
}

class SaveConsistencyTest : public SaveCrashTest, public ::testing::WithParamInterface<ConsistencyStep> {
protected:
    // -1 none of the step, 1 all of it, 0 a mixture (reported).
    int outcome(std::string& found) const {
        int befores = 0, afters = 0;
        for (const Probe& p : GetParam().probes) {
            int v = p.read();
            befores += v == p.before;
            afters += v == p.after;
            found += std::string(p.what) + "=" + std::to_string(v) + " ";
        }
        int n = int(GetParam().probes.size());
        return befores == n ? -1 : afters == n ? 1 : 0;
    }
    void prepare() {
        GetParam().prepare();
        ASSERT_TRUE(SavePoint::save());
    }
};

TEST_P(SaveConsistencyTest, AKillKeepsAllOfTheStepOrNoneAndAfterTheFrameAll) {
    SCOPED_TRACE("random seed " + std::to_string(seed_));
    launch();
    prepare();
    auto oneStep = timeOf([] {
        GetParam().play();
        SavePoint::save();
    });
    restart();
    prepare();
    const int rounds = std::max(10, killRounds() / 4);
    int none = 0, all = 0;
    for (int round = 0; round < rounds; ++round) {
        const bool afterTheFrame = round % 5 == 4;
        runAndKill(
            [&](int ready) {
                engine::SettingsStore::destroyInstance();
                app_.onLaunch();
                if (!afterTheFrame) signalReady(ready);
                GetParam().play();
                SavePoint::save();
                if (afterTheFrame) signalReady(ready);
                for (;;) pause();
            },
            afterTheFrame ? std::chrono::microseconds(0) : oneStep * 3 / 2);
        restart();
        std::string found;
        int kept = outcome(found);
        ASSERT_NE(kept, 0) << "round " << round << ": part of the step survived: " << found;
        if (afterTheFrame) {
            ASSERT_EQ(kept, 1) << "round " << round << ": a saved step was lost: " << found;
        }
        (kept == 1 ? all : none)++;
        prepare();
    }
    RecordProperty("kept_none", none);
    RecordProperty("kept_all", all);
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveConsistencyTest, ::testing::ValuesIn(consistencySteps()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
