#include "engine/nodes/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionRunner.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/stage/Stage.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// One counter serves all nodes, so arrival numbers can be compared across different parents; a
// node that was never added keeps 0.
unsigned gArrival = 0;

Scheduler& scheduler() {
    return *Stage::getInstance()->getScheduler();
}
ActionRunner& actions() {
    return *Stage::getInstance()->getActionRunner();
}
} // namespace

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    if (Stage::exists()) {
        scheduler().unscheduleAllForTarget(this);
        actions().removeAllActionsFromTarget(this);
        Stage::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

Node* Node::create() {
    return createPooled<Node>();
}

bool Node::init() {
    return true;
}

// ---- Hierarchy ----

void Node::addChild(Node* child) {
    // Uses the z-order the child already has, so a setLocalZOrder made before adding is kept. The
    // null test only lets the assertion in the next overload report the mistake.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    assert(child && "addChild: child is null");
    assert(!child->parent_ && "addChild: child already has a parent");
    assert(child != this && "addChild: a node cannot be its own child");
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++gArrival;
    children_.push_back(child);
    childrenDirty_ = true;
    if (running_) {
        child->onEnter();
        child->onEntered();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The tag is set first because adding to a running parent calls onEnter, which may read it.
    child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    child->setName(name);
    addChild(child, localZOrder);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    if (child->running_) {
        child->onLeaving();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // onExit may already have removed it.
    it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->releaseLater();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Returns the first match among the direct children. With duplicate tags the result follows the
// list's present order, which may still be insertion order if no sort has run since.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// The result is the live list, not a copy: adding or removing children while looping over it
// invalidates the loop's iterators.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

// Orders by z-order, then by arrival. Children with (z, arrival) of (1, 5), (0, 7) and (1, 6)
// become (0, 7), (1, 5), (1, 6).
void Node::sortChildren() const {
    if (!childrenDirty_) return;
    auto before = [](const Node* a, const Node* b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->orderOfArrival_ < b->orderOfArrival_;
    };
    // Adding at the top or re-setting a z-order often leaves the order as it
    // was; the stable sort's buffer is only taken when it really changed.
    if (!std::is_sorted(children_.begin(), children_.end(), before))
        std::stable_sort(children_.begin(), children_.end(), before);
    childrenDirty_ = false;
}

// ---- Geometry ----

void Node::setPosition(const Vec2& p) {
    position_ = p;
}

void Node::setAnchorPoint(const Vec2& a) {
    anchor_ = a;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(const Size& s) {
    contentSize_ = s;
}

Affine Node::getNodeToParentTransform() const {
    Vec2 ap = placedByCorner_ ? Vec2() : getAnchorPointInPoints();
    float rad = -rotation_ * float(M_PI) / 180.f; // clockwise degrees
    float c = std::cos(rad), s = std::sin(rad);
    Affine t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    // position + R*S*(-anchor)
    t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Each ancestor's transform goes on the left, so the node's own is applied first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

// ---- Appearance ----

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

bool Node::clipsOut(const Vec2&) const {
    return false;
}

// Starts at the parent because a clipping node hides points from what lies inside it, not from
// itself.
bool Node::isClippedOutAt(const Vec2& world) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n->clipsOut(world)) return true;
    return false;
}

// Recurses to the root, whose parent opacity counts as 255. Own opacity 128 under a cascading
// parent shown at 128 gives 128 * 128 / 255 = 64; under a parent that does not cascade it stays
// 128.
uint8_t Node::getDisplayedOpacity() const {
    return displayedOpacityUnder(parent_ ? parent_->getDisplayedOpacity() : 255);
}

// ---- Life cycle ----

void Node::onEnter() {
    running_ = true;
    // Loops over a copy because a child's onEnter may add or remove siblings. One added meanwhile
    // is entered by addChild, as running_ is already true, and is not in the copy, so it does not
    // enter twice.
    for (Node* c : std::vector<Node*>(children_)) c->onEnter();
    resume();
}

void Node::onEntered() {
    for (Node* c : std::vector<Node*>(children_)) c->onEntered();
}

void Node::onLeaving() {
    for (Node* c : std::vector<Node*>(children_)) c->onLeaving();
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added during their call-backs is not entered
    // into a tree that is leaving.
    running_ = false;
    for (Node* c : std::vector<Node*>(children_)) c->onExit();
}

// Works on the whole subtree whether or not it is running. Touch listeners are not touched here;
// the destructor removes those.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* c : std::vector<Node*>(children_)) c->cleanup();
}

// ---- Scheduling ----

void Node::startUpdates() {
    updateScheduled_ = true;
    scheduler().startUpdates(this, 0, !running_, [this](float dt) { update(dt); });
}

void Node::stopUpdates() {
    updateScheduled_ = false;
    scheduler().stopUpdates(this);
}

void Node::update(float) {}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    // Interval and repeat are both 0, so the delay alone decides when the single call comes.
    scheduler().schedule(std::move(fn), this, 0, 0, delay, !running_, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    scheduler().schedule(std::move(fn), this, interval, Scheduler::REPEAT_FOREVER, 0, !running_, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(std::move(fn), this, interval, repeat, delay, !running_, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
    // The scheduler call above also drops the per-frame update, so the flag has to follow.
    updateScheduled_ = false;
}

// Affects this node's own calls and actions only; children keep running unless they are paused
// themselves, as onExit does for each.
void Node::pause() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// ---- Actions ----

Action* Node::runAction(Action* action) {
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

size_t Node::countActions() const {
    return actions().countActions(this);
}

// ---- Drawing ----

void Node::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    Affine toWorld = parentToWorld.concat(getNodeToParentTransform());
    // The children receive this node's displayed opacity in any case; displayedOpacityUnder
    // applies it only if this node cascades. Passing transform and opacity down saves each child
    // the walk back to the root.
    uint8_t shown = displayedOpacityUnder(parentOpacity);
    forEachInDrawOrder([&](Node* c) { c->visit(renderer, toWorld, shown); },
                       [&] { draw(renderer, toWorld, shown); });
}

// Empty on purpose for a plain node, which only groups and places its children; drawable nodes
// override it.
void Node::draw(Renderer&, const Affine&, uint8_t) {}

} // namespace engine
