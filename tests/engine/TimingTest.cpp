// Scheduled calls and actions under the fixed 1/60 s clock.

#include "TestScene.h"

using namespace engine;

namespace {

class TimingTest : public enginetest::EngineTest {};

TEST_F(TimingTest, OneOffCallFiresOnFrameThirtyAndCanBeCancelled) {
    Scene* scene = runScene();
    int firedAt = -1, frame = 0;
    // At 1/60 s a frame, 0.5 s is up on frame 30. The lambda reads the loop's counter by
    // reference, so firedAt holds the number of the frame that made the call.
    scene->scheduleOnce([&](float) { firedAt = frame; }, 0.5f, "once");
    auto* other = Node::create();
    scene->addChild(other);
    bool cancelledFired = false;
    // Same key as the scene's call, but on another node: the unschedule at frame 10 must leave the
    // scene's call alone.
    other->scheduleOnce([&](float) { cancelledFired = true; }, 0.5f, "once");
    for (frame = 1; frame <= 40; ++frame) {
        if (frame == 10) other->unschedule("once");
        frames(1);
    }
    EXPECT_EQ(firedAt, 30);
    EXPECT_FALSE(cancelledFired);
}

TEST_F(TimingTest, RepeatingCallFiresEveryInterval) {
    Scene* scene = runScene();
    int count = 0;
    // Interval 0.25 s, two repeats, first call after 0.5 s: the calls fall on frames 30, 45 and
    // 60. The last 60 frames would hold four intervals, yet add one call because the repeats are
    // used up.
    scene->schedule([&](float) { ++count; }, 0.25f, 2, 0.5f, "rep");
    frames(29);
    EXPECT_EQ(count, 0);
    frames(1);
    EXPECT_EQ(count, 1);
    frames(15);
    EXPECT_EQ(count, 2);
    frames(60);
    EXPECT_EQ(count, 3);
}

TEST_F(TimingTest, SequenceOfMoveThenSpawnThenCallbackEndsAtSixTenths) {
    Scene* scene = runScene();
    auto* n = Node::create();
    scene->addChild(n);
    int calledAt = -1, frame = 0;
    n->runAction(
        Sequence::create({MoveTo::create(0.2f, {100, 0}),
                          Together::create({MoveBy::create(0.4f, {0, 200}), ScaleTo::create(0.4f, 2)}),
                          Call::create([&] { calledAt = frame; })}));
    struct Check {
        int frame;
        Vec2 pos;
        float scale;
    } checks[] = {{6, {50, 0}, 1}, {12, {100, 0}, 1}, {24, {100, 100}, 1.5f}, {36, {100, 200}, 2}};
    for (auto& c : checks) {
        while (frame < c.frame) {
            ++frame;
            frames(1);
        }
        EXPECT_NEAR(n->getPositionX(), c.pos.x, 1e-3) << "frame " << c.frame;
        EXPECT_NEAR(n->getPositionY(), c.pos.y, 1e-3) << "frame " << c.frame;
        EXPECT_NEAR(n->getScale(), c.scale, 1e-3) << "frame " << c.frame;
    }
    EXPECT_EQ(calledAt, 36);
    EXPECT_EQ(n->countActions(), 0u);
}

TEST_F(TimingTest, FadeAndFrameAnimationStep) {
    Scene* scene = runScene();
    auto* s = Sprite::create();
    scene->addChild(s);
    s->setOpacity(0);
    s->runAction(FadeIn::create(1.0f));
    // Give the frames distinct rectangles so the shown frame can be told apart.
    auto* tex = Textures::getInstance()->placeholder();
    auto* frames3 = Animation::create();
    for (int i = 0; i < 3; ++i) frames3->addFrame(AtlasFrame::create(tex, Rect(float(i), 0, 10, 10)));
    frames3->setDelayPerUnit(0.5f);
    s->runAction(Animate::create(frames3));
    frames(30);
    EXPECT_NEAR(s->getOpacity(), 128, 1);
    EXPECT_EQ(s->getTextureRect().origin.x, 1);
    frames(30);
    EXPECT_EQ(s->getOpacity(), 255);
    EXPECT_EQ(s->getTextureRect().origin.x, 2);
    frames(30);
    EXPECT_EQ(s->getTextureRect().origin.x, 2);
    EXPECT_EQ(s->countActions(), 0u);
}

TEST_F(TimingTest, PausedNodeKeepsItsTimersUntilResumed) {
    Scene* scene = runScene();
    // Held here because no parent keeps the node alive during the first 20 frames.
    RefPtr<Node> n(Node::create());
    int count = 0;
    // 0.1 s is 6 frames, so the 20 frames off the scene would have fired it if paused time
    // counted.
    n->scheduleOnce([&](float) { ++count; }, 0.1f, "k");
    frames(20);
    EXPECT_EQ(count, 0) << "a node not on a running scene is paused";
    scene->addChild(n);
    frames(6);
    EXPECT_EQ(count, 1);
}

} // namespace
