#include "game/data/WordMap.h"

#include "engine/base/Log.h"
#include "engine/nodes/Texture.h"
#include "engine/storage/Files.h"
#include "game/data/ProgressFlags.h"

#include <unordered_set>

engine::Dict Word_Map;

namespace {
// Missing keys already logged since the last load.
std::unordered_set<std::string> gReportedMissing;
} // namespace

void loadWordMap() {
    const bool english = ProgressFlags::getBool(Flag::isAnotherLanguage);
    const char* file = english ? "wordPlistAnother.plist" : "wordPlist.plist";
    engine::Dict words = engine::Files::getInstance()->readDict(file);
    Word_Map = std::move(words);
    gReportedMissing.clear();
    usePicturesOf(english);
}

void usePicturesOf(bool english) {
    engine::Textures::getInstance()->setTwinSuffix(english ? englishPictureSuffix : "");
}

std::string wordText(const std::string& key) {
    auto it = Word_Map.find(key);
    if (it != Word_Map.end()) return it->second.asString();
    // insert reports true only for a key not yet in the set.
    if (gReportedMissing.insert(key).second) engine::logError("words", "missing text key " + key);
    return "[" + key + "]";
}
