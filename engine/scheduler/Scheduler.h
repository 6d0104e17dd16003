#pragma once
// Per-frame updates and timed calls keyed by (target, key). Calls scheduled
// while the scheduler runs take effect from the next frame; cancelling takes
// effect at once. Timing is exact under a fixed step: a call due at 0.5 s
// fires on frame 30 of a 1/60 s clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;
    using Callback = std::function<void(float)>;

    // Fires after `delay`, then every `interval`, `repeat` more times (so
    // repeat 0 fires once). An existing (target, key) timer is replaced.
    void schedule(Callback fn, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    // Per-frame update call-backs run before timers, lower priority first.
    void startUpdates(void* target, int priority, bool paused, Callback fn);
    void stopUpdates(void* target);

    void pauseTarget(void* target);
    void resumeTarget(void* target);

    void update(float dt);
    // Timers and per-frame updates still to run (leak checks count them).
    size_t scheduledCount() const;

private:
    struct Timer {
        void* target;
        std::string key;
        Callback fn;
        double interval, delay, elapsed = 0;
        unsigned repeat, fired = 0;
        bool useDelay, paused, cancelled = false;
    };
    struct UpdateEntry {
        void* target;
        int priority;
        Callback fn;
        bool paused, cancelled = false;
    };
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    float timeScale_ = 1;
    bool updating_ = false;
};

} // namespace engine
