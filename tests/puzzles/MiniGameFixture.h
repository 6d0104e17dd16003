#pragma once
// A launched game continued in a room of the play scene, with helpers that
// open a mini-game the way its opener places it and tap the screen at the
// places where the puzzles' keys, tiles and buttons are drawn.

#include "engine/Engine.h"
#include "game/app/SceneTags.h"
#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/items/GameMainItemView.h"
#include "game/puzzles/MiniGameLayer.h"
#include "tests/common/GameTestFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace puzzletest {

using Phase = engine::EventDispatcher::TouchPhase;
constexpr float W = 640, H = 1136;

class MiniGameTest : public gametest::HeadlessGameTest {
protected:
    void SetUp() override { launchGame("halvard-puzzles"); }
    void TearDown() override { closeGame(); }

    // The frame for name on opener at z-order z, as the opener adds it.
    MiniGameLayer* open(engine::Node* opener, const char* name, int z) {
        MiniGameLayer* frame = MiniGameLayer::createMiniGame(name);
        opener->addChild(frame, z);
        frames(1);
        host.clear();
        audio().clear();
        return frame;
    }

    // A place given as fractions of the 640 x 1136 screen.
    static void tapAt(double fx, double fy) { tap(float(fx * W), float(fy * H)); }
    // Taps through every line of the front-most dialogue box.
    static void closeDialogue() {
        for (int i = 0; i < 40 && openBox(); ++i) tap(320, 600);
    }

    // The dialogue box that is up (on the play scene or anywhere below it).
    static GameDialogueLayer* openBox() { return findBox(engine::Stage::getInstance()->getRunningScene()); }
    static GameDialogueLayer* findBox(engine::Node* node) {
        if (!node) return nullptr;
        for (engine::Node* child : node->getChildren()) {
            if (auto* box = dynamic_cast<GameDialogueLayer*>(child); box && box->isVisible()) return box;
            if (GameDialogueLayer* inner = findBox(child)) return inner;
        }
        return nullptr;
    }
    static engine::Node* shield() { return scene()->getChildByTag(SceneTags::dialogueShield); }
};

} // namespace puzzletest
