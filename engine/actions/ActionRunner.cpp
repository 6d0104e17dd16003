#include "engine/actions/ActionRunner.h"

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

ActionRunner::~ActionRunner() {
    removeAllActions();
}

void ActionRunner::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    target->retain();
    entries_.push_back({target, action, paused});
    action->startWithTarget(target);
}

void ActionRunner::drop(Entry& e) {
    if (e.removed) return;
    e.removed = true;
    if (e.action->getTarget()) e.action->stop();
    e.action->releaseLater();
    e.target->releaseLater();
}

void ActionRunner::removeAllActionsFromTarget(Node* target) {
    for (auto& e : entries_)
        if (e.target == target) drop(e);
    if (!updating_) std::erase_if(entries_, [](auto& e) { return e.removed; });
}

void ActionRunner::removeAllActions() {
    for (auto& e : entries_) drop(e);
    if (!updating_) entries_.clear();
}

size_t ActionRunner::countActions(const Node* target) const {
    return size_t(std::count_if(entries_.begin(), entries_.end(),
                                [&](auto& e) { return !e.removed && e.target == target; }));
}

void ActionRunner::pauseTarget(Node* target) {
    for (auto& e : entries_)
        if (e.target == target) e.paused = true;
}

void ActionRunner::resumeTarget(Node* target) {
    for (auto& e : entries_)
        if (e.target == target) e.paused = false;
}

void ActionRunner::update(float dt) {
    updating_ = true;
    // Actions added while stepping start next frame.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].removed || entries_[i].paused) continue;
        Action* action = entries_[i].action;
        action->step(dt);
        // The vector may have grown during the step; index again.
        if (!entries_[i].removed && action->isDone()) drop(entries_[i]);
    }
    updating_ = false;
    std::erase_if(entries_, [](auto& e) { return e.removed; });
}

} // namespace engine
