#pragma once
// The one save point of the game. Memory is the truth: the room and item
// records and the settings store change in memory only, and their setters
// mark what changed. At the end of every frame in which something changed,
// save() commits it all at once:
//
//   1. one transaction of the save database holds the changed records and a
//      copy of the whole settings store (table `pending_settings`);
//   2. the settings file is left behind: the copy is what a start applies.
//      Going to the background and a reset replace the file (atomic rename)
//      by that same copy, so that it stands on its own.
//
// A kill before 1 commits leaves both stores as of the previous frame; a kill
// after it leaves the copy in the database, and the next start writes the
// copy to the settings file before anything reads it (restorePendingSettings).
// The copy is the whole store and stays in the database (a save whose
// settings did not change keeps it): the settings' second store, from which
// a start recovers a lost or unreadable settings file.
//
// A failed write is told once per kind (the database, the settings file) on
// standard error, and the failure handler runs each time saving turns from
// working to failing; the game goes on from memory and writes again at the
// next save that has something new (or on going to the background).

#include <functional>

struct sqlite3;

namespace SavePoint {

// Called by the records' setters when a saved field changed.
void noteChange();

// Makes save() the stage's frame-end handler (the launch handler).
void install();
// Closes the connection the save point keeps open between saves (a launch
// starts with none; the next save opens it again).
void closeConnection();
// Runs when a save fails after the last one worked (the player is told).
void setFailureHandler(std::function<void()> handler);

enum class Mode {
    frame,      // what changed, written without forcing it to disk
    background, // every record and the settings, forced to disk
};
// Commits what changed (nothing, and no file touched, when nothing did).
// Returns false when writing failed.
bool save(Mode mode = Mode::frame);

// The new-game reset's commit: both tables emptied and reseeded and the
// settings copy in one transaction, then both maps reloaded and the settings
// file written. False (maps unchanged) when the transaction failed.
bool reset(bool sync);

// At start, on the opened save: a settings copy newer than the settings file
// (a kill came between the two steps, or the file is lost) is written to it.
// Returns whether the settings changed.
bool restorePendingSettings(sqlite3* db);

} // namespace SavePoint
