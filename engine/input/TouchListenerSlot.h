#pragma once
// A node's one-by-one touch listener that exists while the node runs: add()
// from onEnter registers a fresh listener for the node, remove() from onExit
// takes it off the dispatcher (and is harmless when nothing is registered).
// Scene-graph priority by default; a non-zero fixed priority orders the
// listener by that number instead, still tied to the node's running state.
//
//     void MyLayer::onEnter() {
//         Layer::onEnter();
//         touches_.add(this, {.began = std::bind_front(&MyLayer::onTouchBegan, this),
//                             .ended = std::bind_front(&MyLayer::onTouchEnded, this),
//                             .swallow = true});
//     }
//     void MyLayer::onExit() {
//         touches_.remove();
//         Layer::onExit();
//     }

#include "engine/input/EventListener.h"

#include <functional>

namespace engine {

class TouchListenerSlot {
public:
    struct Setup {
        std::function<bool(Touch*, Event*)> began = nullptr;
        std::function<void(Touch*, Event*)> moved = nullptr;
        std::function<void(Touch*, Event*)> ended = nullptr;
        std::function<void(Touch*, Event*)> cancelled = nullptr;
        bool swallow = false;
        int fixedPriority = 0; // 0: scene-graph priority
    };

    TouchListenerSlot() = default;
    TouchListenerSlot(const TouchListenerSlot&) = delete;
    TouchListenerSlot& operator=(const TouchListenerSlot&) = delete;
    ~TouchListenerSlot() { remove(); }

    // Registers a fresh listener for owner (replacing one still registered).
    TouchListener* add(Node* owner, Setup setup);
    void remove();
    // The registered listener, or nullptr.
    TouchListener* get() const { return listener_.get(); }

    // A began handler that claims every touch (a shield's).
    static bool claimEvery(Touch*, Event*) { return true; }

private:
    RefPtr<TouchListener> listener_;
};

} // namespace engine
