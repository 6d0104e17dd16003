#pragma once
// The full-screen frame that hosts one mini-game ("minigame_01" to
// "minigame_04"). It claims every touch that its puzzle does not take, shows
// the mini-game's promotion icon while it is up, and ends the mini-game: the
// frame leaves the layer that opened it and the touch shield that was up for
// it when it opened (the one end code 2211 keeps) comes down with it.

#include "engine/Engine.h"
#include "game/puzzles/MiniGameTouchLayer.h"

#include <string>
#include <vector>

class GameDialogueLayer;

class MiniGameLayer : public MiniGameTouchLayer {
public:
    // The frame with the puzzle for `name`; an unknown name gives an empty
    // frame that goes away on its first tap.
    static MiniGameLayer* createMiniGame(const char* name);
    // The frame that holds a puzzle layer, or nothing.
    static MiniGameLayer* frameOf(engine::Node* puzzle);

    bool initWithName(const char* name);
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The layer that opened the mini-game.
    engine::Node* opener() const { return getParent(); }
    // A box on parent at z-order 100, shield on, saying the lines of the text
    // keys; nothing without a parent.
    static GameDialogueLayer* sayOn(engine::Node* parent, const std::vector<std::string>& keys, int endCode);
    GameDialogueLayer* sayOnOpener(const std::vector<std::string>& keys, int endCode) {
        return sayOn(opener(), keys, endCode);
    }
    // Ends the mini-game: the frame leaves its opener and the shield kept for
    // it is lifted (that shield only, found by identity).
    void close();

    bool isEmpty() const { return puzzle_ == nullptr; }
    engine::Node* getPuzzle() const { return puzzle_; }
    engine::Node* getKeptShield() const { return keptShield_.get(); }

private:
    engine::Node* puzzle_ = nullptr;
    std::string name_;
    engine::RefPtr<engine::Node> keptShield_;
};
