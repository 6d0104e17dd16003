#include "game/data/SavePoint.h"

#include "engine/base/Log.h"
#include "engine/stage/Stage.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SaveTransaction.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace {

uint64_t recordChanges = 0;
// recordChanges when every record last matched its row: until a setter notes
// a change, a frame need not look through the records.
uint64_t recordsSavedAt = 0;
// Set after a failed save: the change count it failed at, so that the next
// attempt waits for something new instead of retrying every frame.
bool failing = false;
uint64_t failedAt = 0;
std::function<void()> failureHandler;

enum class Failure { database, settingsFile };
bool told[2] = {false, false};

engine::SettingsStore* store() {
    return engine::SettingsStore::getInstance();
}

uint64_t changeCount() {
    return recordChanges + store()->changeCount();
}

bool recordsUnsaved() {
    if (recordChanges == recordsSavedAt) return false;
    if (hasUnsavedRecords()) return true;
    recordsSavedAt = recordChanges;
    return false;
}

// The save point's one connection, kept open from save to save (opening the
// file and reading its schema again cost more than the frame's writes), and
// opened again when the file it was opened on is no longer the save file (set
// aside, created anew, another writable directory). The journal is kept
// between commits (PERSIST) instead of made and removed for every one.
struct Connection {
    sqlite3* db = nullptr;
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
} connection;

bool sameFile(const std::string& path, struct stat& st) {
    return ::stat(path.c_str(), &st) == 0 && path == connection.path && st.st_dev == connection.device &&
           st.st_ino == connection.inode;
}

sqlite3* openForWriting(bool sync) {
    const std::string path = saveFilePath();
    struct stat st {};
    if (!connection.db || !sameFile(path, st)) {
        SavePoint::closeConnection();
        connection.db = openDB();
        sqlite3_exec(connection.db, "PRAGMA journal_mode = PERSIST", nullptr, nullptr, nullptr);
        connection.path = path;
        if (::stat(path.c_str(), &st) == 0) connection.device = st.st_dev, connection.inode = st.st_ino;
    }
    sqlite3_exec(connection.db, sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF", nullptr,
                 nullptr, nullptr);
    return connection.db;
}

// Replaces the copy in the database by contents; empty contents (the
// settings did not change) keep the copy there, which still holds them.
bool writePendingSettings(sqlite3* db, const std::string& contents) {
    if (contents.empty()) return true;
    if (sqlite3_exec(db, "delete from pending_settings", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt* stmt = nullptr;
    bool ok =
        sqlite3_prepare_v2(db, "insert into pending_settings values (?)", -1, &stmt, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(stmt, 1, contents.data(), int(contents.size()), SQLITE_STATIC);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    sqlite3_finalize(stmt);
    return ok;
}

// A failed save: told once per kind on standard error until saving works
// again, the handler whenever saving stops working.
bool failed(Failure kind, const std::string& reason) {
    if (!told[int(kind)]) {
        told[int(kind)] = true;
        engine::logWarning("save", std::string(kind == Failure::database ? "cannot write the save database"
                                                                         : "cannot write the settings file") +
                                       " (" + reason + "); playing on and writing again at the next save");
    }
    const bool wasWorking = !failing;
    failing = true;
    failedAt = changeCount();
    if (wasWorking && failureHandler) failureHandler();
    return false;
}

// Step 2: the settings file from the copy just committed. A frame's save
// leaves the file behind: the copy in the database is what a start applies,
// and the file is written when it must stand on its own (going to the
// background, a reset).
bool writeSettings(const std::string& contents, bool sync, bool frame) {
    if (frame) {
        store()->keptElsewhere();
        return true;
    }
    if (contents.empty()) return !sync || store()->flush();
    // The copy committed with the records stands in while the file is replaced.
    if (store()->writeSerialized(contents, sync, engine::Replace::afterRemovingOld)) return true;
    return failed(Failure::settingsFile, "the file could not be replaced");
}

// Both steps: write(db) in one transaction, committed(db) on the same
// connection once it holds, then the settings file from contents.
template <class Write, class Committed>
bool commit(bool sync, bool frame, const std::string& contents, Write write, Committed committed) {
    sqlite3* db = openForWriting(sync);
    bool ok = false;
    std::string reason = "no connection";
    {
        SaveTransaction transaction(db);
        ok = write(db) && transaction.commit();
        // Read before the transaction's roll-back replaces the message.
        if (!ok && db) reason = sqlite3_errmsg(db);
    }
    if (!ok) {
        failed(Failure::database, reason);
        SavePoint::closeConnection();
        return false;
    }
    committed(db);
    if (!writeSettings(contents, sync, frame)) return false;
    failing = false;
    told[0] = told[1] = false;
    return true;
}

} // namespace

namespace SavePoint {

void noteChange() {
    ++recordChanges;
}

void closeConnection() {
    if (connection.db) closeDB(connection.db);
    connection = {};
}

void install() {
    closeConnection();
    engine::Stage::getInstance()->setFrameEndHandler([] { save(); });
}

void setFailureHandler(std::function<void()> handler) {
    failureHandler = std::move(handler);
}

bool save(Mode mode) {
    const bool background = mode == Mode::background;
    const bool settingsChanged = store()->hasUnsavedChanges();
    if (!background) {
        if (!settingsChanged && !recordsUnsaved()) return true;
        if (failing && changeCount() == failedAt) return false;
    }
    const std::string contents = settingsChanged ? store()->serialize() : std::string();
    const SavedRows rows = background ? SavedRows::all : SavedRows::unsaved;
    return commit(
        background, !background, contents,
        [&](sqlite3* db) {
            return writePendingSettings(db, contents) && convertMapToDBOnRoom(db, rows) &&
                   convertMapToDBOnItem(db, rows);
        },
        [](sqlite3*) {
            markRecordsSaved();
            recordsSavedAt = recordChanges;
        });
}

bool reset(bool sync) {
    const std::string contents = store()->serialize();
    return commit(
        sync, false, contents,
        [&](sqlite3* db) { return createAndSeedTables(db, true) && writePendingSettings(db, contents); },
        [](sqlite3* db) {
            convertDBToMapOnRoom(db);
            convertDBToMapOnItem(db);
        });
}

bool restorePendingSettings(sqlite3* db) {
    std::string contents;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "select contents from pending_settings", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        contents.assign(text ? text : "", size_t(sqlite3_column_bytes(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    if (contents.empty()) return false;
    using Restored = engine::SettingsStore::Restored;
    Restored restored = store()->restore(contents);
    // A file behind its copy is the usual case: frames save the settings
    // into the database only.
    if (restored == Restored::unreadable)
        engine::logWarning("save", "the settings copy kept with the last save is unreadable; ignored");
    // The copy stays: it is the settings' second store, read again at every
    // start in case the file is lost.
    return restored == Restored::written || restored == Restored::notWritten;
}

} // namespace SavePoint
