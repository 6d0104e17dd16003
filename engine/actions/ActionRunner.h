#pragma once
// Steps the running actions of every node once per frame. Holds a reference
// to each action and to each target that has actions; both are dropped
// through the frame's pool, so an action may stop or remove its own target.

#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionRunner {
public:
    ~ActionRunner();
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    size_t countActions(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);

private:
    struct Entry {
        Node* target;
        Action* action;
        bool paused;
        bool removed = false;
    };
    void drop(Entry& e);
    std::vector<Entry> entries_;
    bool updating_ = false;
};

} // namespace engine
