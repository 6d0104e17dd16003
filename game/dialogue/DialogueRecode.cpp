/*
 * Turns texts or text-table keys into dialogue records, one per entry and in the given order, each
 * made through createWithStr.
 */
#include "game/dialogue/DialogueRecode.h"

#include "game/data/WordMap.h"

DialogueRecode* DialogueRecode::create() {
    return engine::createAutoreleased<DialogueRecode>();
}

DialogueRecode* DialogueRecode::createWithStr(const std::string& text) {
    DialogueRecode* record = create();
    record->setDialogueStr(text);
    return record;
}

DialogueLines dialogueLinesFromTexts(const std::vector<std::string>& texts) {
    DialogueLines lines;
    for (const std::string& text : texts) lines.pushBack(DialogueRecode::createWithStr(text));
    return lines;
}

DialogueLines dialogueLinesFromKeys(const std::vector<std::string>& keys) {
    DialogueLines lines;
    // The key is looked up here, once, so the record holds the resulting text and not the key.
    for (const std::string& key : keys) lines.pushBack(DialogueRecode::createWithStr(wordText(key)));
    return lines;
}

DialogueLines dialogueLinesFromKeys(std::initializer_list<const char*> keys) {
    return dialogueLinesFromKeys(std::vector<std::string>(keys.begin(), keys.end()));
}
