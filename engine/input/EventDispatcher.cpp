#include "engine/input/EventDispatcher.h"

#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/stage/Stage.h"

#include <algorithm>
#include <cassert>

namespace engine {

Touch* Touch::create(int id, Vec2 location) {
    auto* t = new Touch();
    t->id_ = id;
    t->location_ = t->previous_ = t->start_ = location;
    t->releaseLater();
    return t;
}

TouchListener* TouchListener::create() {
    auto* l = new TouchListener();
    l->releaseLater();
    return l;
}

AccelerationListener* AccelerationListener::create(std::function<void(Acceleration*, Event*)> fn) {
    auto* l = new AccelerationListener();
    l->onAcceleration = std::move(fn);
    l->releaseLater();
    return l;
}

// The platform's services may already be gone when the dispatcher is.
EventDispatcher::~EventDispatcher() {
    forgetAll(false);
}

void EventDispatcher::registered(EventListener* listener) {
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.pushBack(listener);
    if (listener->kind_ == EventListener::Kind::ACCELERATION && ++accelerationListeners_ == 1)
        Platform::motionSensor().setListening(true);
}

void EventDispatcher::listenInSceneOrder(EventListener* listener, Node* node) {
    assert(listener && node && "a scene-graph listener needs a node");
    assert(!listener->registered_ && "listener registered twice");
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    registered(listener);
}

void EventDispatcher::listenAtPriority(EventListener* listener, int priority, Node* owner) {
    assert(listener && priority != 0 && "fixed priority 0 is reserved for scene-graph listeners");
    assert(!listener->registered_ && "listener registered twice");
    listener->node_ = owner;
    listener->fixedPriority_ = priority;
    registered(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    listener->registered_ = false;
    const bool acceleration = listener->kind_ == EventListener::Kind::ACCELERATION;
    listeners_.eraseObject(listener);
    if (acceleration && --accelerationListeners_ == 0) Platform::motionSensor().setListening(false);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Matches are collected first because removal changes the list being walked.
    std::vector<EventListener*> gone;
    for (auto* l : listeners_)
        if (l->node_ == node) gone.push_back(l);
    for (auto* l : gone) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    forgetAll(true);
}

void EventDispatcher::forgetAll(bool tell) {
    for (auto* l : listeners_) l->registered_ = false;
    listeners_.clear();
    touches_.clear();
    const bool listened = accelerationListeners_ > 0;
    accelerationListeners_ = 0;
    if (listened && tell) Platform::motionSensor().setListening(false);
}

bool EventDispatcher::isLive(const EventListener* l) {
    return l->registered_ && l->enabled_ && (!l->node_ || l->node_->isRunning());
}

namespace {
// Where a node is drawn, as its places along the path from the scene: at each
// level the child's place among its parent's children, with the parent itself
// counted between the children below z-order 0 and the rest; the node's own
// place among its children ends the key. Keys compare in drawing order, so
// only the listeners' own paths are walked. False when the node is not under
// the scene.
bool drawOrderKey(const Node* node, const Node* scene, std::vector<unsigned>& key) {
    auto selfPlace = [](const Node* n) {
        unsigned below = 0;
        for (const Node* c : n->getChildren())
            if (c->getLocalZOrder() < 0) ++below;
        return below;
    };
    key.clear();
    key.push_back(selfPlace(node));
    for (const Node* n = node; n != scene; n = n->getParent()) {
        const Node* parent = n->getParent();
        if (!parent) return false;
        const auto& siblings = parent->getChildren();
        unsigned i = unsigned(std::find(siblings.begin(), siblings.end(), n) - siblings.begin());
        // With children at z-orders -1, 0 and 5, the places are 0, 2 and 3, and the parent's own
        // place is 1. This relies on getChildren() being in drawing order.
        key.push_back(n->getLocalZOrder() < 0 ? i : i + 1);
    }
    // The walk goes from the node up, but keys must compare from the scene down, where the paths
    // first part.
    std::reverse(key.begin(), key.end());
    return true;
}
} // namespace

std::vector<EventListener*> EventDispatcher::orderedTouchListeners(Node* scene) const {
    std::vector<EventListener*> below, graph, above;
    for (auto* l : listeners_) {
        if (l->kind_ != EventListener::Kind::TOUCH_ONE_BY_ONE || !isLive(l)) continue;
        if (l->fixedPriority_ < 0)
            below.push_back(l);
        else if (l->fixedPriority_ > 0)
            above.push_back(l);
        else
            graph.push_back(l);
    }
    auto byFixed = [](EventListener* a, EventListener* b) {
        return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_
                                                      : a->order_ < b->order_;
    };
    std::stable_sort(below.begin(), below.end(), byFixed);
    std::stable_sort(above.begin(), above.end(), byFixed);
    if (!graph.empty()) {
        struct Ranked {
            EventListener* listener;
            bool inScene;
            std::vector<unsigned> key;
        };
        std::vector<Ranked> ranked(graph.size());
        for (size_t i = 0; i < graph.size(); ++i) {
            ranked[i].listener = graph[i];
            // Without a running scene nothing gets a key, and registration order alone decides.
            ranked[i].inScene = scene && drawOrderKey(graph[i]->node_, scene, ranked[i].key);
        }
        // Front-most first; nodes outside the running scene go last.
        std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
            if (a.inScene != b.inScene) return a.inScene;
            // Keys compare place by place, so the larger one is drawn later and lies in front.
            // Equal keys mean the same node.
            if (a.inScene && a.key != b.key) return a.key > b.key;
            return a.listener->order_ > b.listener->order_;
        });
        for (size_t i = 0; i < graph.size(); ++i) graph[i] = ranked[i].listener;
    }
    below.insert(below.end(), graph.begin(), graph.end());
    below.insert(below.end(), above.begin(), above.end());
    return below;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    Event event(Event::Type::TOUCH);
    if (phase == TouchPhase::BEGAN) {
        if (!enabled_) return;
        ActiveTouch active;
        active.touch = Touch::create(id, location);
        auto ordered = orderedTouchListeners(Stage::getInstance()->getRunningScene());
        // Hold references: a listener may be removed by an earlier one.
        std::vector<RefPtr<EventListener>> hold(ordered.begin(), ordered.end());
        touches_[id] = active;
        for (auto* l : ordered) {
            if (!isLive(l)) continue;
            auto* t = static_cast<TouchListener*>(l);
            if (!t->onTouchBegan || !t->onTouchBegan(active.touch.get(), &event)) continue;
            auto it = touches_.find(id);
            if (it == touches_.end()) break; // cancelled from inside the call-back
            it->second.claimants.emplace_back(l);
            if (t->isSwallowing()) break;
        }
        auto it = touches_.find(id);
        if (it != touches_.end() && it->second.claimants.empty()) touches_.erase(it);
        return;
    }
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    ActiveTouch active = it->second;
    if (phase != TouchPhase::MOVED) touches_.erase(it);
    active.touch->moveTo(location);
    for (auto& ref : active.claimants) {
        auto* t = static_cast<TouchListener*>(ref.get());
        if (!t->registered_) continue;
        switch (phase) {
        case TouchPhase::MOVED:
            if (t->onTouchMoved) t->onTouchMoved(active.touch.get(), &event);
            break;
        case TouchPhase::ENDED:
            if (t->onTouchEnded) t->onTouchEnded(active.touch.get(), &event);
            break;
        default:
            if (t->onTouchCancelled) t->onTouchCancelled(active.touch.get(), &event);
            break;
        }
        if (t->isSwallowing()) break;
    }
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acc) {
    Event event(Event::Type::ACCELERATION);
    std::vector<RefPtr<EventListener>> hold;
    for (auto* l : listeners_)
        if (l->kind_ == EventListener::Kind::ACCELERATION) hold.emplace_back(l);
    for (auto& ref : hold) {
        if (!isLive(ref.get())) continue;
        auto* a = static_cast<AccelerationListener*>(ref.get());
        Acceleration copy = acc;
        if (a->onAcceleration) a->onAcceleration(&copy, &event);
    }
}

void EventDispatcher::cancelAllTouches() {
    // The ids are gathered first because each cancel erases an entry, and each is looked up again
    // because a handler may already have removed it. The cancel repeats the last location, so its
    // delta is zero.
    std::vector<int> ids;
    for (auto& [id, t] : touches_) ids.push_back(id);
    for (int id : ids) {
        auto it = touches_.find(id);
        if (it != touches_.end()) dispatchTouch(TouchPhase::CANCELLED, id, it->second.touch->getLocation());
    }
}

} // namespace engine
