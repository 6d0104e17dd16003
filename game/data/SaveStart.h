#pragma once
// The start of a run judges the two stores of a saved game together before
// anything reads or writes them: the save database (records) and the
// settings (progress flags), whose whole copy the database keeps with every
// save. One table of cases (SaveStart.cpp) says what each state of the
// database leads to:
//
//   - a readable save is recovered: the records from the database, the
//     settings from the database's copy where it is newer than the file or
//     the file is missing or unreadable (the settings store sets an
//     unreadable file aside itself);
//   - a database that cannot be read, or that lacks its room or item
//     records (a table missing or empty), is set aside whole with one
//     message, and the game starts new;
//   - a readable database with progress whose settings are gone (no file,
//     or an unreadable one, and no copy: the store holds nothing) is copied
//     aside, with one message, before a new game could overwrite it.

#include <string>

namespace SaveStart {

enum class DatabaseState {
    absent,     // no file, or a file without any table of the game
    unreadable, // not a database, or its tables cannot be read
    incomplete, // the room or the item table is missing or empty
    orphaned,   // readable records, but no settings say a game is saved
    whole,      // readable records and their settings
};

enum class Aside {
    none,
    move, // renamed away before a new file is made
    copy, // copied away and kept in use
};

struct Case {
    DatabaseState state;
    Aside aside;
    bool endsSavedGame;  // "gameDataIsSave" becomes false
    const char* message; // %s: the path set aside; nullptr: nothing to say
};

// The row of the table for a state.
const Case& caseFor(DatabaseState state);

// What the database file is, looked at without changing it (a non-file
// where its journal belongs is moved aside first, with a message).
DatabaseState inspectDatabase();

// The judgement at launch, then the database opened, completed and loaded
// into both maps. Returns the state it found.
DatabaseState judgeAndLoad();

} // namespace SaveStart
