#include "engine/actions/Actions.h"

#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Slack for rounding in summed frame times: 36 steps of 1/60 s may add up to slightly under 0.6,
// and without it the action would last one frame more.
constexpr double kEps = 1e-5;

template <class T> T* make() {
    T* a = new T();
    a->releaseLater();
    return a;
}
} // namespace

// ---- Base classes ----

void GradualAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void GradualAction::step(float dt) {
    elapsed_ += dt;
    float t = duration_ <= 0 ? 1.f : float(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    if (isDone()) t = 1;
    update(t);
}

bool GradualAction::isDone() const {
    return elapsed_ + kEps >= duration_;
}

bool GradualAction::initWithDuration(float d) {
    duration_ = std::max(0.f, d);
    return true;
}

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float) {
    done_ = true;
    update(1);
}

// ---- Moves, scales, rotations, fades ----

MoveTo* MoveTo::create(float duration, const Vec2& to) {
    auto a = make<MoveTo>();
    a->initWithDuration(duration);
    a->to_ = to;
    return a;
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto a = make<MoveBy>();
    a->initWithDuration(duration);
    a->delta_ = delta;
    a->relative_ = true;
    return a;
}

void MoveTo::startWithTarget(Node* t) {
    GradualAction::startWithTarget(t);
    start_ = t->getPosition();
    if (!relative_) delta_ = to_ - start_;
}

void MoveTo::update(float t) {
    // An absolute move ends on to_ itself, as start_ + delta_ can miss it by a rounding error.
    if (target_) target_->setPosition(t >= 1 && !relative_ ? to_ : start_ + delta_ * t);
}

ScaleTo* ScaleTo::create(float duration, float s) {
    return create(duration, s, s);
}

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto a = make<ScaleTo>();
    a->initWithDuration(duration);
    a->sx_ = sx;
    a->sy_ = sy;
    return a;
}

void ScaleTo::startWithTarget(Node* t) {
    GradualAction::startWithTarget(t);
    startX_ = t->getScaleX();
    startY_ = t->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(startX_ + (sx_ - startX_) * t, startY_ + (sy_ - startY_) * t);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto a = make<RotateTo>();
    a->initWithDuration(duration);
    a->to_ = degrees;
    return a;
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto a = make<RotateBy>();
    a->initWithDuration(duration);
    a->delta_ = degrees;
    a->relative_ = true;
    return a;
}

void RotateTo::startWithTarget(Node* t) {
    GradualAction::startWithTarget(t);
    start_ = t->getRotation();
    if (!relative_) {
        // Turn the short way round.
        float d = std::fmod(to_ - start_, 360.f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        delta_ = d;
    }
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto a = make<FadeTo>();
    a->initWithDuration(duration);
    a->to_ = opacity;
    return a;
}

FadeIn* FadeIn::create(float duration) {
    auto a = make<FadeIn>();
    a->initWithDuration(duration);
    a->to_ = 255;
    return a;
}

FadeOut* FadeOut::create(float duration) {
    auto a = make<FadeOut>();
    a->initWithDuration(duration);
    a->to_ = 0;
    return a;
}

void FadeTo::startWithTarget(Node* t) {
    GradualAction::startWithTarget(t);
    from_ = t->getOpacity();
}

// The difference is signed, so fading down works, and the result is rounded: from 255 to 0 at t =
// 0.5 gives 127.5, set as 128.
void FadeTo::update(float t) {
    if (target_) target_->setOpacity(uint8_t(std::lround(from_ + (int(to_) - int(from_)) * t)));
}

Wait* Wait::create(float duration) {
    auto a = make<Wait>();
    a->initWithDuration(duration);
    return a;
}

// ---- Composites ----

Sequence* Sequence::create(std::initializer_list<TimedAction*> actions) {
    return create(std::vector<TimedAction*>(actions));
}

Sequence* Sequence::create(const std::vector<TimedAction*>& actions) {
    auto a = make<Sequence>();
    double total = 0;
    for (auto* act : actions) {
        if (!act) continue;
        a->actions_.pushBack(act);
        a->starts_.push_back(total);
        total += act->getDuration();
    }
    a->initWithDuration(float(total));
    return a;
}

void Sequence::startWithTarget(Node* t) {
    GradualAction::startWithTarget(t);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    double now = t * double(duration_);
    if (t >= 1) now = duration_;
    // Finish every action whose end lies at or before now, then advance the
    // one that is running. A call-back inside may stop this sequence.
    while (current_ < actions_.size() && target_) {
        TimedAction* act = actions_.at(current_);
        double start = starts_[current_];
        double end = start + act->getDuration();
        if (now + kEps < start) break;
        if (!currentStarted_) {
            act->startWithTarget(target_);
            currentStarted_ = true;
        }
        if (now + kEps >= end) {
            act->update(1);
            if (!target_) return;
            act->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        act->update(float((now - start) / act->getDuration()));
        break;
    }
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_.at(current_)->stop();
    currentStarted_ = false;
    GradualAction::stop();
}

Together* Together::create(std::initializer_list<TimedAction*> actions) {
    auto a = make<Together>();
    float longest = 0;
    for (auto* act : actions) {
        if (!act) continue;
        a->actions_.pushBack(act);
        longest = std::max(longest, act->getDuration());
    }
    a->initWithDuration(longest);
    return a;
}

void Together::startWithTarget(Node* t) {
    GradualAction::startWithTarget(t);
    finished_.assign(actions_.size(), false);
    for (auto* act : actions_) act->startWithTarget(t);
}

void Together::update(float t) {
    double now = t >= 1 ? duration_ : t * double(duration_);
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        TimedAction* act = actions_.at(i);
        double d = act->getDuration();
        if (now + kEps >= d) {
            act->update(1);
            act->stop();
            finished_[i] = true;
        } else {
            act->update(float(now / d));
        }
    }
}

void Together::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_.at(i)->stop();
    GradualAction::stop();
}

Repeat* Repeat::create(TimedAction* action, unsigned times) {
    auto a = make<Repeat>();
    a->inner_ = action;
    a->times_ = std::max(1u, times);
    a->initWithDuration(action->getDuration() * a->times_);
    return a;
}

void Repeat::startWithTarget(Node* t) {
    GradualAction::startWithTarget(t);
    completed_ = 0;
    inner_->startWithTarget(t);
}

// For three rounds of 0.5 s, a time of 0.7 closes the first round, restarts the inner action and
// updates it at 0.2 / 0.5 = 0.4. The loop lets one long frame close several rounds.
void Repeat::update(float t) {
    double d = inner_->getDuration();
    double now = t >= 1 ? duration_ : t * double(duration_);
    while (completed_ < times_ && target_) {
        double end = (completed_ + 1) * d;
        if (now + kEps < end) {
            inner_->update(float((now - completed_ * d) / d));
            return;
        }
        inner_->update(1);
        inner_->stop();
        ++completed_;
        if (completed_ < times_) inner_->startWithTarget(target_);
    }
}

void Repeat::stop() {
    if (completed_ < times_) inner_->stop();
    GradualAction::stop();
}

RepeatForever* RepeatForever::create(GradualAction* action) {
    auto a = make<RepeatForever>();
    a->inner_ = action;
    return a;
}

void RepeatForever::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    inner_->startWithTarget(t);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!target_ || !inner_->isDone()) return;
    // Time beyond the round's end is passed to the next round so that the rhythm does not drift: a
    // 0.5 s action at 0.51 restarts with 0.01. One call restarts at most once; a larger surplus
    // stays in the inner elapsed time for the next step. The value can be just below zero, as
    // isDone allows for kEps.
    double over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    if (over > 1e-6) inner_->step(float(over));
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// ---- Frame animation ----

Animate* Animate::create(Animation* animation) {
    auto a = make<Animate>();
    a->animation_ = animation;
    a->initWithDuration(animation->getDuration());
    return a;
}

void Animate::startWithTarget(Node* t) {
    GradualAction::startWithTarget(t);
    shown_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    int total = int(frames.size());
    int frame = std::min(total - 1, int(std::floor(t * total + kEps)));
    if (frame != shown_) {
        sprite->setFrame(frames.at(size_t(frame)));
        shown_ = frame;
    }
}

// ---- Instants ----

Call* Call::create(std::function<void()> fn) {
    auto a = make<Call>();
    a->fn_ = std::move(fn);
    return a;
}

void Call::update(float) {
    if (fn_) fn_();
}

RemoveFromParent* RemoveFromParent::create() {
    return make<RemoveFromParent>();
}

void RemoveFromParent::update(float) {
    if (target_) target_->removeFromParent(true);
}

Show* Show::create() {
    return make<Show>();
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return make<Hide>();
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

} // namespace engine
