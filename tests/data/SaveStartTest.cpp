// The start of a run judges the save database and the settings together:
// each state of the two stores, made on real files, and what the start then
// offers (a continue or not), keeps (the records), sets aside and says.

#include "SaveFixture.h"

#include "game/data/ProgressFlags.h"
#include "game/data/SavePoint.h"
#include "game/data/SaveStart.h"

#include <fstream>

namespace {

using SaveStart::DatabaseState;

class SaveStartTest : public SaveFixture {
protected:
    static void frame() { engine::Stage::getInstance()->playFrame(1.f / 60); }

    // A game in progress on both stores: item 8 used, hint chapter 5.
    void playedGame() {
        launch();
        ProgressFlags::setBool(Flag::gameDataIsSave, true);
        ProgressFlags::setInt(Flag::keyHintStatus, 5);
        items().at("8")->setIsEnable(1);
        items().at("8")->setIsUsed(1);
        frame();
        // Gone to the background, so the settings file stands on its own too,
        // then killed.
        SavePoint::save(SavePoint::Mode::background);
        engine::SettingsStore::destroyInstance();
    }
    // Files whose names start with prefix; a database's journal, set aside
    // with it, is not counted apart.
    int filesNamed(const std::string& prefix) const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            const bool journal = name.size() > 8 && name.compare(name.size() - 8, 8, "-journal") == 0;
            n += name.rfind(prefix, 0) == 0 && !journal;
        }
        return n;
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
};

TEST_F(SaveStartTest, EachStateOfTheTwoStoresIsRecoveredOrSetAsideBeforeAnythingOverwritesIt) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        DatabaseState state;
        bool continues;                 // the title offers the saved game
        bool recordsKept;               // item 8 is still used
        int databasesAside;             // halvard.db.broken-* files
        int settingsAside;              // settings.plist.broken-* files
        std::vector<std::string> said;  // the beginnings of the warnings
        bool asideHoldsRecords = false; // the file set aside still has item 8 used
    } cases[] = {
        {"both stores readable", [] {}, DatabaseState::whole, true, true, 0, 0, {}},
        {"settings file missing",
         [this] { std::filesystem::remove(dir_ / "settings.plist"); },
         DatabaseState::whole,
         true,
         true,
         0,
         0,
         {}},
        {"settings file unreadable",
         [this] { write("settings.plist", "\x01garbage"); },
         DatabaseState::whole,
         true,
         true,
         0,
         1,
         {"unreadable settings file"}},
        {"settings file of the wrong type",
         [this] {
             write("settings.plist",
                   "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer>"
                   "</array></plist>");
         },
         DatabaseState::whole,
         true,
         true,
         0,
         1,
         {"unreadable settings file"}},
        {"settings lost from both stores",
         [this] {
             std::filesystem::remove(dir_ / "settings.plist");
             query("delete from pending_settings");
         },
         DatabaseState::orphaned,
         false,
         true,
         1,
         0,
         {"the settings of the saved game are gone"},
         true},
        {"a directory at the journal's path",
         [this] {
             // The journal the save point keeps between commits, replaced by a directory.
             std::filesystem::remove(dir_ / "halvard.db-journal");
             std::filesystem::create_directory(dir_ / "halvard.db-journal");
         },
         DatabaseState::whole,
         true,
         true,
         0,
         0,
         {"halvard.db-journal was no file; moved to"}},
        {"a directory at the settings file's temporary path",
         [this] { std::filesystem::create_directory(dir_ / "settings.plist.tmp"); },
         DatabaseState::whole,
         true,
         true,
         0,
         0,
         {"settings.plist.tmp was no file; moved to"}},
        {"database unreadable",
         [this] { write("halvard.db", std::string(4096, 'x')); },
         DatabaseState::unreadable,
         false,
         false,
         1,
         0,
         {"unreadable save file moved to"}},
        {"room table missing",
         [this] { query("drop table room"); },
         DatabaseState::incomplete,
         false,
         false,
         1,
         0,
         {"save file without its room or item records"}},
        {"item table missing",
         [this] { query("drop table item"); },
         DatabaseState::incomplete,
         false,
         false,
         1,
         0,
         {"save file without its room or item records"}},
        {"both tables empty",
         [this] {
             query("delete from room");
             query("delete from item");
         },
         DatabaseState::incomplete,
         false,
         false,
         1,
         0,
         {"save file without its room or item records"}},
        {"database missing",
         [this] { std::filesystem::remove(dbPath()); },
         DatabaseState::absent,
         false,
         false,
         0,
         0,
         {"no save database"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Stage::getInstance()->reset();
        engine::SettingsStore::destroyInstance();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        playedGame();
        c.spoil();
        std::vector<std::string> said;
        engine::setLogSink([&](const std::string& tag, const std::string& line) {
            if ((tag == "save" || tag == "settings") && line.find("completed") == std::string::npos)
                said.push_back(line);
        });
        EXPECT_EQ(SaveStart::inspectDatabase(),
                  c.state == DatabaseState::orphaned ? DatabaseState::whole : c.state);
        restart();
        engine::setLogSink(nullptr);
        EXPECT_EQ(ProgressFlags::getBool(Flag::gameDataIsSave), c.continues);
        EXPECT_EQ(items().at("8")->getIsUsed(), c.recordsKept ? 1 : 0);
        if (c.continues) {
            EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 5);
        }
        EXPECT_EQ(filesNamed("halvard.db.broken-"), c.databasesAside);
        EXPECT_EQ(filesNamed("settings.plist.broken-"), c.settingsAside);
        if (c.asideHoldsRecords) {
            for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
                if (entry.path().filename().string().rfind("halvard.db.broken-", 0) != 0) continue;
                sqlite3* aside = nullptr;
                sqlite3_open(entry.path().c_str(), &aside);
                sqlite3_stmt* stmt = nullptr;
                sqlite3_prepare_v2(aside, "select isUsed from item where itemID = 8", -1, &stmt, nullptr);
                EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
                EXPECT_EQ(sqlite3_column_int(stmt, 0), 1);
                sqlite3_finalize(stmt);
                sqlite3_close(aside);
            }
        }
        ASSERT_EQ(said.size(), c.said.size()) << ::testing::PrintToString(said);
        for (size_t i = 0; i < said.size(); ++i)
            EXPECT_NE(said[i].find(c.said[i]), std::string::npos) << said[i];

        // The next start finds a whole save and says nothing more.
        frame();
        said.clear();
        engine::setLogSink([&](const std::string& tag, const std::string& line) {
            if (tag == "save" || tag == "settings") said.push_back(line);
        });
        restart();
        engine::setLogSink(nullptr);
        EXPECT_TRUE(said.empty()) << ::testing::PrintToString(said);
        EXPECT_EQ(SaveStart::inspectDatabase(), DatabaseState::whole);
    }
}

TEST_F(SaveStartTest, FilesSetAsideInTheSameSecondKeepNamesOfTheirOwn) {
    playedGame();
    for (int round = 0; round < 3; ++round) {
        write("halvard.db", std::string(4096, 'x'));
        write("settings.plist", "\x01garbage");
        restart();
    }
    EXPECT_EQ(filesNamed("halvard.db.broken-"), 3);
    EXPECT_EQ(filesNamed("settings.plist.broken-"), 3);
}

TEST_F(SaveStartTest, AFirstStartSaysNothingAndSetsNothingAside) {
    std::vector<std::string> said;
    engine::setLogSink([&](const std::string&, const std::string& line) { said.push_back(line); });
    EXPECT_EQ(SaveStart::inspectDatabase(), DatabaseState::absent);
    launch();
    EXPECT_TRUE(said.empty()) << ::testing::PrintToString(said);
    EXPECT_FALSE(ProgressFlags::getBool(Flag::gameDataIsSave));
    EXPECT_EQ(SaveStart::inspectDatabase(), DatabaseState::whole);
}

} // namespace
