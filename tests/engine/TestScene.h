#pragma once
// Helpers for engine tests: a fresh stage per test and frame stepping.

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogQuiet(true);
        engine::Stage::getInstance()->reset();
    }
    void TearDown() override { engine::Stage::getInstance()->reset(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Stage::getInstance()->playFrame(1.f / 60);
    }
    static engine::Scene* runScene() {
        auto* scene = engine::Scene::create();
        engine::Stage::getInstance()->runFirstScene(scene);
        frames(1);
        return scene;
    }
    static void touch(engine::EventDispatcher::TouchPhase phase, float x, float y) {
        engine::Stage::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, {x, y});
    }
    static void tap(float x, float y) {
        touch(engine::EventDispatcher::TouchPhase::BEGAN, x, y);
        touch(engine::EventDispatcher::TouchPhase::ENDED, x, y);
    }
};

} // namespace enginetest
