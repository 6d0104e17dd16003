// The headless platform: injected touches and acceleration reach listeners at
// design coordinates, the fixed clock steps whole frames, and lifecycle calls
// reach the application object.

#include "PlatformTest.h"

namespace platformtest {
namespace {

using engine::Vec2;

// Feeds input, time and lifecycle calls into platform_ and compares what a listener, a scheduled
// function or TestApplication recorded. Touches and acceleration are delivered before the call
// returns, since the tests read the results with no frame in between, while step and advance move
// the clock at 60 frames a second. runScene already spends one frame, so frame counts are taken
// from a start value.
class HeadlessPlatformTest : public PlatformTest {};

TEST_F(HeadlessPlatformTest, InjectedTouchesReachListenerAtDesignCoordinates) {
    auto* scene = runScene();
    auto* node = engine::Node::create();
    node->setPosition(100, 200);
    scene->addChild(node);
    std::vector<std::pair<std::string, Vec2>> seen;
    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
        seen.push_back({"began", node->convertTouchToNodeSpace(t)});
        return true;
    };
    listener->onTouchMoved = [&](engine::Touch* t, engine::Event*) {
        seen.push_back({"moved", t->getLocation()});
    };
    listener->onTouchEnded = [&](engine::Touch* t, engine::Event*) {
        seen.push_back({"ended", t->getLocation()});
    };
    engine::Stage::getInstance()->getEventDispatcher()->listenInSceneOrder(listener, node);

    platform_->touchDown(110, 230);
    platform_->touchMove(320, 568);
    platform_->touchUp(639, 1);
    platform_->tap(5, 6);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, Vec2>>{{"began", {10, 30}},
                                                               {"moved", {320, 568}},
                                                               {"ended", {639, 1}},
                                                               {"began", {-95, -194}},
                                                               {"ended", {5, 6}}}));
}

TEST_F(HeadlessPlatformTest, AccelerationSamplesReachListener) {
    auto* scene = runScene();
    std::vector<engine::Acceleration> samples;
    auto* listener = engine::AccelerationListener::create(
        [&](engine::Acceleration* a, engine::Event*) { samples.push_back(*a); });
    engine::Stage::getInstance()->getEventDispatcher()->listenInSceneOrder(listener, scene);
    platform_->accelerate(0.1, -0.2, 0.9);
    platform_->step(6);
    platform_->accelerate(2, 0, 0);
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].x, 0.1);
    EXPECT_EQ(samples[0].y, -0.2);
    EXPECT_EQ(samples[0].z, 0.9);
    EXPECT_EQ(samples[1].x, 2);
    EXPECT_NEAR(samples[1].timestamp - samples[0].timestamp, 0.1, 1e-6);
}

TEST_F(HeadlessPlatformTest, FixedClockStepsWholeFrames) {
    auto* scene = runScene();
    int fired = 0;
    uint64_t firedAt = 0;
    auto* stage = engine::Stage::getInstance();
    uint64_t start = stage->getTotalFrames();
    scene->scheduleOnce(
        [&](float) {
            ++fired;
            firedAt = stage->getTotalFrames() - start;
        },
        0.5f, "half");
    platform_->step(3);
    EXPECT_EQ(stage->getTotalFrames() - start, 3u);
    platform_->advance(0.45);
    EXPECT_EQ(stage->getTotalFrames() - start, 30u);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedAt, 29u); // the call runs inside the 30th frame, before it is counted
    platform_->advance(0);
    EXPECT_EQ(stage->getTotalFrames() - start, 30u);
    EXPECT_NEAR(stage->getTotalTime(), 31.0 / 60, 1e-6);
}

TEST_F(HeadlessPlatformTest, LifecycleCallsReachTheApplication) {
    EXPECT_FALSE(platform_->launch()); // no application yet
    TestApplication app;
    EXPECT_TRUE(platform_->launch());
    platform_->background();
    platform_->foreground();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
    EXPECT_EQ(engine::Stage::getInstance()->getDesignSize(), engine::Size(640, 1136));
}

} // namespace
} // namespace platformtest
