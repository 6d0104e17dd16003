#pragma once
// The save database "halvard.db" in the writable directory: the persistent copy
// of the room map and the item map, tables `room` and `item`. No connection
// stays open; every operation opens the file, works and closes it.
//
// Writing is all-or-nothing: seeding, the reset and every write-back run in
// one transaction, so a process killed while saving leaves the previous save.
// Beside `room` and `item` the file holds `pending_settings`: the settings
// store as committed with the records (see SavePoint), which readers of the
// two tables never see.

#include <string>

struct sqlite3;

// The CREATE statements of the two tables.
extern const char* const kCreateRoomSql;
extern const char* const kCreateItemSql;
extern const char* const kCreatePendingSettingsSql;

// The database file: the writable directory with "halvard.db" appended.
std::string saveFilePath();

// Opens (creating when missing) the database file.
sqlite3* openDB();
void closeDB(sqlite3* db);

// Run one statement; return the SQLite result code.
int createTable(const std::string& sql, sqlite3* db);
int insertDBTable(const std::string& sql, sqlite3* db);

// True when the table holds no rows.
bool tableIsNull(const std::string& name, sqlite3* db);

// Start-up (reset false): in one transaction creates missing tables and seeds
// empty ones, then loads both maps on db. Reset true first empties both
// tables in the same transaction; when that fails the maps stay as they were.
// db is opened and closed by the caller. Returns whether it seeded a save
// that was missing or empty (a start that found no saved game).
bool createDBTable(sqlite3* db, bool reset);
// The statements of createDBTable, for a caller that holds the transaction
// (and adds statements of its own to it). False when a statement failed.
bool createAndSeedTables(sqlite3* db, bool reset);

// Insert the new-game rows, each in its own statement, on db.
void insertRoomSeedRows(sqlite3* db);
void insertItemSeedRows(sqlite3* db);

// Load a whole table into its map, replacing the records under their keys;
// the loaded records count as saved. Without db on a connection of their own.
void convertDBToMapOnRoom();
void convertDBToMapOnItem();
void convertDBToMapOnRoom(sqlite3* db);
void convertDBToMapOnItem(sqlite3* db);

enum class SavedRows { all, unsaved };
// Write the changeable fields (room status; item isUsed, isEnable,
// scrollIndex) of every record, or of the records that differ from their
// rows, on db inside whatever transaction the caller holds. False when a
// statement failed. The records are not marked saved: the caller does that
// once its transaction committed (markRecordsSaved).
bool convertMapToDBOnRoom(sqlite3* db, SavedRows rows = SavedRows::all);
bool convertMapToDBOnItem(sqlite3* db, SavedRows rows = SavedRows::all);
bool hasUnsavedRecords();
void markRecordsSaved();

// The table exists in the file.
bool tableExists(sqlite3* db, const char* name);
// The file passes SQLite's own check and both tables, where present, answer
// the loaders' queries.
bool isReadableSave(sqlite3* db);

// Moves the file (with its journal) to "halvard.db.broken-<unix time>" (a
// counter after it when that name is taken), or copies it there and keeps it
// in use; returns the new path, or the empty text when that failed.
// Start-up's judgement (SaveStart) decides when.
std::string setSaveFileAside(bool copy);
