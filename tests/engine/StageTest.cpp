// Scene stack: run, replace, push and pop, with and without transitions.

#include "TestScene.h"

#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> gEvents;

class NamedScene : public Scene {
public:
    static NamedScene* create(const std::string& name) {
        auto* s = createPooled<NamedScene>();
        s->setName(name);
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        gEvents.push_back(getName() + ":enter");
    }
    void onExit() override {
        gEvents.push_back(getName() + ":exit");
        Scene::onExit();
    }
};

class DirectorTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents.clear();
    }
    Stage* d = Stage::getInstance();
};

TEST_F(DirectorTest, ReplacePushPopEnterAndExitInOrder) {
    d->runFirstScene(NamedScene::create("a"));
    frames(1);
    d->replaceScene(NamedScene::create("b"));
    frames(1);
    d->pushScene(NamedScene::create("c"));
    frames(1);
    d->popScene();
    frames(1);
    std::vector<std::string> want = {"a:enter", "a:exit", "b:enter", "b:exit",
                                     "c:enter", "c:exit", "b:enter"};
    EXPECT_EQ(gEvents, want);
    EXPECT_EQ(d->getRunningScene()->getName(), "b");
    EXPECT_EQ(d->getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, CrossFadeKeepsBothScenesAndBlocksInput) {
    d->runFirstScene(NamedScene::create("a"));
    frames(1);
    int touches = 0;
    auto* l = TouchListener::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    d->getEventDispatcher()->listenAtPriority(l, 1);
    auto* b = NamedScene::create("b");
    d->replaceScene(Transition::crossFade(1.0f, b));
    frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a:enter", "b:enter"}));
    tap(1, 1);
    EXPECT_EQ(touches, 0) << "input is blocked during a transition";
    frames(60);
    EXPECT_EQ(d->getRunningScene(), b);
    EXPECT_EQ(gEvents.back(), "a:exit");
    tap(1, 1);
    EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, PushWithFlipKeepsTheSceneBelowForPop) {
    auto* a = NamedScene::create("a");
    d->runFirstScene(a);
    frames(1);
    d->pushScene(Transition::flip(2.0f, NamedScene::create("b")));
    frames(121);
    EXPECT_EQ(d->getRunningScene()->getName(), "b");
    EXPECT_EQ(d->getSceneStackSize(), 2u);
    d->popScene();
    frames(1);
    EXPECT_EQ(d->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
}

TEST_F(DirectorTest, StoppedLoopRunsNoFrames) {
    auto* a = NamedScene::create("a");
    d->runFirstScene(a);
    frames(1);
    int count = 0;
    a->startUpdates();
    a->schedule([&](float) { ++count; }, 0, "tick");
    d->stopFrameLoop();
    frames(10);
    EXPECT_EQ(count, 0);
    d->startFrameLoop();
    frames(2);
    EXPECT_EQ(count, 2);
}

TEST_F(DirectorTest, MainThreadQueueRunsAtNextFrame) {
    d->runFirstScene(NamedScene::create("a"));
    int ran = 0;
    std::thread([&] { d->runOnMainThread([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    frames(1);
    EXPECT_EQ(ran, 1);
}

struct LetterboxCase {
    Size frame;
    Rect viewport;
};

TEST(LetterboxTest, ShowAllFitsUniformlyAndCentres) {
    LetterboxCase cases[] = {
        {{640, 1136}, {0, 0, 640, 1136}},
        {{450, 800}, {0, 0.5f, 450, 799}},
        {{1136, 640}, {(1136 - 640 * 640.f / 1136) / 2, 0, 640 * 640.f / 1136, 640}},
        {{1000, 1000}, {(1000 - 640 * 1000.f / 1136) / 2, 0, 640 * 1000.f / 1136, 1000}},
    };
    for (auto& c : cases) {
        auto* v = Screen::create(c.frame);
        v->setDesignSize(Size(640, 1136));
        Rect vp = v->getViewportInFrame();
        EXPECT_NEAR(vp.origin.x, c.viewport.origin.x, 0.6) << c.frame.width << "x" << c.frame.height;
        EXPECT_NEAR(vp.origin.y, c.viewport.origin.y, 0.6) << c.frame.width << "x" << c.frame.height;
        EXPECT_NEAR(vp.size.width, c.viewport.size.width, 0.6);
        EXPECT_NEAR(vp.size.height, c.viewport.size.height, 0.6);
        // The design corners map onto the viewport's corners and back.
        Vec2 top = v->convertDesignToFrame({0, 1136});
        EXPECT_NEAR(top.x, vp.origin.x, 0.01);
        EXPECT_NEAR(top.y, vp.origin.y, 0.01);
        Vec2 back = v->convertFrameToDesign(v->convertDesignToFrame({123, 456}));
        EXPECT_NEAR(back.x, 123, 0.01);
        EXPECT_NEAR(back.y, 456, 0.01);
    }
    FramePool::current().clear();
}

} // namespace
