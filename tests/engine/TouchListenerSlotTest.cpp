// A node's touch listener that lives while the node runs: registered on
// enter, gone on exit, back once on a second enter, with the priority asked.

#include "TestScene.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A node that listens while it runs and logs what it receives.
class ListeningNode : public Node {
public:
    static ListeningNode* create(std::vector<std::string>& log, std::string name, bool swallow,
                                 int fixedPriority = 0) {
        auto* n = new ListeningNode(log, std::move(name), swallow, fixedPriority);
        n->releaseLater();
        return n;
    }
    void onEnter() override {
        Node::onEnter();
        touches_.add(this, {.began =
                                [this](Touch*, Event*) {
                                    log_.push_back(name_ + ":began");
                                    return true;
                                },
                            .ended = [this](Touch*, Event*) { log_.push_back(name_ + ":ended"); },
                            .swallow = swallow_,
                            .fixedPriority = fixedPriority_});
    }
    void onExit() override {
        touches_.remove();
        Node::onExit();
    }
    TouchListenerSlot touches_;

private:
    ListeningNode(std::vector<std::string>& log, std::string name, bool swallow, int fixedPriority)
        : log_(log), name_(std::move(name)), swallow_(swallow), fixedPriority_(fixedPriority) {}
    std::vector<std::string>& log_;
    std::string name_;
    bool swallow_;
    int fixedPriority_;
};

class TouchListenerSlotTest : public enginetest::EngineTest {
protected:
    EventDispatcher* dispatcher() const { return Stage::getInstance()->getEventDispatcher(); }
    std::vector<std::string> log;
};

TEST_F(TouchListenerSlotTest, RegisteredWhileRunningAndGoneAfterExitAndReEntry) {
    Scene* scene = runScene();
    size_t before = dispatcher()->listenerCount();
    RefPtr<ListeningNode> node = ListeningNode::create(log, "node", false);
    EXPECT_EQ(node->touches_.get(), nullptr);

    for (int round = 0; round < 2; ++round) {
        scene->addChild(node);
        EXPECT_EQ(dispatcher()->listenerCount(), before + 1) << "round " << round;
        log.clear();
        tap(10, 10);
        EXPECT_EQ(log, (std::vector<std::string>{"node:began", "node:ended"})) << "round " << round;

        node->removeFromParent();
        EXPECT_EQ(dispatcher()->listenerCount(), before) << "round " << round;
        EXPECT_EQ(node->touches_.get(), nullptr);
        log.clear();
        tap(10, 10);
        EXPECT_TRUE(log.empty()) << "round " << round;
    }
}

// Scene-graph listeners follow drawing order; a fixed priority below zero
// comes before them and one above after them; a swallowing one stops the touch.
TEST_F(TouchListenerSlotTest, PriorityAndSwallowingAsAsked) {
    Scene* scene = runScene();
    scene->addChild(ListeningNode::create(log, "after", false, 1), 3);
    scene->addChild(ListeningNode::create(log, "back", false), 1);
    scene->addChild(ListeningNode::create(log, "front", false), 2);
    scene->addChild(ListeningNode::create(log, "first", false, -5), 0);
    tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"first:began", "front:began", "back:began", "after:began",
                                             "first:ended", "front:ended", "back:ended", "after:ended"}));

    log.clear();
    scene->addChild(ListeningNode::create(log, "shield", true, -10));
    tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"shield:began", "shield:ended"}));
}

// A node removed from inside its own handler takes its listener off at once.
TEST_F(TouchListenerSlotTest, RemovedFromInsideItsOwnHandler) {
    Scene* scene = runScene();
    size_t before = dispatcher()->listenerCount();
    auto* node = ListeningNode::create(log, "node", false);
    scene->addChild(node);
    node->touches_.get()->onTouchEnded = [node](Touch*, Event*) { node->removeFromParent(); };
    tap(10, 10);
    frames(1);
    EXPECT_EQ(dispatcher()->listenerCount(), before);
    tap(10, 10);
    EXPECT_EQ(log, std::vector<std::string>{"node:began"});
}

} // namespace
