#pragma once
// One memo found in a room or a close-up view: its picture on a notepad, with
// the memo's title and text written over it while it is not yet recorded, and
// a button that records it into the notebook. On a first opening the hero
// comments on it; tapping the memo makes him comment again. The layer claims
// every touch and has no other way out than the record button.

#include "engine/Engine.h"

#include <vector>

class GameMainNoteLayer : public engine::Layer {
public:
    static constexpr int tagRecord = 999;
    static constexpr int recordValue = 5;

    // The layer of memo noteIndex, recording recordValue; nothing on failure.
    static GameMainNoteLayer* createNoteLayer(int noteIndex, int recordValue);
    // Opens the memo over the running scene (z-order 2, SceneTags::noteLayer): the note
    // opener of the rooms and views.
    static void openNote(int noteIndex, int recordValue);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Formats the words and speaks them in a dialogue box on this layer, one
    // line per "_"-separated piece.
    void mySetWordEnvent(const char* format, ...);

    int noteIndex = 0;
    int noteRecordValue = recordValue;

    engine::ui::Button* getMemoButton() const { return memoButton_; }
    engine::ui::Button* getRecordButton() const { return recordButton_; }

private:
    void build();

    std::vector<int> memoStates_;
    engine::RefPtr<engine::Layer> shield_;
    engine::TouchListenerSlot touchListener_;
    engine::ui::Button* memoButton_ = nullptr;
    engine::ui::Button* recordButton_ = nullptr;
    bool built_ = false;
};
