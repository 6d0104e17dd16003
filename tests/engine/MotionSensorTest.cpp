// The motion sensor's switch: on from the first acceleration listener to the
// last, whichever way each goes, untouched by touch listeners, and a sensor
// installed later is told at once.

#include "TestScene.h"

#include <vector>

using namespace engine;

namespace {

struct SwitchLog : MotionSensor {
    void setListening(bool on) override { switches.push_back(on); }
    std::vector<bool> switches;
};

class MotionSensorTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::setMotionSensor(&log);
        log.switches.clear();
    }
    void TearDown() override {
        Platform::setMotionSensor(nullptr);
        EngineTest::TearDown();
    }
    static AccelerationListener* shakeListener() {
        return AccelerationListener::create([](Acceleration*, Event*) {});
    }
    SwitchLog log;
};

TEST_F(MotionSensorTest, OnFromTheFirstAccelerationListenerToTheLast) {
    Scene* scene = runScene();
    auto* d = Stage::getInstance()->getEventDispatcher();
    auto* first = shakeListener();
    auto* second = shakeListener();
    d->listenAtPriority(TouchListener::create(), 1);
    EXPECT_TRUE(log.switches.empty()) << "touch listeners leave the sensor off";
    d->listenInSceneOrder(first, scene);
    d->listenAtPriority(second, 5);
    EXPECT_EQ(log.switches, std::vector<bool>{true});
    d->removeEventListener(first);
    d->removeEventListener(first);
    EXPECT_EQ(log.switches, std::vector<bool>{true}) << "one listener still listens";
    d->removeEventListener(second);
    EXPECT_EQ(log.switches, (std::vector<bool>{true, false}));
}

TEST_F(MotionSensorTest, TheNodeLeavingOrEverythingRemovedSwitchesItOff) {
    Scene* scene = runScene();
    auto* d = Stage::getInstance()->getEventDispatcher();
    auto* node = Node::create();
    scene->addChild(node);
    d->listenInSceneOrder(shakeListener(), node);
    d->removeEventListenersForTarget(node);
    d->listenAtPriority(shakeListener(), 1);
    d->removeAllEventListeners();
    EXPECT_EQ(log.switches, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(d->listensToAcceleration());
}

TEST_F(MotionSensorTest, ASensorInstalledLaterIsToldWhetherSomethingListens) {
    runScene();
    auto* d = Stage::getInstance()->getEventDispatcher();
    d->listenAtPriority(shakeListener(), 1);
    SwitchLog later;
    Platform::setMotionSensor(&later);
    EXPECT_EQ(later.switches, std::vector<bool>{true});
    d->removeAllEventListeners();
    EXPECT_EQ(later.switches, (std::vector<bool>{true, false}));
    EXPECT_EQ(log.switches, std::vector<bool>{true}) << "the sensor replaced hears no more";
}

} // namespace
