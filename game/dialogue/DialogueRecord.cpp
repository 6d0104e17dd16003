#include "game/dialogue/DialogueRecord.h"

#include "game/data/WordMap.h"

DialogueRecord* DialogueRecord::create() {
    return engine::createPooled<DialogueRecord>();
}

DialogueRecord* DialogueRecord::createWithStr(const std::string& text) {
    DialogueRecord* record = create();
    record->setDialogueStr(text);
    return record;
}

DialogueLines dialogueLinesFromTexts(const std::vector<std::string>& texts) {
    DialogueLines lines;
    for (const std::string& text : texts) lines.pushBack(DialogueRecord::createWithStr(text));
    return lines;
}

DialogueLines dialogueLinesFromKeys(const std::vector<std::string>& keys) {
    DialogueLines lines;
    for (const std::string& key : keys) lines.pushBack(DialogueRecord::createWithStr(wordText(key)));
    return lines;
}

DialogueLines dialogueLinesFromKeys(std::initializer_list<const char*> keys) {
    // Copies the literals into strings and passes them to the vector overload, which does the
    // lookup; no entry may be null.
    return dialogueLinesFromKeys(std::vector<std::string>(keys.begin(), keys.end()));
}
