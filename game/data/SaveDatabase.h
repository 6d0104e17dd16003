#pragma once
// The save database "halvard.db" in the writable directory: the persistent copy
// of the room map and the item map, tables `room` and `item`. No connection
// stays open; every operation opens the file, works and closes it.
//
// Writing is all-or-nothing: seeding, the reset and every write-back run in
// one transaction, so a process killed while saving leaves the previous save.

#include <string>

struct sqlite3;

// The CREATE statements of the two tables.
extern const char* const kCreateRoomSql;
extern const char* const kCreateItemSql;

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

// Start-up (reset false): creates missing tables, seeds empty ones and loads
// both maps. Reset true first empties both tables; a failed delete ends the
// routine with the maps unchanged. db is opened and closed by the caller.
void createDBTable(sqlite3* db, bool reset);

// Insert the new-game rows, each in its own statement, on db.
void insertRoomSeedRows(sqlite3* db);
void insertItemSeedRows(sqlite3* db);

// Load a whole table into its map, replacing the records under their keys.
void convertDBToMapOnRoom();
void convertDBToMapOnItem();

// Write the changeable fields of every record (room status; item isUsed,
// isEnable, scrollIndex) to its row. Without db: on a connection of their own,
// in one transaction. With db: on the caller's connection, inside whatever
// transaction the caller holds.
void convertMapToDBOnRoom();
void convertMapToDBOnItem();
void convertMapToDBOnRoom(sqlite3* db);
void convertMapToDBOnItem(sqlite3* db);

// Both maps in one transaction on one connection (the background save).
void saveMapsToDB();

// When the file exists but is no readable database, or its tables cannot be
// read, renames it to "halvard.db.broken-<unix time>" and logs one line, so
// the next open starts a fresh save. Returns whether it did so.
bool setAsideUnreadableSaveFile();
