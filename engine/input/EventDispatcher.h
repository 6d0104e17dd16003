#pragma once
// Routes touches to listeners. Order for a new touch: fixed priorities below 0
// (ascending), then scene-graph listeners front to back (the node drawn last
// first), then fixed priorities above 0 (ascending). A listener claims the
// touch by returning true from began; moved, ended and cancelled go only to
// the claimants. A claimant that swallows stops the touch there. Listeners of
// nodes that are not running receive nothing. Listeners added during a
// dispatch miss the current event; removed ones are skipped at once.

#include "engine/base/RefMap.h"
#include "engine/input/EventListener.h"

#include <map>
#include <vector>

namespace engine {

class Node;

class EventDispatcher {
public:
    ~EventDispatcher();
    void listenInSceneOrder(EventListener* listener, Node* node);
    // priority must not be 0; owner (optional) ties the listener to a node's
    // running state without ordering it by the scene graph.
    void listenAtPriority(EventListener* listener, int priority, Node* owner = nullptr);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);
    void dispatchAcceleration(const Acceleration& acc);
    // Cancels every touch in progress (used when a scene change starts).
    void cancelAllTouches();

    size_t listenerCount() const { return listeners_.size(); }
    // True while an acceleration listener is registered: the platform's
    // motion sensor is on exactly then.
    bool listensToAcceleration() const { return accelerationListeners_ > 0; }

private:
    std::vector<EventListener*> orderedTouchListeners(Node* scene) const;
    static bool isLive(const EventListener* l);
    void registered(EventListener* listener);
    // Forgets every listener; the motion sensor is switched off when `tell`.
    void forgetAll(bool tell);

    RefVector<EventListener> listeners_;
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListener>> claimants;
    };
    std::map<int, ActiveTouch> touches_;
    unsigned nextOrder_ = 1;
    size_t accelerationListeners_ = 0;
    bool enabled_ = true;
};

} // namespace engine
