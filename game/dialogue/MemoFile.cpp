#include "game/dialogue/MemoFile.h"

#include "engine/storage/Files.h"
#include "game/data/DataCenter.h"
#include "game/data/ProgressFlags.h"

namespace MemoFile {

const char* fileName() {
    return ProgressFlags::getBool(Flag::isAnotherLanguage) ? "notesAnother.plist" : "notes.plist";
}

std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const engine::Value& v : engine::Files::getInstance()->readList(fileName()))
        out.push_back(v.asString());
    return out;
}

std::vector<int> states() {
    std::vector<int> out;
    for (const engine::Value& v :
         DataCenter::getInstance()->getValueVectorByKey(ProgressFlags::key(Flag::notelist)))
        out.push_back(v.asInt());
    return out;
}

int stateOf(const std::vector<int>& states, size_t n) {
    // With three stored states, n = 3 gives 4, and so does a stored 0 or 6.
    if (n >= states.size() || states[n] < 1 || states[n] > 5) return notFound;
    return states[n];
}

void setState(size_t n, int value) {
    const char* key = ProgressFlags::key(Flag::notelist);
    engine::List list = DataCenter::getInstance()->getValueVectorByKey(key);
    if (n >= list.size()) return;
    list[n] = engine::Value(value);
    DataCenter::getInstance()->setValueVectorForKey(list, key);
}

} // namespace MemoFile
