/*
 * Takes SQLite's write lock as soon as it is built and rolls back on destruction, unless commit()
 * has already ended the transaction.
 */
#include "game/data/SaveTransaction.h"

#include <sqlite3.h>

SaveTransaction::SaveTransaction(sqlite3* db)
    : db_(db), open_(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {}

SaveTransaction::~SaveTransaction() {
    if (open_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SaveTransaction::commit() {
    if (!open_) return false;
    // Cleared before COMMIT, so the destructor adds no second ROLLBACK.
    open_ = false;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}
