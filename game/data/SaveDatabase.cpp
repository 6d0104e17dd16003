#include "game/data/SaveDatabase.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "game/data/GameMainItem.h"
#include "game/data/GameMainRoom.h"
#include "game/data/RecordMaps.h"
#include "game/data/SaveTransaction.h"
#include "game/data/SeedRows.h"
#include "game/data/StoredValues.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// "if not exists" leaves a table of an older save untouched, so a column added here reaches new
// files only. The same holds for the other two CREATE statements.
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

// The loaders read cells by position, so the column order here and in the item query must match
// the indexes in the convertDBToMap functions.
const char* const kSelectRoomSql = "select roomID, status from room";
const char* const kSelectItemSql = "select itemID, isUsed,isEnable, imgName,imgBigName,relationItemID,"
                                   "composedItemID,decomposeItemID,nextStatusItemID,scrollIndex  from item";
// The values come from the maps, so they are bound, never formatted in.
const char* const kUpdateRoomSql = "update room set status = ? where roomID = ?";
// The order of the question marks is the bind order in convertMapToDBOnItem: 1 to 3 are the
// fields, 4 is the itemID.
const char* const kUpdateItemSql =
    "update item set isUsed = ?, isEnable = ?, scrollIndex = ? where itemID = ?";

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// A cell of a table query as an integer; NULL and empty text read as 0.
std::string cellText(const char* cell) {
    return cell ? cell : "";
}

// Runs a table query and hands each row (its cells) to fn.
template <class Fn> void forEachRow(sqlite3* db, const char* sql, Fn fn) {
    char** cells = nullptr;
    int rows = 0, columns = 0;
    // sqlite3_get_table puts the column names in row 0, so data starts at row 1: with the two
    // columns of the room query the first record begins at cells + 2. A failed query calls fn for
    // no row.
    if (sqlite3_get_table(db, sql, &cells, &rows, &columns, nullptr) == SQLITE_OK)
        for (int r = 1; r <= rows; ++r) fn(cells + r * columns);
    // The cells die here, so fn must copy what it keeps. Freeing a null table is allowed, which
    // covers the failed query.
    sqlite3_free_table(cells);
}

// Runs one prepared update per record of the map (every record, or those
// that differ from their rows) with the values bind() sets. False when a
// statement failed.
template <class Map, class Bind>
bool updateEach(sqlite3* db, const char* sql, Map* map, SavedRows rows, Bind bind) {
    // Without a map there is nothing to write, and that counts as success.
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
        // The step stands before "&& ok" so that it still runs after an earlier failure; one bad
        // row makes the result false but does not stop the others. An update that matches no row
        // also ends in SQLITE_DONE.
        ok = sqlite3_step(stmt) == SQLITE_DONE && ok;
        // A statement must be reset before it can be bound and run again. Reset keeps the old
        // bindings, so bind() has to set every parameter for each record.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    return ok;
}

// Table names cannot be bound as parameters, so tableIsNull formats them into the SQL and accepts
// only letters, digits and underscores. An empty name is refused.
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
        // SQLITE_STATIC makes no copy of the name; it only has to live until the finalize below.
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
    // quick_check answers with a single row "ok" for a sound file and with descriptions of the
    // problems otherwise, so the first row decides.
    bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
              sqlite3_step(stmt) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    if (!ok) return false;
    // A missing table is no damage, since createAndSeedTables adds it later. A table that lacks a
    // column the loader selects makes the query fail, and the file counts as unreadable.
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
    forEachRow(db, sql, [&](char** row) {
        if (!StoredValues::parse(row[0], count)) count = 0;
    });
    return count == 0;
}

void insertRoomSeedRows(sqlite3* db) {
    for (const std::string& sql : roomSeedStatements()) insertDBTable(sql, db);
}

void insertItemSeedRows(sqlite3* db) {
    for (const std::string& sql : itemSeedStatements()) insertDBTable(sql, db);
}

// Has no transaction of its own: on false, some statements may already have run, and the caller
// must not commit them.
bool createAndSeedTables(sqlite3* db, bool reset) {
    for (const char* sql : {kCreateRoomSql, kCreateItemSql, kCreatePendingSettingsSql})
        if (createTable(sql, db) != SQLITE_OK) return false;
    // Deleting comes before the emptiness tests, so a reset reaches the same seeding lines as a
    // first start. Without a reset, a table that already has rows keeps them.
    if (reset && (exec(db, "delete from room") != SQLITE_OK || exec(db, "delete from item") != SQLITE_OK))
        return false;
    if (tableIsNull("room", db)) insertRoomSeedRows(db);
    if (tableIsNull("item", db)) insertItemSeedRows(db);
    return true;
}

bool createDBTable(sqlite3* db, bool reset) {
    const bool fresh = !tableExists(db, "room");
    const bool seeding = fresh || tableIsNull("room", db);
    // A database made just now holds nothing but the seed rows, which a start
    // writes again whenever they are missing: it is made without waiting on
    // the disk (its journal still keeps a kill from tearing it), four syncs
    // that cost a first start more than the rest of its title. The first save
    // that syncs makes it durable.
    if (fresh && !reset) exec(db, "PRAGMA synchronous = OFF");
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

// A second connection does not see rows that another one has not committed yet, so code inside a
// transaction passes its own db to the overload instead.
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
        int id = 0;
        if (!StoredValues::parse(row[0], id) || !StoredValues::isKnownRoom(id)) {
            StoredValues::warn("room row " + cellText(row[0]) + ": no such room, ignored");
            return;
        }
        auto* room = GameMainRoom::create();
        room->setRoomID(id);
        int status = 0;
        const bool valid = StoredValues::parse(row[1], status) && status >= 0 &&
                           status <= StoredValues::highestRoomStatus(id);
        // A repaired value differs from the saved one, so the next save writes it.
        room->setStatus(valid ? status : -1);
        room->markSaved();
        if (!valid) {
            StoredValues::warn("room " + std::to_string(id) + ": status " + cellText(row[1]) +
                               " unknown, now 0");
            room->setStatus(0);
        }
        rooms->insert(std::to_string(id), room);
    });
}

namespace {

// A link to another item: empty or NULL for none.
int linkCell(const char* cell, int id, const char* field) {
    int value = 0;
    if (!cell || !*cell || StoredValues::parse(cell, value)) return value;
    StoredValues::warn("item " + std::to_string(id) + ": " + field + " " + cell + " is no number, now none");
    return 0;
}

// A flag stored as 0 or 1; repaired to 1 for another number, 0 for no number.
int flagCell(GameMainItem& item, const char* cell, const char* field, bool& repaired) {
    int value = 0;
    const bool number = StoredValues::parse(cell, value);
    if (number && (value == 0 || value == 1)) return value;
    repaired = true;
    const int fixed = number ? 1 : 0;
    StoredValues::warn("item " + std::to_string(item.getItemID()) + ": " + field + " " + cellText(cell) +
                       ", now " + std::to_string(fixed));
    return fixed;
}

} // namespace

void convertDBToMapOnItem(sqlite3* db) {
    ItemMap* items = RecordMaps::items();
    // Items taken and not used whose slot cannot be: they get a free slot
    // once every valid slot is known.
    std::vector<GameMainItem*> unslotted;
    std::vector<bool> held(StoredValues::barSlots + 1, false);
    forEachRow(db, kSelectItemSql, [&](char** row) {
        int id = 0;
        if (!StoredValues::parse(row[0], id) || !StoredValues::isKnownItem(id)) {
            StoredValues::warn("item row " + cellText(row[0]) + ": no such item, ignored");
            return;
        }
        auto* item = GameMainItem::create();
        item->setItemID(id);
        bool repaired = false;
        const int used = flagCell(*item, row[1], "isUsed", repaired);
        const int taken = flagCell(*item, row[2], "isEnable", repaired);
        item->setImgName(cellText(row[3]));
        item->setImgBigName(cellText(row[4]));
        item->setRelationItemID(linkCell(row[5], id, "relationItemID"));
        item->setComposedItemID(linkCell(row[6], id, "composedItemID"));
        item->setDecomposeItemID(linkCell(row[7], id, "decomposeItemID"));
        item->setNextStatusItemID(linkCell(row[8], id, "nextStatusItemID"));
        int slot = 0;
        const bool slotValid =
            StoredValues::parse(row[9], slot) && slot >= 0 && slot <= StoredValues::barSlots;
        if (!slotValid) {
            repaired = true;
            StoredValues::warn("item " + std::to_string(id) + ": slot " + cellText(row[9]) +
                               " is no slot of the bar");
        }
        // Repaired records are saved as -1, so the next save writes the repair.
        item->setIsUsed(repaired ? -1 : used);
        item->setIsEnable(repaired ? -1 : taken);
        item->setScrollIndex(repaired ? -1 : slot);
        item->markSaved();
        item->setIsUsed(used);
        item->setIsEnable(taken);
        item->setScrollIndex(slotValid ? slot : 0);
        if (slotValid && slot > 0) held[size_t(slot)] = true;
        if (!slotValid && taken && !used) unslotted.push_back(item);
        items->insert(std::to_string(id), item);
    });
    std::sort(unslotted.begin(), unslotted.end(),
              [](GameMainItem* a, GameMainItem* b) { return a->getItemID() < b->getItemID(); });
    for (GameMainItem* item : unslotted) {
        // The first free slot, or none (taken and off the bar, as a full bar
        // leaves an item).
        int free = 1;
        while (free <= StoredValues::barSlots && held[size_t(free)]) ++free;
        if (free > StoredValues::barSlots) continue;
        held[size_t(free)] = true;
        item->setScrollIndex(free);
    }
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
    const std::string aside = engine::asideName(path);
    std::error_code ec;
    if (copy) {
        fs::copy_file(path, aside, ec);
        return ec ? "" : aside;
    }
    fs::rename(path, aside, ec);
    if (ec) return "";
    if (fs::exists(path + "-journal", ec)) fs::rename(path + "-journal", aside + "-journal", ec);
    return aside;
}
