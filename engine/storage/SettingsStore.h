#pragma once
// The key/value settings store: booleans, 32-bit integers and texts by key,
// with false / 0 / "" for keys never written. Memory holds the values; a
// setter only marks the store changed (a value equal to the one held changes
// nothing), and save() replaces the file in the writable directory once,
// atomically (temporary file, rename), with everything set since the last
// save. flush() does the same and forces the file to disk, which the
// application does when it goes to the background.

#include "engine/base/Value.h"
#include "engine/storage/Files.h"

#include <cstdint>
#include <string>

namespace engine {

class SettingsStore {
public:
    static SettingsStore* getInstance();
    // Forgets the loaded state and anything not saved; the next access reads
    // the file again (a restarted process in tests and scripted play).
    static void destroyInstance();

    bool getBool(const std::string& key, bool def = false);
    int getInteger(const std::string& key, int def = 0);
    std::string getString(const std::string& key, const std::string& def = "");
    void setBool(const std::string& key, bool value);
    void setInteger(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);

    // Something was set since the last successful save.
    bool hasUnsavedChanges() const { return unsaved_; }
    // Counts every set that changed a value (for callers that retry a
    // failed save only once something new happened).
    uint64_t changeCount() const { return changes_; }
    // Writes the file when something changed; false when the write failed
    // (the changes stay marked and go out with the next save).
    bool save();
    // Writes the file and forces it to disk, also when nothing changed.
    bool flush();
    // What was set is kept in another store whose copy a start applies (the
    // save database): nothing is unsaved any more, and the file, now behind,
    // is written at the next flush.
    void keptElsewhere();

    // The whole store as the file holds it, and writing exactly that text
    // (what save() does in two steps, for callers that keep a copy of it and
    // may therefore let the file be missing for a moment, Replace::afterRemovingOld).
    std::string serialize() const;
    bool writeSerialized(const std::string& contents, bool sync, Replace replace = Replace::overOld);
    // Replaces the values and the file by a serialized store (a copy kept
    // elsewhere that the file may not have received); nothing is written
    // when the store already holds exactly those values.
    enum class Restored { unreadable, same, written, notWritten };
    Restored restore(const std::string& contents);

    const Dict& values() const { return values_; }

private:
    SettingsStore();
    void load();
    void set(const std::string& key, Value value);
    std::string path_;
    Dict values_;
    bool unsaved_ = false;
    bool fileBehind_ = false;
    bool writeFailing_ = false;
    uint64_t changes_ = 0;
};

} // namespace engine
