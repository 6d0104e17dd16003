#pragma once
// The key/value settings store: booleans, 32-bit integers and texts by key,
// with false / 0 / "" for keys never written. Every write replaces the file
// in the writable directory at once and atomically (temporary file, rename),
// so a killed process keeps every finished write; flush() also forces it to
// disk, which the application does when it goes to the background.

#include "engine/base/Value.h"

#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Forgets the loaded state; the next access reads the file again (a
    // restarted process in tests and scripted play).
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool def = false);
    int getIntegerForKey(const std::string& key, int def = 0);
    std::string getStringForKey(const std::string& key, const std::string& def = "");
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void flush();

    // "UserDefault.plist" in the writable directory.
    std::string getFilePath() const { return path_; }
    const ValueMap& values() const { return values_; }

private:
    UserDefault();
    void load();
    void save(bool sync);
    std::string path_;
    ValueMap values_;
};

} // namespace engine
