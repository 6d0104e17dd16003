// The end-of-frame save point on real files: what a frame changed reaches the
// save database at its end and nothing earlier (the settings as the copy kept
// there; the settings file is replaced only on going to the background), an
// unchanged frame touches no file, the copy is applied at the next start, a
// failed write is logged once and written again later, and a save database
// created anew while the settings say a game is saved offers no continue.

#include "SaveFixture.h"

#include "game/app/NativeInterface.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SavePoint.h"
#include "game/data/WordMap.h"
#include "hosts/RecordingHostBridge.h"

#include <fstream>
#include <sys/stat.h>

namespace {

using Table = std::vector<std::vector<std::string>>;

class SavePointTest : public SaveFixture {
protected:
    static void frame() { engine::Stage::getInstance()->playFrame(1.f / 60); }
    static engine::SettingsStore& store() { return *engine::SettingsStore::getInstance(); }

    std::string settingsPath() const { return (dir_ / "settings.plist").string(); }
    std::string fileBytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    ino_t settingsInode() const {
        struct stat st {};
        return ::stat(settingsPath().c_str(), &st) == 0 ? st.st_ino : 0;
    }
    std::vector<std::string> saveLog;
    void recordSaveLog() {
        engine::setLogSink([this](const std::string& tag, const std::string& line) {
            if (tag == "save" || tag == "settings") saveLog.push_back(line);
        });
    }
};

TEST_F(SavePointTest, AFrameCommitsItsChangesAtItsEndAndAKillBeforeLosesThemAll) {
    launch();
    frame();
    rooms().at("261")->setStatus(2);
    items().at("41")->setIsEnable(1);
    items().at("41")->setScrollIndex(1);
    ProgressFlags::setInt(Flag::keyHintStatus, 4);
    // Memory is the truth at once; the files wait for the frame's end.
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 4);
    EXPECT_EQ(query("select status from room where roomID = 261"), (Table{{"0"}}));

    restart(); // a kill before the frame ended
    EXPECT_EQ(rooms().at("261")->getStatus(), 0);
    EXPECT_EQ(items().at("41")->getIsEnable(), 0);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 0);

    rooms().at("261")->setStatus(2);
    items().at("41")->setIsEnable(1);
    ProgressFlags::setInt(Flag::keyHintStatus, 4);
    frame();
    restart();
    EXPECT_EQ(rooms().at("261")->getStatus(), 2);
    EXPECT_EQ(items().at("41")->getIsEnable(), 1);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 4);
}

TEST_F(SavePointTest, UnchangedFramesAndValuesSetToWhatIsHeldTouchNoFile) {
    launch();
    ProgressFlags::setInt(Flag::keyHintStatus, 2);
    frame();
    const std::string db = fileBytes(dbPath());
    const ino_t settings = settingsInode();

    for (int i = 0; i < 5; ++i) frame();
    rooms().at("111")->setStatus(rooms().at("111")->getStatus());
    items().at("7")->setIsUsed(0);
    ProgressFlags::setInt(Flag::keyHintStatus, 2);
    frame();
    EXPECT_EQ(fileBytes(dbPath()), db);
    EXPECT_EQ(settingsInode(), settings) << "the settings file was replaced";

    // Sets reach the database's copy in their frame; the settings file is
    // replaced once, on going to the background.
    ProgressFlags::setInt(Flag::keyHintStatus, 3);
    ProgressFlags::setBool(Flag::minigame02, true);
    frame();
    EXPECT_NE(fileBytes(dbPath()), db);
    EXPECT_EQ(settingsInode(), settings) << "a frame replaced the settings file";
    SavePoint::save(SavePoint::Mode::background);
    const ino_t once = settingsInode();
    EXPECT_NE(once, settings);
    EXPECT_NE(once, 0u);
    frame();
    SavePoint::save(SavePoint::Mode::background);
    EXPECT_EQ(settingsInode(), once) << "nothing new: the file stays";
}

// A frame that changed something renames no file; going to the background
// replaces the settings file once.
TEST_F(SavePointTest, ChangedFramesRenameNothingAndGoingToTheBackgroundOneFile) {
    launch();
    frame();
    const uint64_t before = engine::fileReplacements();
    for (int i = 0; i < 100; ++i) {
        ProgressFlags::setInt(Flag::keyHintStatus, i % 7);
        rooms().at("261")->setStatus(i % 2);
        frame();
    }
    EXPECT_EQ(engine::fileReplacements() - before, 0u);
    SavePoint::save(SavePoint::Mode::background);
    EXPECT_EQ(engine::fileReplacements() - before, 1u);
}

// A kill after frames that saved settings: the settings file is behind (as
// the last time the game went to the background) and the copy committed with
// the records completes it at the next start, before anything reads it.
TEST_F(SavePointTest, ASettingsCopyLeftByAKillIsAppliedBeforeAnythingReadsTheSettings) {
    launch();
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    ProgressFlags::setInt(Flag::keyHintStatus, 1);
    SavePoint::save(SavePoint::Mode::background);
    const std::string before = fileBytes(settingsPath());
    ASSERT_FALSE(before.empty());
    ProgressFlags::setInt(Flag::keyHintStatus, 5);
    items().at("8")->setIsUsed(1);
    frame();
    EXPECT_EQ(fileBytes(settingsPath()), before) << "the frame left the file behind";
    ASSERT_EQ(query("select count(*) from pending_settings"), (Table{{"1"}}));

    recordSaveLog();
    restart();
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 5);
    EXPECT_EQ(items().at("8")->getIsUsed(), 1);
    EXPECT_TRUE(saveLog.empty()) << ::testing::PrintToString(saveLog);
    // Kept: the settings' second store.
    EXPECT_EQ(query("select count(*) from pending_settings"), (Table{{"1"}}));
    engine::SettingsStore::destroyInstance();
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 5) << "the file itself was not completed";

    // An ordinary start finds the copy equal to the file and says nothing.
    ProgressFlags::setInt(Flag::keyHintStatus, 6);
    frame();
    saveLog.clear();
    restart();
    EXPECT_TRUE(saveLog.empty());
}

TEST_F(SavePointTest, AFailedWriteIsLoggedOnceKeepsMemoryAndIsWrittenAtTheNextSave) {
    launch();
    frame();
    query("CREATE TRIGGER full BEFORE UPDATE ON room BEGIN SELECT RAISE(ABORT, 'database or disk is full'); "
          "END");
    recordSaveLog();
    rooms().at("252")->setStatus(1);
    ProgressFlags::setBool(Flag::isTvPoserLineOn, true);
    frame();
    frame();
    rooms().at("253")->setStatus(1);
    frame();
    EXPECT_EQ(saveLog.size(), 1u);
    // Neither store went ahead of the other, and memory kept both changes.
    EXPECT_EQ(query("select status from room where roomID in (252, 253)"), (Table{{"0"}, {"0"}}));
    engine::SettingsStore::destroyInstance();
    EXPECT_FALSE(ProgressFlags::getBool(Flag::isTvPoserLineOn));
    ProgressFlags::setBool(Flag::isTvPoserLineOn, true);

    query("DROP TRIGGER full");
    items().at("1")->setIsEnable(1);
    frame();
    EXPECT_EQ(query("select status from room where roomID in (252, 253) order by roomID"),
              (Table{{"1"}, {"1"}}));
    restart();
    EXPECT_TRUE(ProgressFlags::getBool(Flag::isTvPoserLineOn));
    EXPECT_EQ(items().at("1")->getIsEnable(), 1);
}

TEST_F(SavePointTest, APlayerIsToldOnceWhenSavingStopsWorkingAndAgainAfterItWorkedInBetween) {
    hosts::RecordingHostBridge host;
    NativeInterface::setHostBridge(&host);
    std::vector<std::string> warnings;
    engine::setLogSink([&](const std::string& tag, const std::string& line) {
        if (tag == "save") warnings.push_back(line);
    });
    launch();
    frame();
    const char* full =
        "CREATE TRIGGER full BEFORE UPDATE ON room BEGIN SELECT RAISE(ABORT, 'database or disk "
        "is full'); END";
    query(full);
    for (int room : {252, 253, 111}) {
        rooms().at(std::to_string(room))->setStatus(1);
        frame();
        frame();
    }
    ASSERT_EQ(host.callsNamed("saveFailed").size(), 1u);
    const std::string notice = host.callsNamed("saveFailed")[0].args[0];
    EXPECT_EQ(notice, wordText("saveFailedNotice"));
    EXPECT_NE(notice.front(), '[') << "a text of the table";
    EXPECT_EQ(warnings.size(), 1u);

    // Saving works again at the next save point, then fails anew: told again.
    query("DROP TRIGGER full");
    rooms().at("112")->setStatus(1);
    frame();
    EXPECT_EQ(query("select status from room where roomID = 253"), (Table{{"1"}}));
    query(full);
    rooms().at("113")->setStatus(1);
    frame();
    EXPECT_EQ(host.callsNamed("saveFailed").size(), 2u);
    EXPECT_EQ(warnings.size(), 2u);
    NativeInterface::setHostBridge(nullptr);
}

TEST_F(SavePointTest, ASaveDatabaseCreatedAnewEndsTheSavedGameWithOneLogLine) {
    launch();
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, 243);
    SavePoint::save(SavePoint::Mode::background);
    std::filesystem::remove(dbPath());

    recordSaveLog();
    restart();
    EXPECT_FALSE(ProgressFlags::getBool(Flag::gameDataIsSave));
    EXPECT_EQ(saveLog.size(), 1u);
    restart(); // a kill right after that start
    EXPECT_FALSE(ProgressFlags::getBool(Flag::gameDataIsSave)) << "not saved at once";

    // A later start on that save changes nothing.
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    frame();
    saveLog.clear();
    restart();
    EXPECT_TRUE(ProgressFlags::getBool(Flag::gameDataIsSave));
    EXPECT_TRUE(saveLog.empty());
}

} // namespace
