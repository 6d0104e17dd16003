#include "game/data/SaveStart.h"

#include "engine/base/Log.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SavePoint.h"

#include <sqlite3.h>

#include <filesystem>

namespace SaveStart {

namespace {

using enum DatabaseState;

constexpr Case kCases[] = {
    {absent, false, false, true, "no save database; the saved game it held is gone, starting a new save"},
    {unreadable, true, false, true, "unreadable save file moved to %s; starting a new save"},
    {incomplete, true, false, true,
     "save file without its room or item records moved to %s; starting a new save"},
    {orphaned, false, true, false, "the settings of the saved game are gone; its records are kept in %s"},
    {whole, false, false, false, nullptr},
};

// Any record away from its new-game row: a game was played on this file.
bool holdsProgress(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    bool found = sqlite3_prepare_v2(db,
                                    "select 1 from item where isEnable != 0 or isUsed != 0 "
                                    "union all select 1 from room where status != 0 limit 1",
                                    -1, &stmt, nullptr) == SQLITE_OK &&
                 sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

std::string fill(const char* message, const std::string& path) {
    std::string out = message;
    if (size_t at = out.find("%s"); at != std::string::npos) out.replace(at, 2, path);
    return out;
}

} // namespace

const Case& caseFor(DatabaseState state) {
    for (const Case& c : kCases)
        if (c.state == state) return c;
    return kCases[0];
}

DatabaseState inspectDatabase() {
    const std::string path = saveFilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return absent;
    sqlite3* db = nullptr;
    // Read-write, so that a journal left by a killed process is rolled back.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        !isReadableSave(db)) {
        closeDB(db);
        return unreadable;
    }
    const bool room = tableExists(db, "room");
    const bool item = tableExists(db, "item");
    DatabaseState state = whole;
    if (!room && !item)
        state = absent;
    else if (!room || !item || tableIsNull("room", db) || tableIsNull("item", db))
        state = incomplete;
    closeDB(db);
    return state;
}

DatabaseState judgeAndLoad() {
    DatabaseState state = inspectDatabase();
    if (state == whole) {
        sqlite3* db = openDB();
        SavePoint::restorePendingSettings(db);
        if (!ProgressFlags::getBool(Flag::gameDataIsSave) && holdsProgress(db)) state = orphaned;
        closeDB(db);
    }
    const Case& row = caseFor(state);
    const bool savedGame = ProgressFlags::getBool(Flag::gameDataIsSave);
    std::string aside;
    if (row.moveAside) aside = setSaveFileAside(false);
    if (row.copyAside) aside = setSaveFileAside(true);
    if (row.message && (!aside.empty() || (row.endsSavedGame && savedGame)))
        engine::logWarning("save", fill(row.message, aside));

    sqlite3* db = openDB();
    createDBTable(db, false);
    closeDB(db);
    if (row.endsSavedGame && savedGame) {
        ProgressFlags::setBool(Flag::gameDataIsSave, false);
        SavePoint::save();
    }
    return state;
}

} // namespace SaveStart
