#include "game/data/SaveDatabase.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "game/data/GameMainItem.h"
#include "game/data/GameMainRoom.h"
#include "game/data/RecordMaps.h"
#include "game/data/SaveTransaction.h"
#include "game/data/SeedRows.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

const char* const kCreateRoomSql = "CREATE TABLE if not exists room (    ID integer NOT NULL PRIMARY KEY "
                                   "AUTOINCREMENT,    roomID integer NOT NULL,    floor integer NOT NULL,    "
                                   "status integer,    bgImg text    )";
const char* const kCreatePendingSettingsSql =
    "CREATE TABLE if not exists pending_settings (contents text NOT NULL)";
const char* const kCreateItemSql =
    "CREATE TABLE if not exists item (    ID integer NOT NULL,    itemID integer NOT NULL,    "
    "nextStatusItemID "
    "integer NOT NULL,    relationItemID integer,    composedItemID integer,    decomposeItemID integer,    "
    "isUsed integer NOT NULL,    imgName text NOT NULL,    imgBigName text,    isEnable integer NOT NULL,    "
    "scrollIndex integer NOT NULL,    PRIMARY KEY(ID)    )";

namespace {

const char* const kSelectRoomSql = "select roomID, status from room";
const char* const kSelectItemSql = "select itemID, isUsed,isEnable, imgName,imgBigName,relationItemID,"
                                   "composedItemID,decomposeItemID,nextStatusItemID,scrollIndex  from item";
// The values come from the maps, so they are bound, never formatted in.
const char* const kUpdateRoomSql = "update room set status = ? where roomID = ?";
const char* const kUpdateItemSql =
    "update item set isUsed = ?, isEnable = ?, scrollIndex = ? where itemID = ?";

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// A cell of a table query as an integer; NULL and empty text read as 0.
int cellInt(const char* cell) {
    return cell ? std::atoi(cell) : 0;
}

std::string cellText(const char* cell) {
    return cell ? cell : "";
}

// Runs a table query and hands each row (its cells) to fn.
template <class Fn> void forEachRow(sqlite3* db, const char* sql, Fn fn) {
    char** cells = nullptr;
    int rows = 0, columns = 0;
    if (sqlite3_get_table(db, sql, &cells, &rows, &columns, nullptr) == SQLITE_OK)
        for (int r = 1; r <= rows; ++r) fn(cells + r * columns);
    sqlite3_free_table(cells);
}

// Runs one prepared update per record of the map (every record, or those
// that differ from their rows) with the values bind() sets. False when a
// statement failed.
template <class Map, class Bind>
bool updateEach(sqlite3* db, const char* sql, Map* map, SavedRows rows, Bind bind) {
    if (!map) return true;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    bool ok = true;
    for (auto& [key, record] : *map) {
        if (rows == SavedRows::unsaved && !record->isUnsaved()) continue;
        bind(stmt, record);
        ok = sqlite3_step(stmt) == SQLITE_DONE && ok;
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    return ok;
}

bool isIdentifier(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

} // namespace

bool tableExists(sqlite3* db, const char* name) {
    sqlite3_stmt* stmt = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "select 1 from sqlite_master where type = 'table' and name = ?", -1, &stmt,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
        found = sqlite3_step(stmt) == SQLITE_ROW;
    }
    sqlite3_finalize(stmt);
    return found;
}

// The file passes SQLite's own check and both tables, where present, answer
// the loaders' queries.
bool isReadableSave(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
              sqlite3_step(stmt) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    if (!ok) return false;
    for (auto [table, query] : {std::pair{"room", kSelectRoomSql}, std::pair{"item", kSelectItemSql}})
        if (tableExists(db, table) && exec(db, query) != SQLITE_OK) return false;
    return true;
}

std::string saveFilePath() {
    return engine::Files::getInstance()->getWritableDir() + "halvard.db";
}

sqlite3* openDB() {
    sqlite3* db = nullptr;
    sqlite3_open(saveFilePath().c_str(), &db);
    return db;
}

void closeDB(sqlite3* db) {
    sqlite3_close(db);
}

int createTable(const std::string& sql, sqlite3* db) {
    return exec(db, sql.c_str());
}

int insertDBTable(const std::string& sql, sqlite3* db) {
    return exec(db, sql.c_str());
}

bool tableIsNull(const std::string& name, sqlite3* db) {
    // Table names come from this file only; anything else is refused.
    if (!isIdentifier(name)) return false;
    char sql[100];
    std::snprintf(sql, sizeof sql, "select count(*) from %s", name.c_str());
    int count = -1;
    forEachRow(db, sql, [&](char** row) { count = cellInt(row[0]); });
    return count == 0;
}

void insertRoomSeedRows(sqlite3* db) {
    for (const std::string& sql : roomSeedStatements()) insertDBTable(sql, db);
}

void insertItemSeedRows(sqlite3* db) {
    for (const std::string& sql : itemSeedStatements()) insertDBTable(sql, db);
}

bool createAndSeedTables(sqlite3* db, bool reset) {
    for (const char* sql : {kCreateRoomSql, kCreateItemSql, kCreatePendingSettingsSql})
        if (createTable(sql, db) != SQLITE_OK) return false;
    if (reset && (exec(db, "delete from room") != SQLITE_OK || exec(db, "delete from item") != SQLITE_OK))
        return false;
    if (tableIsNull("room", db)) insertRoomSeedRows(db);
    if (tableIsNull("item", db)) insertItemSeedRows(db);
    return true;
}

bool createDBTable(sqlite3* db, bool reset) {
    const bool seeding = !tableExists(db, "room") || tableIsNull("room", db);
    bool created = false;
    {
        SaveTransaction transaction(db);
        created = createAndSeedTables(db, reset) && transaction.commit();
    }
    // A reset whose delete failed leaves the maps as they were.
    if (reset && !created) return false;
    convertDBToMapOnRoom(db);
    convertDBToMapOnItem(db);
    return created && seeding;
}

void convertDBToMapOnRoom() {
    sqlite3* db = openDB();
    convertDBToMapOnRoom(db);
    closeDB(db);
}

void convertDBToMapOnItem() {
    sqlite3* db = openDB();
    convertDBToMapOnItem(db);
    closeDB(db);
}

void convertDBToMapOnRoom(sqlite3* db) {
    RoomMap* rooms = RecordMaps::rooms();
    forEachRow(db, kSelectRoomSql, [&](char** row) {
        auto* room = GameMainRoom::create();
        room->setRoomID(cellInt(row[0]));
        room->setStatus(cellInt(row[1]));
        room->markSaved();
        rooms->insert(std::to_string(room->getRoomID()), room);
    });
}

void convertDBToMapOnItem(sqlite3* db) {
    ItemMap* items = RecordMaps::items();
    forEachRow(db, kSelectItemSql, [&](char** row) {
        auto* item = GameMainItem::create();
        item->setItemID(cellInt(row[0]));
        item->setIsUsed(cellInt(row[1]));
        item->setIsEnable(cellInt(row[2]));
        item->setImgName(cellText(row[3]));
        item->setImgBigName(cellText(row[4]));
        item->setRelationItemID(cellInt(row[5]));
        item->setComposedItemID(cellInt(row[6]));
        item->setDecomposeItemID(cellInt(row[7]));
        item->setNextStatusItemID(cellInt(row[8]));
        item->setScrollIndex(cellInt(row[9]));
        item->markSaved();
        items->insert(cellText(row[0]), item);
    });
}

bool convertMapToDBOnRoom(sqlite3* db, SavedRows rows) {
    return updateEach(db, kUpdateRoomSql, RecordMaps::rooms(), rows, [](sqlite3_stmt* stmt, GameMainRoom* r) {
        sqlite3_bind_int(stmt, 1, r->getStatus());
        sqlite3_bind_int(stmt, 2, r->getRoomID());
    });
}

bool convertMapToDBOnItem(sqlite3* db, SavedRows rows) {
    return updateEach(db, kUpdateItemSql, RecordMaps::items(), rows, [](sqlite3_stmt* stmt, GameMainItem* i) {
        sqlite3_bind_int(stmt, 1, i->getIsUsed());
        sqlite3_bind_int(stmt, 2, i->getIsEnable());
        sqlite3_bind_int(stmt, 3, i->getScrollIndex());
        sqlite3_bind_int(stmt, 4, i->getItemID());
    });
}

bool hasUnsavedRecords() {
    for (auto& [key, room] : *RecordMaps::rooms())
        if (room->isUnsaved()) return true;
    for (auto& [key, item] : *RecordMaps::items())
        if (item->isUnsaved()) return true;
    return false;
}

void markRecordsSaved() {
    for (auto& [key, room] : *RecordMaps::rooms()) room->markSaved();
    for (auto& [key, item] : *RecordMaps::items()) item->markSaved();
}

std::string setSaveFileAside(bool copy) {
    namespace fs = std::filesystem;
    const std::string path = saveFilePath();
    const std::string aside = path + ".broken-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    if (copy) {
        fs::copy_file(path, aside, ec);
    } else {
        fs::rename(path, aside, ec);
        if (!ec && fs::exists(path + "-journal", ec)) fs::rename(path + "-journal", aside + "-journal", ec);
    }
    return ec ? std::string() : aside;
}
