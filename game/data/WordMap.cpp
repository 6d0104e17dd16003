#include "game/data/WordMap.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "game/data/ProgressFlags.h"

#include <unordered_set>

engine::Dict Word_Map;

namespace {
// Missing keys already logged since the last load.
std::unordered_set<std::string> gReportedMissing;
} // namespace

void loadWordMap() {
    const char* file =
        ProgressFlags::getBool(Flag::isAnotherLanguage) ? "wordPlistAnother.plist" : "wordPlist.plist";
    engine::Dict words = engine::Files::getInstance()->readDict(file);
    Word_Map = std::move(words);
    gReportedMissing.clear();
}

std::string wordText(const std::string& key) {
    auto it = Word_Map.find(key);
    if (it != Word_Map.end()) return it->second.asString();
    if (gReportedMissing.insert(key).second) engine::logError("words", "missing text key " + key);
    return "[" + key + "]";
}
