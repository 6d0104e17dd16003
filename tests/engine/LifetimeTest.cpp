// Objects removed or replaced inside their own call-backs stay alive until
// the frame ends, and are freed then.

#include "TestScene.h"

using namespace engine;

namespace {

class Counted : public Layer {
public:
    static int alive;
    static Counted* create() { return createPooled<Counted>(); }
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    int value = 7;
};
int Counted::alive = 0;

class LifetimeTest : public enginetest::EngineTest {};

TEST_F(LifetimeTest, LayerRemovedInItsOwnMenuCallbackLivesUntilFrameEnd) {
    Scene* scene = runScene();
    // Taken once the scene exists but before the layer, so the final comparison also covers the
    // menu and its item.
    int64_t before = Ref::liveCount();
    auto* layer = Counted::create();
    int seenAfterRemoval = 0;
    auto* item = MenuItem::create([&](Ref*) {
        layer->removeFromParent();
        seenAfterRemoval = layer->value; // must still be valid here
    });
    item->setContentSize({50, 50});
    auto* menu = Menu::create({item});
    layer->addChild(menu);
    scene->addChild(layer);
    frames(1);
    tap(320, 568);
    EXPECT_EQ(seenAfterRemoval, 7);
    // The tap alone frees nothing; the next frame does.
    EXPECT_EQ(Counted::alive, 1);
    frames(1);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(LifetimeTest, MapEntryOverwrittenDuringCallbackStaysValidUntilFrameEnd) {
    Scene* scene = runScene();
    RefMap<Counted*> layers;
    auto* old = Counted::create();
    layers.insert("center", old);
    scene->addChild(old);
    frames(1);
    bool ran = false;
    old->scheduleOnce(
        [&](float) {
            // The map gives up its reference to old here and the scene gives up its own on the
            // next line, yet old is read after both, inside a callback scheduled on old itself.
            layers.insert("center", Counted::create());
            old->removeFromParent();
            ran = old->value == 7;
        },
        0.1f, "swap");
    frames(6);
    EXPECT_TRUE(ran);
    frames(1);
    // The one left is the replacement, which was never added to the scene and lives through the
    // map alone.
    EXPECT_EQ(Counted::alive, 1);
    layers.clear();
    frames(1);
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(LifetimeTest, RemoveFromParentActionFreesTheNodeAfterTheFrame) {
    Scene* scene = runScene();
    auto* layer = Counted::create();
    scene->addChild(layer);
    layer->runAction(Sequence::create({Wait::create(0.1f), RemoveFromParent::create()}));
    frames(5);
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(layer->getParent(), scene);
    // Removed and freed in the same frame: the pool held the last reference.
    frames(2);
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(LifetimeTest, ChildrenDrawInZOrderThenInsertionOrder) {
    auto* parent = Node::create();
    auto* a = Node::create();
    auto* b = Node::create();
    auto* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    const auto& kids = parent->getChildren();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0], b);
    EXPECT_EQ(kids[1], a);
    EXPECT_EQ(kids[2], c);
    FramePool::current().clear();
}

} // namespace
