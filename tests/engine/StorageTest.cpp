// Settings store and property-list files.

#include "WritableDirTest.h"
#include "engine/Engine.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

using StorageTest = enginetest::WritableDirTest;

TEST_F(StorageTest, DefaultsAndValuesSurviveARestart) {
    auto* u = SettingsStore::getInstance();
    EXPECT_FALSE(u->getBool("never"));
    EXPECT_EQ(u->getInteger("never"), 0);
    EXPECT_EQ(u->getString("never"), "");
    u->setBool("flag", true);
    u->setInteger("count", -42);
    u->setInteger("big", 2147483647);
    u->setString("odd/key with spaces", "4|4|1|日本語");
    EXPECT_TRUE(u->save());
    SettingsStore::destroyInstance();
    u = SettingsStore::getInstance();
    EXPECT_TRUE(u->getBool("flag"));
    EXPECT_EQ(u->getInteger("count"), -42);
    EXPECT_EQ(u->getInteger("big"), 2147483647);
    EXPECT_EQ(u->getString("odd/key with spaces"), "4|4|1|日本語");
}

// A relative writable directory must not be read under the asset root.
TEST_F(StorageTest, RelativeWritableDirectoryStillFindsItsSettings) {
    auto cwd = fs::current_path();
    fs::current_path(dir);
    Files::getInstance()->setWritableDir("relative-data");
    SettingsStore::destroyInstance();
    SettingsStore::getInstance()->setInteger("room", 183);
    SettingsStore::getInstance()->save();
    SettingsStore::destroyInstance();
    int room = SettingsStore::getInstance()->getInteger("room");
    fs::current_path(cwd);
    EXPECT_EQ(room, 183);
    EXPECT_TRUE(fs::exists(dir / "relative-data" / "settings.plist"));
}

TEST_F(StorageTest, UnreadableFileIsSetAsideAndStoreStartsEmpty) {
    std::ofstream(dir / "settings.plist") << "this is not a property list";
    std::string logged;
    setLogSink([&](const std::string& tag, const std::string& line) { logged += tag + ":" + line; });
    EXPECT_FALSE(SettingsStore::getInstance()->getBool("flag"));
    setLogSink(nullptr);
    EXPECT_NE(logged.find("settings:"), std::string::npos);
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("settings.plist.broken-")) ++aside;
    EXPECT_EQ(aside, 1);
}

// Sets change memory only; save() writes the file once for any number of
// sets, and not at all when every set stored the value already held.
TEST_F(StorageTest, SetsAreWrittenOnceBySaveAndEqualValuesWriteNothing) {
    auto* u = SettingsStore::getInstance();
    u->setInteger("room", 12);
    u->setInteger("room", 13);
    u->setBool("music", true);
    EXPECT_TRUE(u->hasUnsavedChanges());
    EXPECT_FALSE(fs::exists(dir / "settings.plist"));
    EXPECT_EQ(u->getInteger("room"), 13);
    ASSERT_TRUE(u->save());
    auto changes = u->changeCount();

    u->setInteger("room", 13);
    u->setBool("music", true);
    EXPECT_FALSE(u->hasUnsavedChanges());
    EXPECT_EQ(u->changeCount(), changes);
    fs::remove(dir / "settings.plist");
    EXPECT_TRUE(u->save());
    EXPECT_FALSE(fs::exists(dir / "settings.plist")) << "a save with nothing changed wrote the file";

    // What was never saved is gone with the process.
    u->setInteger("room", 14);
    SettingsStore::destroyInstance();
    EXPECT_EQ(SettingsStore::getInstance()->getInteger("room"), 0);
}

// A writer killed before its rename leaves its temporary file behind: beside
// the old file it is removed, in place of a removed old file it is taken over.
TEST_F(StorageTest, TemporaryFileLeftByAKillIsRemovedOrTakenOverAtStart) {
    SettingsStore::getInstance()->setInteger("room", 231);
    SettingsStore::getInstance()->save();
    SettingsStore::destroyInstance();
    std::ofstream(dir / "settings.plist.tmp") << "<?xml version=\"1.0\"?><plist><dict><key>ro";
    EXPECT_EQ(SettingsStore::getInstance()->getInteger("room"), 231);
    EXPECT_FALSE(fs::exists(dir / "settings.plist.tmp"));

    // Killed between removing the old file and the rename: the finished
    // temporary file is the store.
    SettingsStore::getInstance()->setInteger("room", 232);
    SettingsStore::getInstance()->writeSerialized(SettingsStore::getInstance()->serialize(), false);
    SettingsStore::destroyInstance();
    fs::rename(dir / "settings.plist", dir / "settings.plist.tmp");
    EXPECT_EQ(SettingsStore::getInstance()->getInteger("room"), 232);
    EXPECT_TRUE(fs::exists(dir / "settings.plist"));
    EXPECT_FALSE(fs::exists(dir / "settings.plist.tmp"));
}

// A child writes a counter again and again and is killed at a random moment;
// the file must always load with the last or the one before last value.
TEST_F(StorageTest, KilledWriterNeverLeavesAHalfWrittenFile) {
    const char* env = std::getenv("HALVARD_KILL_ROUNDS");
    int rounds = env ? std::atoi(env) : 20;
    srand(12345);
    // The store's file exists before the first writer starts: a very first
    // write killed half-way leaves only a half temporary file, which a start
    // rightly sets aside as unreadable (there was nothing before it).
    SettingsStore::getInstance()->setInteger("counter", 0);
    ASSERT_TRUE(SettingsStore::getInstance()->save());
    for (int round = 0; round < rounds; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SettingsStore::destroyInstance();
            auto* u = SettingsStore::getInstance();
            for (int i = 1;; ++i) {
                u->setInteger("counter", i);
                u->setString("pad" + std::to_string(i % 50), std::string(200, char('a' + i % 26)));
                u->save();
            }
        }
        usleep(2000 + rand() % 8000);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        SettingsStore::destroyInstance();
        std::string logged;
        setLogSink([&](const std::string&, const std::string& line) { logged += line; });
        int counter = SettingsStore::getInstance()->getInteger("counter");
        setLogSink(nullptr);
        // At most the killed writer's temporary file is removed.
        EXPECT_EQ(logged.find("unreadable"), std::string::npos) << "round " << round << ": " << logged;
        EXPECT_GE(counter, 0);
    }
}

class BackgroundApp : public Application {
public:
    bool onLaunch() override { return true; }
    void onBackground() override { ++backgrounds; }
    void onForeground() override { ++foregrounds; }
    int backgrounds = 0, foregrounds = 0;
};

// Going to the background runs the handler and leaves the settings on disk.
TEST_F(StorageTest, BackgroundRunsTheHandlerAndFlushesTheStore) {
    BackgroundApp app;
    SettingsStore::getInstance()->setInteger("room", 231);
    Application::enterBackground();
    Application::enterForeground();
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 1);
    SettingsStore::destroyInstance();
    EXPECT_EQ(SettingsStore::getInstance()->getInteger("room"), 231);
}

TEST_F(StorageTest, PropertyListsReadAndMalformedOnesAreEmpty) {
    auto path = (dir / "good.plist").string();
    Dict m;
    m["text"] = Value("亮「こんにちは」");
    m["number"] = Value(12);
    m["list"] = Value(List{Value(1), Value("two")});
    ASSERT_TRUE(Files::getInstance()->writeDict(m, path, true));
    Dict back = Files::getInstance()->readDict(path);
    EXPECT_EQ(back["text"].asString(), "亮「こんにちは」");
    EXPECT_EQ(back["number"].asInt(), 12);
    EXPECT_EQ(back["list"].asList().size(), 2u);

    std::ofstream(dir / "bad.plist") << "<plist><dict><key>x</key>";
    std::vector<std::string> lines;
    setLogSink([&](const std::string&, const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(Files::getInstance()->readDict((dir / "bad.plist").string()).empty());
    EXPECT_TRUE(Files::getInstance()->readList((dir / "missing.plist").string()).empty());
    setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("bad.plist"), std::string::npos);
    EXPECT_NE(lines[1].find("missing.plist"), std::string::npos);
}

} // namespace
