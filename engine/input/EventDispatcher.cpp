#include "engine/input/EventDispatcher.h"

#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace engine {

Touch* Touch::create(int id, Vec2 location) {
    auto* t = new Touch();
    t->id_ = id;
    t->location_ = t->previous_ = t->start_ = location;
    t->autorelease();
    return t;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerAcceleration* EventListenerAcceleration::create(std::function<void(Acceleration*, Event*)> fn) {
    auto* l = new EventListenerAcceleration();
    l->onAcceleration = std::move(fn);
    l->autorelease();
    return l;
}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    assert(listener && node && "a scene-graph listener needs a node");
    assert(!listener->registered_ && "listener registered twice");
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.pushBack(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority, Node* owner) {
    assert(listener && priority != 0 && "fixed priority 0 is reserved for scene-graph listeners");
    assert(!listener->registered_ && "listener registered twice");
    listener->node_ = owner;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.pushBack(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    listener->registered_ = false;
    listeners_.eraseObject(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    std::vector<EventListener*> gone;
    for (auto* l : listeners_)
        if (l->node_ == node) gone.push_back(l);
    for (auto* l : gone) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    for (auto* l : listeners_) l->registered_ = false;
    listeners_.clear();
    touches_.clear();
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    if (listener && listener->fixedPriority_ != 0 && fixedPriority != 0)
        listener->fixedPriority_ = fixedPriority;
}

bool EventDispatcher::isLive(const EventListener* l) {
    return l->registered_ && l->enabled_ && (!l->node_ || l->node_->isRunning());
}

namespace {
// Position of every node in drawing order (children below 0, the node, the rest).
void collectDrawOrder(const Node* node, std::unordered_map<const Node*, unsigned>& order, unsigned& next) {
    node->forEachInDrawOrder([&](const Node* c) { collectDrawOrder(c, order, next); },
                             [&] { order[node] = next++; });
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
        std::unordered_map<const Node*, unsigned> order;
        unsigned next = 0;
        if (scene) collectDrawOrder(scene, order, next);
        // Front-most first; nodes outside the running scene go last.
        auto rank = [&](EventListener* l) {
            auto it = order.find(l->node_);
            return it == order.end() ? -1 : int(it->second);
        };
        std::stable_sort(graph.begin(), graph.end(), [&](EventListener* a, EventListener* b) {
            int ra = rank(a), rb = rank(b);
            return ra != rb ? ra > rb : a->order_ > b->order_;
        });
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
        auto ordered = orderedTouchListeners(Director::getInstance()->getRunningScene());
        // Hold references: a listener may be removed by an earlier one.
        std::vector<RefPtr<EventListener>> hold(ordered.begin(), ordered.end());
        touches_[id] = active;
        for (auto* l : ordered) {
            if (!isLive(l)) continue;
            auto* t = static_cast<EventListenerTouchOneByOne*>(l);
            if (!t->onTouchBegan || !t->onTouchBegan(active.touch.get(), &event)) continue;
            auto it = touches_.find(id);
            if (it == touches_.end()) break; // cancelled from inside the call-back
            it->second.claimants.emplace_back(l);
            if (t->isSwallowTouches()) break;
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
        auto* t = static_cast<EventListenerTouchOneByOne*>(ref.get());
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
        if (t->isSwallowTouches()) break;
    }
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acc) {
    Event event(Event::Type::ACCELERATION);
    std::vector<RefPtr<EventListener>> hold;
    for (auto* l : listeners_)
        if (l->kind_ == EventListener::Kind::ACCELERATION) hold.emplace_back(l);
    for (auto& ref : hold) {
        if (!isLive(ref.get())) continue;
        auto* a = static_cast<EventListenerAcceleration*>(ref.get());
        Acceleration copy = acc;
        if (a->onAcceleration) a->onAcceleration(&copy, &event);
    }
}

void EventDispatcher::cancelAllTouches() {
    std::vector<int> ids;
    for (auto& [id, t] : touches_) ids.push_back(id);
    for (int id : ids) {
        auto it = touches_.find(id);
        if (it != touches_.end()) dispatchTouch(TouchPhase::CANCELLED, id, it->second.touch->getLocation());
    }
}

} // namespace engine
