#include "game/data/SaveStart.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SavePoint.h"

#include <sqlite3.h>

#include <filesystem>

namespace SaveStart {

namespace {

using enum DatabaseState;

constexpr Case kCases[] = {
    {absent, Aside::none, true, "no save database; the saved game it held is gone, starting a new save"},
    {unreadable, Aside::move, true, "unreadable save file moved to %s; starting a new save"},
    {incomplete, Aside::move, true,
     "save file without its room or item records moved to %s; starting a new save"},
    {orphaned, Aside::copy, true, "the settings of the saved game are gone; its records are kept in %s"},
    {whole, Aside::none, false, nullptr},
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

// Nothing at all in the settings (no file, or one set aside, and no copy):
// whatever the records hold, their game's flags are gone.
bool settingsLost() {
    return engine::SettingsStore::getInstance()->values().empty();
}

std::string fill(const char* message, const std::string& path) {
    std::string out = message;
    if (size_t at = out.find("%s"); at != std::string::npos) out.replace(at, 2, path);
    return out;
}

// A directory (or anything but a file) where SQLite keeps its journal would
// make a whole save unreadable: it goes aside, and the save is read as it is.
void clearJournalPath() {
    namespace fs = std::filesystem;
    const std::string journal = saveFilePath() + "-journal";
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(journal, ec);
    if (!fs::exists(status) || fs::is_regular_file(status)) return;
    const std::string aside = engine::asideName(journal);
    fs::rename(journal, aside, ec);
    engine::logWarning("save", ec ? "cannot move " + journal + ", which is no file, aside"
                                  : journal + " was no file; moved to " + aside);
}

} // namespace

const Case& caseFor(DatabaseState state) {
    for (const Case& c : kCases)
        if (c.state == state) return c;
    return kCases[0];
}

DatabaseState inspectDatabase() {
    clearJournalPath();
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
        if (settingsLost() && holdsProgress(db)) state = orphaned;
        closeDB(db);
    }
    const Case& row = caseFor(state);
    const bool savedGame = ProgressFlags::getBool(Flag::gameDataIsSave);
    std::string aside;
    if (row.aside != Aside::none) aside = setSaveFileAside(row.aside == Aside::copy);
    if (row.message && (!aside.empty() || (row.endsSavedGame && savedGame)))
        engine::logWarning("save", fill(row.message, aside));

    sqlite3* db = openDB();
    createDBTable(db, false);
    closeDB(db);
    // Written even when it was false already: settings that were lost exist
    // again, so the next start finds a whole save.
    if (row.endsSavedGame && (savedGame || state == orphaned)) {
        ProgressFlags::setBool(Flag::gameDataIsSave, false);
        SavePoint::save();
    }
    return state;
}

} // namespace SaveStart
