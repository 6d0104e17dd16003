#pragma once
// The pay telephone "minigame_04": seven characters dialled on a twelve-key
// pad, then the call button. The right number uses up the 10-yen coin at
// once and pays the battery and the next story chapter 0.8 s later.

#include "engine/Engine.h"
#include "game/puzzles/MiniGameTouchLayer.h"

#include <string>

class MiniGameLayer4 : public MiniGameTouchLayer {
public:
    static constexpr int answerLength = 7;
    static constexpr int coinItem = 27;
    static constexpr int batteryItem = 26;
    static constexpr float rewardDelay = 0.8f;
    static constexpr int rewardChapter = 101;
    static constexpr const char* callButtonName = "call";
    static constexpr const char* displayName = "telephoneText";

    static MiniGameLayer4* createMiniGameLayer(const char* name);
    bool init(const char* name);

    void createTelephoneKeyLayer();
    void menuItemCallback(engine::MenuItem* key);
    void menuGoCallback(engine::Ref* sender);
    // The delayed reward of a right call. Class-level: it runs after the
    // keypad, and maybe the room that opened it, are gone.
    static void playAnotherSound(float dt);

    const std::string& dialled() const;
    bool getIsCorrect() const { return isCorrect; }

private:
    using MiniGameTouchLayer::init;
    int answerDigits[answerLength] = {};
    int lastIndex = -1;
    bool isCorrect = true;
    engine::Label* display = nullptr;
};
