#pragma once
// All-or-nothing writing of the save database: statements run between
// construction and commit() land together; a transaction that is destroyed
// uncommitted (or a process killed meanwhile) leaves the file as before.

struct sqlite3;

class SaveTransaction {
public:
    explicit SaveTransaction(sqlite3* db);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Returns false when the commit failed (everything was rolled back).
    bool commit();

private:
    sqlite3* db_;
    bool open_;
};
