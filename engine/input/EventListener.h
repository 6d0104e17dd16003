#pragma once
// Touch and acceleration listeners. A listener belongs either to a node
// (scene-graph priority: front-most node first) or to a fixed priority.

#include "engine/input/Touch.h"

#include <functional>

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Kind { TOUCH_ONE_BY_ONE, ACCELERATION };
    Kind getKind() const { return kind_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }

protected:
    explicit EventListener(Kind k) : kind_(k) {}

private:
    friend class EventDispatcher;
    Kind kind_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0; // 0: scene-graph priority
    unsigned order_ = 0;    // registration order
};

class TouchListener : public EventListener {
public:
    static TouchListener* create();
    // May be changed at any time, also inside onTouchBegan: the value after
    // onTouchBegan returns decides whether the touch goes on to other listeners.
    void setSwallowing(bool s) { swallow_ = s; }
    bool isSwallowing() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    TouchListener() : EventListener(Kind::TOUCH_ONE_BY_ONE) {}
    bool swallow_ = false;
};

class AccelerationListener : public EventListener {
public:
    static AccelerationListener* create(std::function<void(Acceleration*, Event*)> fn);
    std::function<void(Acceleration*, Event*)> onAcceleration;

private:
    AccelerationListener() : EventListener(Kind::ACCELERATION) {}
};

} // namespace engine
