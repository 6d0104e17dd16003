#pragma once
// The one dialogue box of the game. A caller hands it lines, whether a touch
// shield is to cover the play scene while it is up (the blocks-scene flag),
// and an end code. Each tap shows the next line, fading in whole; the tap
// after the last line closes the box and runs the end action that the end
// code selects (DialogueEndCodes.cpp).
//
// Callers create it, start it with one make function and add it to their own
// layer at z-order 100. A box that is added but never started still claims
// the next touch and closes on it with end code 0.

#include "engine/Engine.h"
#include "game/dialogue/DialogueRecord.h"
#include "game/dialogue/LineSoundMap.h"

#include <map>
#include <string>

class GameDialogueLayer : public engine::Layer {
public:
    static constexpr int shieldZOrder = 8;
    // Where boxes stand on the layer that shows them: above its pictures.
    static constexpr int boxZOrder = 100;
    static constexpr int markerTag = 11; // the next-line marker inside the box

    static GameDialogueLayer* create();

    void onEnter() override;
    void onExit() override;
    bool init() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void makeDialogue(const DialogueLines& lines, bool blocksScene, int endCode);
    // One line; keeps the next line index (chaining on this box sets it to 0).
    void makeDialogue(DialogueRecord* line, bool blocksScene, int endCode);
    void makeDlgFXM(const DialogueLines& lines, bool blocksScene, int endCode, LineSoundMap sounds);
    // Shows the next line.
    void sayAWord();
    // Shows memo stamp n on the running scene.
    void doMemoListAction(int n);
    // The delayed continuation of end code 10.
    void playASound(float dt);

    // ---- Closing procedures of the end actions ----
    // Hides and removes the box; lifts the shield when this box put one up
    // (except for end code 2211, whose mini-game keeps it).
    void close(int endCode, bool blocksScene);
    // Removes the box and the shield, whatever the flag.
    void closeAndUnshield();
    // Starts lines on this same box (the box stays up), shield on.
    void chain(const DialogueLines& lines, int endCode);

    // ---- State ----
    bool isFinished() const { return finished_; }
    int getEndCode() const { return endCode_; }
    void setEndCode(int code) { endCode_ = code; }
    bool getBlocksScene() const { return blocksScene_; }
    int getNextLineIndex() const { return nextLine_; }
    void setNextLineIndex(int index) { nextLine_ = index; }
    int getPendingAction() const { return pendingAction_; }
    void setPendingAction(int action) { pendingAction_ = action; }
    const DialogueLines& getLines() const { return lines_; }
    const LineSoundMap& getLineSounds() const { return lineSounds_; }
    engine::Sprite* getBox() const { return box_; }
    engine::Label* getTextLabel() const { return textLabel_; }
    engine::Sprite* getMemoStamp() const { return memoStamp_.get(); }

    // The play scene the shield goes on (nothing outside play).
    static engine::Node* mainScene();
    // Whether a started box under root (shown, not finished) shows a line:
    // a second box started then would lift the shield the first one counts on.
    static bool showsLines(engine::Node* root);

private:
    void startDialogue(bool blocksScene, int endCode);
    void playLineSound(int index);
    bool allShown() const { return nextLine_ >= int(lines_.size()); }

    engine::TouchListenerSlot touchListener_;
    engine::Label* textLabel_ = nullptr;
    engine::Sprite* box_ = nullptr;
    bool blocksScene_ = false;
    DialogueLines lines_;
    int nextLine_ = 0;
    int endCode_ = 0;
    int pendingAction_ = 0;
    LineSoundMap lineSounds_;
    engine::RefPtr<engine::Sprite> memoStamp_;
    bool finished_ = false;
};
