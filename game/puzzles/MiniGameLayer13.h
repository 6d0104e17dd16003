#pragma once
// The two word puzzles typed on the on-screen letter keyboard: "minigame_01"
// (six letters) and "minigame_03" (eight characters). Keys fill the answer
// slots left to right, the delete button steps back, the confirm button
// checks the answer.

#include "engine/Engine.h"
#include "game/puzzles/MiniGameTouchLayer.h"

#include <string>

class MiniGameLayer13 : public MiniGameTouchLayer {
public:
    static constexpr int keyCount = 32;
    static constexpr int maxSlots = 8;
    static constexpr int firstSlotTag = 101; // the label of the first answer slot
    // Names of the two buttons, so that scripts and tests find them like keys.
    static constexpr const char* deleteButtonName = "delete";
    static constexpr const char* confirmButtonName = "confirm";

    static MiniGameLayer13* createMiniGameLayer(const char* name);
    bool init(const char* name);

    void createKeyboard();
    void createMiniGame01Layer();
    void createMiniGame03Layer();
    void touchKeyboardCallBack(const std::string& key);
    void menuBackCallback(engine::Ref* sender);
    void menuGoCallback(engine::Ref* sender);

    // The letters typed so far, slot by slot (empty slots add nothing).
    std::string answer() const;
    int getCursor() const { return cursor; }
    int getPuzzleKind() const { return puzzleKind; }
    int slotCount() const;
    engine::Sprite* answerField(int slot) const { return answerFields[slot]; }

    static const char* const keyNames[keyCount];

private:
    using MiniGameTouchLayer::init;
    void createAnswerSlots(int kind);
    void moveCursor(int slot);
    void checkFirstPuzzle();
    void checkThirdPuzzle();

    int cursor = -1;
    // The answer boxes' scale (the cursor's box is drawn a little larger).
    float fieldScale = 1.0f;
    engine::Sprite* answerFields[maxSlots] = {};
    int puzzleKind = 0;
};
