#pragma once
// The concrete actions: moves, scales, rotations, fades, delay, sequence,
// spawn, repeats, frame animation, call-backs, remove-self, show and hide.

#include "engine/actions/Action.h"
#include "engine/base/RefMap.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

class Animation;

class MoveTo : public GradualAction {
public:
    static MoveTo* create(float duration, const Vec2& to);
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    // For an absolute move delta_ is worked out from to_ at each start; MoveBy fixes delta_ in
    // create and leaves to_ unused.
    Vec2 start_, delta_, to_;
    bool relative_ = false;
};

class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Vec2& delta);
};

class ScaleTo : public GradualAction {
public:
    static ScaleTo* create(float duration, float s);
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* t) override;
    void update(float t) override;

private:
    float sx_ = 1, sy_ = 1, startX_ = 1, startY_ = 1;
};

class RotateTo : public GradualAction {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    float to_ = 0, start_ = 0, delta_ = 0;
    bool relative_ = false;
};

class RotateBy : public RotateTo {
public:
    static RotateBy* create(float duration, float degrees);
};

class FadeTo : public GradualAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    uint8_t to_ = 255, from_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

class Wait : public GradualAction {
public:
    static Wait* create(float duration);
    void update(float) override {}
};

// Runs its actions one after another.
class Sequence : public GradualAction {
public:
    static Sequence* create(std::initializer_list<TimedAction*> actions);
    static Sequence* create(const std::vector<TimedAction*>& actions);
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;

private:
    RefVector<TimedAction> actions_;
    // Seconds from the start of the sequence, index for index with actions_.
    std::vector<double> starts_;
    size_t current_ = 0; // first action not finished yet
    // True while the action at current_ is started and not yet stopped, which tells stop whether a
    // child needs stopping.
    bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Together : public GradualAction {
public:
    static Together* create(std::initializer_list<TimedAction*> actions);
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;

private:
    RefVector<TimedAction> actions_;
    // One flag per action, reset on each start; a set flag means the action was already stopped.
    std::vector<bool> finished_;
};

class Repeat : public GradualAction {
public:
    static Repeat* create(TimedAction* action, unsigned times);
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;

private:
    RefPtr<TimedAction> inner_;
    unsigned times_ = 1, completed_ = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(GradualAction* action);
    void startWithTarget(Node* t) override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
    void stop() override;

private:
    RefPtr<GradualAction> inner_;
};

// Shows the frames of an animation on a sprite, each for the animation's delay.
class Animate : public GradualAction {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* t) override;
    void update(float t) override;

private:
    RefPtr<Animation> animation_;
    // Index of the frame last set, so the sprite is touched only on a change; -1 makes the first
    // update after a start set one.
    int shown_ = -1;
};

class Call : public InstantAction {
public:
    static Call* create(std::function<void()> fn);
    void update(float) override;

private:
    std::function<void()> fn_;
};

class RemoveFromParent : public InstantAction {
public:
    static RemoveFromParent* create();
    void update(float) override;
};

class Show : public InstantAction {
public:
    static Show* create();
    void update(float) override;
};

class Hide : public InstantAction {
public:
    static Hide* create();
    void update(float) override;
};

} // namespace engine
