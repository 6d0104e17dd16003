#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Tolerance for float frame times adding up to a due time.
constexpr double kEps = 1e-5;
} // namespace

void Scheduler::schedule(Callback fn, void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    // Leaves at most one live timer per (target, key). When a running callback replaces its own
    // timer, the old one is only marked here and update() erases it later.
    unschedule(key, target);
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = interval;
    t->delay = delay;
    t->repeat = repeat;
    // A delay of 0 is not used at all: the first call then comes after one full interval.
    t->useDelay = delay > 0;
    t->paused = paused;
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (auto& t : timers_)
        if (!t->cancelled && t->target == target && t->key == key) t->cancelled = true;
    if (!updating_) std::erase_if(timers_, [](auto& t) { return t->cancelled; });
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& t : timers_)
        if (t->target == target) t->cancelled = true;
    for (auto& u : updates_)
        if (u->target == target) u->cancelled = true;
    if (!updating_) {
        std::erase_if(timers_, [](auto& t) { return t->cancelled; });
        std::erase_if(updates_, [](auto& u) { return u->cancelled; });
    }
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_) t->cancelled = true;
    for (auto& u : updates_) u->cancelled = true;
    if (!updating_) {
        timers_.clear();
        updates_.clear();
    }
}

void Scheduler::startUpdates(void* target, int priority, bool paused, Callback fn) {
    stopUpdates(target);
    auto u = std::make_shared<UpdateEntry>();
    u->target = target;
    u->priority = priority;
    u->fn = std::move(fn);
    u->paused = paused;
    // Keep updates sorted by priority, stable for equal priorities.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const auto& e) { return p < e->priority; });
    updates_.insert(pos, std::move(u));
}

void Scheduler::stopUpdates(void* target) {
    for (auto& u : updates_)
        if (u->target == target) u->cancelled = true;
    if (!updating_) std::erase_if(updates_, [](auto& u) { return u->cancelled; });
}

void Scheduler::pauseTarget(void* target) {
    // A paused timer gathers no elapsed time, so after resumeTarget() it waits only for what was
    // left.
    for (auto& t : timers_)
        if (t->target == target) t->paused = true;
    for (auto& u : updates_)
        if (u->target == target) u->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    for (auto& t : timers_)
        if (t->target == target) t->paused = false;
    for (auto& u : updates_)
        if (u->target == target) u->paused = false;
}

void Scheduler::update(float rawDt) {
    float dt = rawDt * timeScale_;
    updating_ = true;
    // Snapshots: entries added during this frame start next frame.
    size_t nUpdates = updates_.size();
    for (size_t i = 0; i < nUpdates; ++i) {
        // The copied pointer keeps the entry and its running callback alive while that callback
        // grows the vector.
        auto u = updates_[i];
        if (!u->cancelled && !u->paused) u->fn(dt);
    }
    size_t nTimers = timers_.size();
    for (size_t i = 0; i < nTimers; ++i) {
        auto t = timers_[i];
        if (t->cancelled || t->paused) continue;
        t->elapsed += dt;
        if (t->useDelay) {
            // With the tolerance, an elapsed time of 0.499995 already meets a delay of 0.5.
            if (t->elapsed + kEps < t->delay) continue;
            double fireElapsed = t->elapsed;
            // Time past the delay counts towards the first interval: delay 0.5 reached at 0.52
            // carries 0.02 over.
            t->elapsed -= t->delay;
            t->useDelay = false;
            t->fn(float(fireElapsed));
            if (t->cancelled) continue;
            if (t->fired++ >= t->repeat && t->repeat != REPEAT_FOREVER) t->cancelled = true;
            continue;
        }
        if (t->elapsed + kEps < t->interval) continue;
        double fireElapsed = t->elapsed;
        // Carrying the excess keeps repeated calls from drifting: 0.12 against an interval of 0.1
        // leaves 0.02. A timer fires once per frame at most, so a long frame's backlog is worked
        // off over the next ones. Interval 0 fires every frame.
        t->elapsed = t->interval > 0 ? t->elapsed - t->interval : 0;
        t->fn(float(fireElapsed));
        if (t->cancelled) continue;
        // Compares the count before this call: with repeat 2 the calls see 0, 1 and 2, and the
        // third ends the timer.
        if (t->fired++ >= t->repeat && t->repeat != REPEAT_FOREVER) t->cancelled = true;
    }
    updating_ = false;
    std::erase_if(timers_, [](auto& t) { return t->cancelled; });
    std::erase_if(updates_, [](auto& u) { return u->cancelled; });
}

size_t Scheduler::scheduledCount() const {
    size_t count = 0;
    // Entries cancelled during update() are still listed, so the list sizes alone would count too
    // many.
    for (const auto& t : timers_) count += t->cancelled ? 0 : 1;
    for (const auto& u : updates_) count += u->cancelled ? 0 : 1;
    return count;
}

} // namespace engine
