#include "engine/storage/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

#include <ctime>
#include <filesystem>

namespace engine {

namespace {
UserDefault* gInstance = nullptr;
}

UserDefault* UserDefault::getInstance() {
    if (!gInstance) gInstance = new UserDefault();
    return gInstance;
}

void UserDefault::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

UserDefault::UserDefault() {
    // Fixed for the life of the instance, so a writable path set later takes effect only after
    // destroyInstance().
    path_ = FileUtils::getInstance()->getWritablePath() + "UserDefault.plist";
    load();
}

void UserDefault::load() {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    auto data = FileUtils::getInstance()->getDataFromFile(path_);
    Value root;
    if (parsePlist(data, root) && root.getType() == Value::Type::MAP) {
        values_ = std::move(root.asValueMap());
        return;
    }
    // Keep the unreadable file for inspection and start empty.
    std::string aside = path_ + ".broken-" + std::to_string(std::time(nullptr));
    std::filesystem::rename(path_, aside, ec);
    logLine("settings", "unreadable settings file moved to " + aside + "; starting empty");
}

void UserDefault::save(bool sync) {
    if (!writeFileAtomically(path_, toXmlPlist(Value(values_)), sync))
        logLine("settings", "cannot write " + path_);
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) {
    auto it = values_.find(key);
    // The default is returned without being stored, so hasKey() stays false.
    return it == values_.end() ? def : it->second.asBool();
}

int UserDefault::getIntegerForKey(const std::string& key, int def) {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.asInt();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.asString();
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    values_[key] = Value(value);
    save(false);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    values_[key] = Value(value);
    save(false);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    values_[key] = Value(value);
    save(false);
}

bool UserDefault::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void UserDefault::flush() {
    save(true);
}

} // namespace engine
