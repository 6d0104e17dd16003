#include "engine/storage/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

namespace {

SettingsStore* gInstance = nullptr;

bool parseStore(const std::vector<uint8_t>& data, Dict& out, bool* cutAtNul = nullptr) {
    Value root;
    if (!parsePlist(data, root, cutAtNul) || root.getType() != Value::Type::DICT) return false;
    out = std::move(root.asDict());
    return true;
}

// Forces a file already written to disk.
bool syncToDisk(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

SettingsStore* SettingsStore::getInstance() {
    if (!gInstance) gInstance = new SettingsStore();
    return gInstance;
}

void SettingsStore::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

SettingsStore::SettingsStore() {
    path_ = Files::getInstance()->getWritableDir() + "settings.plist";
    load();
}

void SettingsStore::load() {
    std::error_code ec;
    // A writer killed before its rename leaves its temporary file behind.
    if (std::string done = takeOverTemporaryFile(path_); !done.empty()) logWarning("settings", done);
    if (!std::filesystem::exists(path_, ec)) return;
    std::vector<uint8_t> data;
    std::string why = "not a property list (dictionary)";
    bool cutAtNul = false;
    if (readFile(path_, data, why) && parseStore(data, values_, &cutAtNul)) {
        if (cutAtNul) logWarning("settings", "a text in the settings file holds a NUL byte; read up to it");
        return;
    }
    // Keep the unreadable file for inspection and start empty.
    std::string aside = asideName(path_);
    std::filesystem::rename(path_, aside, ec);
    logWarning("settings", "unreadable settings file (" + why + ") moved to " + aside + "; starting empty");
}

std::string SettingsStore::serialize() const {
    return toXmlPlist(Value(values_));
}

bool SettingsStore::writeSerialized(const std::string& contents, bool sync, Replace replace) {
    if (!writeFileAtomically(path_, contents, sync, replace)) {
        if (!writeFailing_) logError("settings", "cannot write " + path_);
        writeFailing_ = true;
        return false;
    }
    writeFailing_ = false;
    unsaved_ = false;
    fileBehind_ = false;
    return true;
}

bool SettingsStore::save() {
    return !unsaved_ || writeSerialized(serialize(), false);
}

void SettingsStore::keptElsewhere() {
    if (!unsaved_) return;
    unsaved_ = false;
    fileBehind_ = true;
}

bool SettingsStore::flush() {
    if (unsaved_ || fileBehind_) return writeSerialized(serialize(), true);
    std::error_code ec;
    return !std::filesystem::exists(path_, ec) || syncToDisk(path_);
}

SettingsStore::Restored SettingsStore::restore(const std::string& contents) {
    Dict restored;
    if (!parseStore({contents.begin(), contents.end()}, restored)) return Restored::unreadable;
    if (restored == values_) return Restored::same;
    values_ = std::move(restored);
    ++changes_;
    unsaved_ = true;
    return writeSerialized(contents, false) ? Restored::written : Restored::notWritten;
}

bool SettingsStore::getBool(const std::string& key, bool def) {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.asBool();
}

int SettingsStore::getInteger(const std::string& key, int def) {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.asInt();
}

std::string SettingsStore::getString(const std::string& key, const std::string& def) {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.asString();
}

void SettingsStore::set(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    unsaved_ = true;
    ++changes_;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    set(key, Value(value));
}

void SettingsStore::setInteger(const std::string& key, int value) {
    set(key, Value(value));
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    set(key, Value(value));
}

} // namespace engine
