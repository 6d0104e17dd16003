#pragma once
// The full-screen frame that hosts one mini-game ("minigame_01" to
// "minigame_04"). It claims every touch that its puzzle does not take, shows
// the mini-game's promotion icon while it is up, and ends the mini-game: the
// frame leaves the layer that opened it. While it is up, whoever opened it,
// its own touch shield stands on the play scene in place of any other (the
// dialogue's that end code 2211 leaves up for it), so the HUD, the bar and
// the back arrow take no taps; the shield comes down when the frame leaves.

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
    // Ends the mini-game: the frame leaves its opener, and its shield with it.
    void close();

    bool isEmpty() const { return puzzle_ == nullptr; }
    engine::Node* getPuzzle() const { return puzzle_; }
    // The shield the frame put up while it is up (nothing once a result box
    // has put up its own in its place).
    engine::Node* getShield() const { return shield_.get(); }

private:
    void raiseShield();
    void lowerShield();

    engine::Node* puzzle_ = nullptr;
    std::string name_;
    engine::RefPtr<engine::Node> shield_;
};
