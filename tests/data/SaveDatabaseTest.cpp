// The save database on real files: first and later starts, the new-game reset,
// the background write-back and the recovery from unreadable save files.

#include "SaveFixture.h"

#include "game/app/GameHooks.h"
#include "game/data/NewGameReset.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SavePoint.h"
#include "game/data/SeedRows.h"

#include <fstream>
#include <set>

namespace {

using Table = std::vector<std::vector<std::string>>;

// Pair of room map size and item map size. It is global because the scene factory is a plain
// function with no other place to leave its result.
std::pair<size_t, size_t> gMapSizesAtFirstScene;

// Reads the maps at the moment the factory is called, so the test sees what a first scene would
// find, not what has been loaded by the time launch() returns.
engine::Scene* recordMapSizes() {
    gMapSizesAtFirstScene = {GameApplication::getRoomMapInstance()->size(),
                             GameApplication::getItemMapInstance()->size()};
    return engine::Scene::create();
}

class SaveDatabaseTest : public SaveFixture {
protected:
    // The fixed order lets two snapshots be compared with == and lets a test reach a row by
    // position, such as the row with ID 49 at index 48.
    Table roomTable() const { return query("select * from room order by ID"); }
    Table itemTable() const { return query("select * from item order by ID"); }
};

// The statements are compared as text, so spacing counts too. A room's index is its ID minus 1,
// but items have gaps in their IDs: index 32 holds item 35.
TEST_F(SaveDatabaseTest, SeedStatementsHaveTheStoredForm) {
    auto rooms = roomSeedStatements();
    auto items = itemSeedStatements();
    ASSERT_EQ(rooms.size(), 54u);
    ASSERT_EQ(items.size(), 39u);
    EXPECT_EQ(rooms[0], "INSERT INTO room VALUES (1, 211, 2, 0,'GameMain/GameMainFloorTwo/room_211.jpg')");
    EXPECT_EQ(rooms[24], "INSERT INTO room VALUES (25, 111, 1, 0,'GameMain/GameMainFloorOne/room_111.jpg')");
    EXPECT_EQ(rooms[48], "INSERT INTO room VALUES (49, 011, 0, 0,'GameMain/GameMainFloorTwo/room_011.jpg')");
    EXPECT_EQ(rooms[53], "INSERT INTO room VALUES (54, 023, 0, 0,'GameMain/GameMainFloorTwo/room_023.jpg')");
    EXPECT_EQ(items[32], "INSERT INTO item VALUES(35, 35, 37, 28, '', '', 0, "
                         "'GameMain/GameMainItem/item_paper_1_item.png', "
                         "'GameMain/GameMainItem/item_paper_1_big.png', 0, 0)");
}

TEST_F(SaveDatabaseTest, FirstStartCreatesSeedsAndLoadsBeforeTheFirstScene) {
    // Cleared first, so a factory that is never called shows up as 0 and 0 and not as sizes left
    // by an earlier run.
    gMapSizesAtFirstScene = {};
    GameHooks::setFirstSceneFactory(&recordMapSizes);
    launch();
    GameHooks::setFirstSceneFactory(nullptr);

    EXPECT_TRUE(std::filesystem::exists(dbPath()));
    EXPECT_EQ(count("room"), 54);
    EXPECT_EQ(count("item"), 39);
    EXPECT_EQ(gMapSizesAtFirstScene, std::make_pair(size_t(54), size_t(39)));

    // Every room under its number without leading zeros, picture state 0.
    for (int number : roomSeedNumbers()) {
        GameMainRoom* room = rooms().at(std::to_string(number));
        ASSERT_NE(room, nullptr) << number;
        EXPECT_EQ(room->getRoomID(), number);
        EXPECT_EQ(room->getStatus(), 0);
    }
    // SQLite reads the unquoted 011 of the seed statement as the number 11, so the map key is
    // "11". Only the picture path, being a string, keeps the zero.
    EXPECT_FALSE(rooms().contains("011"));
    EXPECT_EQ(query("select roomID, floor, bgImg from room where ID = 49"),
              (Table{{"11", "0", "GameMain/GameMainFloorTwo/room_011.jpg"}}));

    // Every item as seeded; a link of none is stored as '' and loads as 0.
    for (const ItemSeed& seed : itemSeedRows()) {
        GameMainItem* item = items().at(std::to_string(seed.itemID));
        ASSERT_NE(item, nullptr) << seed.itemID;
        EXPECT_EQ(item->getItemID(), seed.itemID);
        EXPECT_EQ(item->getNextStatusItemID(), seed.nextStatusItemID);
        EXPECT_EQ(item->getRelationItemID(), seed.relationItemID);
        EXPECT_EQ(item->getDecomposeItemID(), seed.decomposeItemID);
        EXPECT_EQ(item->getComposedItemID(), 0);
        EXPECT_EQ(item->getIsUsed() + item->getIsEnable() + item->getScrollIndex(), 0);
        EXPECT_EQ(item->getImgName(), std::string("GameMain/GameMainItem/") + seed.pictureStem + "_item.png");
        EXPECT_EQ(item->getImgBigName(),
                  std::string("GameMain/GameMainItem/") + seed.pictureStem + "_big.png");
    }
    // Tells '' apart from the other ways to store no link: a 0 would report integer and a NULL
    // would report null.
    EXPECT_EQ(query("select typeof(nextStatusItemID), typeof(composedItemID) from item where itemID = 1"),
              (Table{{"text", "text"}}));
}

TEST_F(SaveDatabaseTest, LaterStartInsertsNothingAndLoadsTheStoredRecords) {
    launch();
    query("update room set status = 2 where roomID = 261");
    query("update item set isEnable = 1, scrollIndex = 2 where itemID = 7");
    Table roomsBefore = roomTable();
    Table itemsBefore = itemTable();

    restart();
    EXPECT_EQ(roomTable(), roomsBefore);
    EXPECT_EQ(itemTable(), itemsBefore);
    EXPECT_EQ(rooms().size(), 54u);
    EXPECT_EQ(items().size(), 39u);
    EXPECT_EQ(rooms().at("261")->getStatus(), 2);
    EXPECT_EQ(items().at("7")->getIsEnable(), 1);
    EXPECT_EQ(items().at("7")->getScrollIndex(), 2);
}

TEST_F(SaveDatabaseTest, BackgroundWritesExactlyTheChangedFields) {
    launch();
    Table roomsBefore = roomTable();
    Table itemsBefore = itemTable();

    // Nothing changed on the title screen: the write-back changes nothing.
    app_.onBackground();
    EXPECT_FALSE(engine::Stage::getInstance()->isFrameLoopRunning());
    EXPECT_EQ(roomTable(), roomsBefore);
    EXPECT_EQ(itemTable(), itemsBefore);
    app_.onForeground();
    EXPECT_TRUE(engine::Stage::getInstance()->isFrameLoopRunning());

    rooms().at("11")->setStatus(2);
    GameMainItem* paper = items().at("35");
    paper->setIsUsed(1);
    paper->setIsEnable(1);
    paper->setScrollIndex(6);
    // Links and pictures are never written back.
    paper->setRelationItemID(99);
    paper->setImgName("elsewhere.png");
    app_.onBackground();

    Table roomsAfter = roomTable();
    Table itemsAfter = itemTable();
    roomsBefore[48][3] = "2"; // row 49 is room 011; column 3 is status
    EXPECT_EQ(roomsAfter, roomsBefore);
    // Item 35 is row 35 in ID order; columns isUsed 6, isEnable 9, scrollIndex 10.
    auto row = std::find_if(itemsBefore.begin(), itemsBefore.end(), [](auto& r) { return r[1] == "35"; });
    ASSERT_NE(row, itemsBefore.end());
    (*row)[6] = "1";
    (*row)[9] = "1";
    (*row)[10] = "6";
    EXPECT_EQ(itemsAfter, itemsBefore);
}

TEST_F(SaveDatabaseTest, ResetReturnsSeedValuesAndReplacesEveryRecord) {
    launch();
    for (auto& [key, room] : rooms()) room->setStatus(3);
    for (auto& [key, item] : items()) {
        item->setIsUsed(1);
        item->setIsEnable(1);
        item->setScrollIndex(5);
    }
    // Puts the changed values into the file as well, so the reset has something to undo in both
    // the tables and the maps.
    SavePoint::save(SavePoint::Mode::background);
    // Holding references keeps the old records alive through the reset. Otherwise a new record
    // could be allocated at a freed address and look like one that was kept.
    std::vector<engine::RefPtr<engine::Ref>> before;
    for (auto& [key, room] : rooms()) before.emplace_back(room);
    for (auto& [key, item] : items()) before.emplace_back(item);

    resetSavedGame(NewGameCaller::titleNewGame);

    EXPECT_EQ(query("select count(*) from room where status <> 0"), (Table{{"0"}}));
    // One sum covers the three fields because none is set below 0; before the reset each row gives
    // 1 + 1 + 5 = 7.
    EXPECT_EQ(query("select count(*) from item where isUsed + isEnable + scrollIndex <> 0"), (Table{{"0"}}));
    EXPECT_EQ(count("room"), 54);
    EXPECT_EQ(count("item"), 39);
    ASSERT_EQ(rooms().size(), 54u);
    ASSERT_EQ(items().size(), 39u);
    std::set<engine::Ref*> old;
    for (auto& p : before) old.insert(p.get());
    for (auto& [key, room] : rooms()) {
        EXPECT_EQ(old.count(room), 0u) << "room " << key << " kept its record";
        EXPECT_EQ(room->getStatus(), 0);
    }
    for (auto& [key, item] : items()) {
        EXPECT_EQ(old.count(item), 0u) << "item " << key << " kept its record";
        EXPECT_EQ(item->getIsUsed() + item->getIsEnable() + item->getScrollIndex(), 0);
    }
}

TEST_F(SaveDatabaseTest, ResetStopsWhenADeleteFailsAndKeepsTheSave) {
    launch();
    // A status of 7 marks the stored row: had the table been emptied and seeded again, the last
    // check would read 0 while the row count would still be 54.
    query("update room set status = 7 where roomID = 211");
    // ABORT undoes only the failing delete statement and leaves earlier changes of an open
    // transaction in place, so keeping the rooms depends on the whole reset being rolled back.
    query("CREATE TRIGGER keepItems BEFORE DELETE ON item BEGIN SELECT RAISE(ABORT, 'kept'); END");
    GameMainRoom* room = rooms().at("211");
    GameMainItem* item = items().at("1");

    sqlite3* db = openDB();
    createDBTable(db, true);
    closeDB(db);

    // The maps were not reloaded, and the room delete did not land alone.
    EXPECT_EQ(rooms().at("211"), room);
    EXPECT_EQ(items().at("1"), item);
    EXPECT_EQ(count("room"), 54);
    EXPECT_EQ(query("select status from room where roomID = 211"), (Table{{"7"}}));
}

TEST_F(SaveDatabaseTest, ANewGameWhoseResetCannotBeSavedChangesNeitherFlagsNorRecords) {
    launch();
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    ProgressFlags::setInt(Flag::keyHintStatus, 5);
    ProgressFlags::setInt(ProgressFlags::hintTopic(3), 3);
    items().at("8")->setIsEnable(1);
    engine::Stage::getInstance()->playFrame(1.f / 60);
    query("CREATE TRIGGER keepItems BEFORE DELETE ON item BEGIN SELECT RAISE(ABORT, 'kept'); END");

    EXPECT_FALSE(resetSavedGame(NewGameCaller::titleNewGame));
    // Memory: the old game, flags and records alike.
    EXPECT_TRUE(ProgressFlags::getBool(Flag::gameDataIsSave));
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 5);
    EXPECT_EQ(ProgressFlags::getInt(ProgressFlags::hintTopic(3)), 3);
    EXPECT_EQ(items().at("8")->getIsEnable(), 1);
    engine::Stage::getInstance()->playFrame(1.f / 60);
    restart();
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 5);
    EXPECT_EQ(items().at("8")->getIsEnable(), 1);

    query("DROP TRIGGER keepItems");
    EXPECT_TRUE(resetSavedGame(NewGameCaller::titleNewGame));
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 0);
    EXPECT_EQ(items().at("8")->getIsEnable(), 0);
}

TEST_F(SaveDatabaseTest, TableIsNullOnEmptyFullAndRefusedNames) {
    launch();
    sqlite3* db = openDB();
    EXPECT_FALSE(tableIsNull("room", db));
    sqlite3_exec(db, "delete from item", nullptr, nullptr, nullptr);
    EXPECT_TRUE(tableIsNull("item", db));
    // False is the answer for a refused name as well as for a filled table. The room count at the
    // end shows that the second statement in the name did not run.
    EXPECT_FALSE(tableIsNull("item; delete from room", db));
    closeDB(db);
    EXPECT_EQ(count("room"), 54);
}

// An unreadable save file is set aside and the player starts a new save.
class UnreadableSaveTest;
// One way to spoil the save file before a start. make is a plain function pointer, so the lambdas
// given for it can't capture anything; the class is declared ahead because the signature needs it.
struct BrokenFile {
    const char* name;
    void (*make)(UnreadableSaveTest& test);
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const BrokenFile& file, std::ostream* out) {
    *out << file.name;
}

class UnreadableSaveTest : public SaveDatabaseTest, public ::testing::WithParamInterface<BrokenFile> {
public:
    // The writers are public because the lambdas in the instantiation below call them from outside
    // the class.
    void writeGarbage() {
        std::ofstream out(dbPath(), std::ios::binary);
        // The formula gives the same bytes on each run, starting 13, 252, so the file lacks the
        // header text of a SQLite database.
        for (int i = 0; i < 5000; ++i) out.put(char((i * 7919 + 13) & 0xFF));
    }
    // A real save of the game, cut short after its second page.
    void writeTruncated() {
        launch();
        // The cut leaves 9192 bytes, which ends inside the third page. A file longer than 12288
        // bytes is sure to lose data by it.
        ASSERT_GT(std::filesystem::file_size(dbPath()), 3 * 4096u);
        std::filesystem::resize_file(dbPath(), 2 * 4096 + 1000);
    }
    // A database whose room table lacks the columns the loader reads.
    void writeForeignTables() {
        sqlite3* db = nullptr;
        sqlite3_open(dbPath().c_str(), &db);
        // The file itself is a valid database, so opening it succeeds. Its single row also keeps
        // room from counting as empty.
        sqlite3_exec(db, "CREATE TABLE room (x integer); INSERT INTO room VALUES (1)", nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
    }
};

TEST_P(UnreadableSaveTest, IsMovedAsideAndAFreshSaveIsSeeded) {
    GetParam().make(*this);
    std::string original;
    {
        // The bytes are read before launch(), since that start moves the file away from this path.
        std::ifstream in(dbPath(), std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> saveLog;
    // Installed after the broken file is made, so the start that writeTruncated() performs itself
    // adds nothing to the log.
    engine::setLogSink([&](const std::string& tag, const std::string& line) {
        if (tag == "save") saveLog.push_back(line);
    });

    launch();

    EXPECT_EQ(saveLog.size(), 1u);
    EXPECT_EQ(rooms().size(), 54u);
    EXPECT_EQ(items().size(), 39u);
    EXPECT_EQ(count("room"), 54);
    std::vector<std::filesystem::path> aside;
    for (auto& entry : std::filesystem::directory_iterator(dir_))
        if (entry.path().filename().string().starts_with("halvard.db.broken-")) aside.push_back(entry.path());
    // Exactly one file set aside, with the same bytes as before, shows that the player's data was
    // moved and not altered or deleted.
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);

    // The fresh save is readable: the next start keeps it.
    saveLog.clear();
    restart();
    EXPECT_TRUE(saveLog.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSaveTest,
    ::testing::Values(BrokenFile{"garbage", [](UnreadableSaveTest& t) { t.writeGarbage(); }},
                      BrokenFile{"truncated", [](UnreadableSaveTest& t) { t.writeTruncated(); }},
                      BrokenFile{"foreignTables", [](UnreadableSaveTest& t) { t.writeForeignTables(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Stored values out of their range, as a damaged or hand-edited file holds
// them: each is repaired once at the start, with one warning, and the repair
// is written back.
TEST_F(SaveDatabaseTest, StoredValuesOutOfRangeAreRepairedOnceWithOneWarningEach) {
    struct Case {
        const char* name;
        std::vector<std::string> damage; // statements on a saved game
        std::function<void()> check;     // on the maps after the start
        size_t warnings;
    };
    auto item = [](const char* id) { return GameApplication::getItemMapInstance()->at(id); };
    auto slotOf = [&](const char* id) { return item(id)->getScrollIndex(); };
    // Item 7 holds slot 1 in every case: a repaired item goes to slot 2.
    const std::string taken41 = "update item set isEnable = 1, isUsed = 0, scrollIndex = ";
    std::vector<std::string> fullBar;
    int nextSlot = 2;
    for (const ItemSeed& seed : itemSeedRows())
        if (seed.itemID != 7 && seed.itemID != 41 && nextSlot <= 20)
            fullBar.push_back("update item set isEnable = 1, scrollIndex = " + std::to_string(nextSlot++) +
                              " where itemID = " + std::to_string(seed.itemID));
    fullBar.push_back(taken41 + "-3 where itemID = 41");
    const Case cases[] = {
        {"a negative slot", {taken41 + "-3 where itemID = 41"}, [&] { EXPECT_EQ(slotOf("41"), 2); }, 1},
        {"a slot of text", {taken41 + "'abc' where itemID = 41"}, [&] { EXPECT_EQ(slotOf("41"), 2); }, 1},
        {"a slot past the bar", {taken41 + "21 where itemID = 41"}, [&] { EXPECT_EQ(slotOf("41"), 2); }, 1},
        {"a slot past int",
         {taken41 + "'1099511627776' where itemID = 41"},
         [&] { EXPECT_EQ(slotOf("41"), 2); },
         1},
        {"two items without a slot take the free ones in item order",
         {taken41 + "-1 where itemID = 41",
          "update item set isEnable = 1, scrollIndex = 'x' where itemID = 9"},
         [&] {
             EXPECT_EQ(slotOf("9"), 2);
             EXPECT_EQ(slotOf("41"), 3);
         },
         2},
        {"a used item's bad slot is no slot",
         {"update item set isEnable = 1, isUsed = 1, scrollIndex = -5 where itemID = 41"},
         [&] { EXPECT_EQ(slotOf("41"), 0); },
         1},
        {"a full bar leaves the item taken and off the bar", fullBar,
         [&] {
             EXPECT_EQ(slotOf("41"), 0);
             EXPECT_EQ(item("41")->getIsEnable(), 1);
         },
         1},
        {"flags other than 0 and 1",
         {"update item set isEnable = 5, isUsed = 'yes', scrollIndex = 0 where itemID = 41"},
         [&] {
             EXPECT_EQ(item("41")->getIsEnable(), 1);
             EXPECT_EQ(item("41")->getIsUsed(), 0);
             EXPECT_EQ(slotOf("41"), 0);
         },
         2},
        {"an unknown item",
         {"insert into item (ID, itemID, nextStatusItemID, isUsed, imgName, isEnable, scrollIndex) "
          "values (999, 9999, 0, 0, 'x', 1, 3)"},
         [&] { EXPECT_FALSE(GameApplication::getItemMapInstance()->contains("9999")); },
         1},
        {"an unknown room status",
         {"update room set status = 7 where roomID = 252", "update room set status = 'x' where roomID = 111"},
         [&] {
             EXPECT_EQ(rooms().at("252")->getStatus(), 0);
             EXPECT_EQ(rooms().at("111")->getStatus(), 0);
         },
         2},
        {"an unknown room",
         {"insert into room (roomID, floor, status) values (9999, 9, 0)"},
         [&] { EXPECT_FALSE(rooms().contains("9999")); },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Stage::getInstance()->reset();
        engine::SettingsStore::destroyInstance();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        launch();
        ProgressFlags::setBool(Flag::gameDataIsSave, true);
        engine::Stage::getInstance()->playFrame(1.f / 60);
        query("update item set isEnable = 1, scrollIndex = 1 where itemID = 7");
        for (const std::string& sql : c.damage) query(sql);
        std::vector<std::string> said;
        engine::setLogSink([&](const std::string& tag, const std::string& line) {
            if (tag == "save") said.push_back(line);
        });
        restart();
        EXPECT_EQ(said.size(), c.warnings) << ::testing::PrintToString(said);
        EXPECT_EQ(slotOf("7"), 1);
        c.check();
        // Written back (rows nobody knows stay ignored): the next start
        // finds the same records.
        engine::Stage::getInstance()->playFrame(1.f / 60);
        said.clear();
        restart();
        engine::setLogSink(nullptr);
        c.check();
        const bool ignoredRow = std::string(c.name).find("unknown") != std::string::npos &&
                                std::string(c.name).find("status") == std::string::npos;
        if (!ignoredRow) {
            EXPECT_TRUE(said.empty()) << ::testing::PrintToString(said);
        }
    }
}

} // namespace
