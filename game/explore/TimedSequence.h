#pragma once
// A timed step that must finish once it has started: a floor change, an
// animation that gives or opens something, a delayed reward. While it runs it
// holds a touch shield of its own over the whole screen (tag
// SceneTags::sequenceShield, ahead of every other touch listener), unless what
// it changes is protected otherwise (an item's flight into the bar reserves
// its item and slot before it starts, and the player's taps go on), and its end
// step is scheduled on this node, which sits on the running scene rather than
// on the room or view that started it: the end runs even when that layer has
// left the scene. The end must reach what it changes through something that
// outlives the starter (the item records, the bar's or play scene's
// accessors, a RefPtr it holds), never through a raw pointer to the starter.

#include "engine/Engine.h"

#include <functional>

class TimedSequence : public engine::Node {
public:
    static constexpr int touchPriority = -140;
    enum class Shield { wholeScreen, none };

    // Puts the shield up on the running scene (with Shield::none, only the
    // node that runs the end) and runs `end` after `seconds`. Nothing when no
    // scene runs (the end then runs at once).
    static TimedSequence* start(float seconds, std::function<void()> end,
                                Shield shield = Shield::wholeScreen);
    // Runs the end now if it has not run yet, then lowers the shield.
    void finish();
    bool isFinished() const { return finished_; }
    // Sequences whose end has not run yet.
    static int runningCount();

    void onEnter() override;
    void onExit() override;
    ~TimedSequence() override;

private:
    std::function<void()> end_;
    bool finished_ = false;
    bool shields_ = true;
    engine::TouchListenerSlot touchListener_;
    static int running_;
};
