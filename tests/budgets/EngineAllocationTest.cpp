// The engine's own frame work allocates nothing once it has warmed up: the
// frame's pool keeps its storage across drains, and children whose order did
// not change are not sorted through a buffer.

#include "AllocationCounter.h"
#include "tests/engine/TestScene.h"

using namespace engine;

namespace {

class EngineAllocationTest : public enginetest::EngineTest {};

TEST_F(EngineAllocationTest, ThePoolKeepsItsStorageAcrossDrains) {
    Scene* scene = runScene();
    std::vector<RefPtr<Node>> held;
    for (int i = 0; i < 50; ++i) held.emplace_back(Node::create());
    // One frame that defers as many releases as the later ones do.
    auto deferAll = [&] {
        for (auto& n : held) {
            n->retain();
            n->releaseLater();
        }
    };
    scene->schedule([&](float) { deferAll(); }, 0, "defer");
    frames(3);
    budgettest::AllocationCounter counter;
    counter.start();
    frames(60);
    EXPECT_EQ(counter.stop(), 0u);
}

TEST_F(EngineAllocationTest, ChildrenInUnchangedOrderAreNotSortedThroughABuffer) {
    Scene* scene = runScene();
    std::vector<Node*> children;
    for (int i = 0; i < 40; ++i) {
        children.push_back(Node::create());
        scene->addChild(children.back(), i % 4);
    }
    frames(1);
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a child removed and added back at the top",
         [&] {
             RefPtr<Node> top = scene->getChildren().back();
             scene->removeChild(top.get());
             scene->addChild(top.get(), 10);
         }},
    };
    for (const Case& c : cases) {
        c.change();
        budgettest::AllocationCounter counter;
        counter.start();
        frames(1);
        EXPECT_EQ(counter.stop(), 0u) << c.what;
    }
    // A real change still sorts: the first child moves to the front.
    RefPtr<Node> first = scene->getChildren().front();
    scene->removeChild(first.get());
    scene->addChild(first.get(), 100);
    frames(1);
    EXPECT_EQ(scene->getChildren().back(), first);
}

} // namespace
