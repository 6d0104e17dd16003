#pragma once
// One line of dialogue: the text shown, and a title that is kept but never shown.

#include "engine/Engine.h"

#include <initializer_list>
#include <string>
#include <vector>

class DialogueRecord : public engine::Ref {
public:
    // An empty record, auto-released.
    static DialogueRecord* create();
    // A record holding text, auto-released.
    static DialogueRecord* createWithStr(const std::string& text);
    bool init() { return true; }

    void setDialogueTitle(const std::string& title) { title_ = title; }
    const std::string& getDialogueTitle() const { return title_; }
    void setDialogueStr(const std::string& text) { text_ = text; }
    const std::string& getDialogueStr() const { return text_; }

private:
    std::string title_;
    std::string text_;
};

// The lines of one dialogue; the vector retains every record in it.
using DialogueLines = engine::RefVector<DialogueRecord>;

// One record per text, in order.
DialogueLines dialogueLinesFromTexts(const std::vector<std::string>& texts);
// One record per text-table key, in order (texts from Word_Map).
DialogueLines dialogueLinesFromKeys(const std::vector<std::string>& keys);
DialogueLines dialogueLinesFromKeys(std::initializer_list<const char*> keys);
