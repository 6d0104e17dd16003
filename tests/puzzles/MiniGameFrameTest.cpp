// The frame: which puzzle each name gets, the host icons, the empty frame of
// an unknown name, and the frame's own shield.

#include "game/explore/InsulatingLayer.h"
#include "game/puzzles/MiniGameLayer13.h"
#include "game/puzzles/MiniGameLayer2.h"
#include "game/puzzles/MiniGameLayer4.h"
#include "tests/puzzles/MiniGameFixture.h"

using namespace engine;

namespace puzzletest {
namespace {

using HostCall = hosts::RecordingHostBridge::Call;

class MiniGameFrameTest : public MiniGameTest {};

TEST_F(MiniGameFrameTest, EachNameGetsItsPuzzleAndAnyOtherAnEmptyFrame) {
    struct Case {
        const char* name;
        bool (*isPuzzle)(Node*);
    };
    const Case cases[] = {
        {"minigame_01", [](Node* p) { return dynamic_cast<MiniGameLayer13*>(p) != nullptr; }},
        {"minigame_02", [](Node* p) { return dynamic_cast<MiniGameLayer2*>(p) != nullptr; }},
        {"minigame_03", [](Node* p) { return dynamic_cast<MiniGameLayer13*>(p) != nullptr; }},
        {"minigame_04", [](Node* p) { return dynamic_cast<MiniGameLayer4*>(p) != nullptr; }},
        {"minigame_05", [](Node* p) { return p == nullptr; }},
        {"", [](Node* p) { return p == nullptr; }},
    };
    for (const Case& c : cases) {
        RefPtr<MiniGameLayer> frame(MiniGameLayer::createMiniGame(c.name));
        ASSERT_NE(frame.get(), nullptr) << c.name;
        EXPECT_TRUE(c.isPuzzle(frame->getPuzzle())) << c.name;
    }
    EXPECT_TRUE(MiniGameLayer::createMiniGame(nullptr)->isEmpty());
}

TEST_F(MiniGameFrameTest, HidesThePlayIconAndShowsItsOwnWhileUp) {
    GameMainBaseLayer* room = continueAt(121);
    MiniGameLayer* frame = MiniGameLayer::createMiniGame("minigame_04");
    host.clear();
    room->addChild(frame, 1000);
    EXPECT_EQ(host.calls(),
              (std::vector<HostCall>{{"hideIcon", {"3"}}, {"showIcon", {"9", "0", "0", "0", "0"}}}));
    host.clear();
    frame->removeFromParent();
    EXPECT_EQ(host.calls(),
              (std::vector<HostCall>{{"showIcon", {"3", "0", "0", "0", "0"}}, {"hideIcon", {"9"}}}));
}

// An unknown name would otherwise swallow every touch for good. The shield
// that was up for the opener's box gives way to the frame's own.
TEST_F(MiniGameFrameTest, AnEmptyFrameGoesWithItsShieldOnTheFirstTap) {
    GameMainBaseLayer* room = continueAt(121);
    RefPtr<Node> opener(InsulatingLayer::createInsulatingLayer(2));
    scene()->addChild(opener.get(), 8, SceneTags::dialogueShield);
    RefPtr<MiniGameLayer> frame(open(room, "minigame_09", 1000));
    EXPECT_EQ(opener->getParent(), nullptr);
    ASSERT_NE(shield(), nullptr);
    EXPECT_EQ(shield(), frame->getShield());
    EXPECT_EQ(static_cast<InsulatingLayer*>(shield())->getKind(), 8);
    tap(320, 600);
    EXPECT_EQ(frame->getParent(), nullptr);
    EXPECT_EQ(shield(), nullptr);
}

// A shield that is not the frame's (here the result box's own) stays when
// the mini-game ends.
TEST_F(MiniGameFrameTest, ClosingLiftsItsOwnShieldOnly) {
    GameMainBaseLayer* room = continueAt(121);
    RefPtr<MiniGameLayer> frame(open(room, "minigame_04", 1000));
    RefPtr<Node> own(frame->getShield());
    frame->sayOnOpener({"12L1A"}, 0);
    Node* boxShield = shield();
    ASSERT_NE(boxShield, nullptr);
    EXPECT_NE(boxShield, own.get());
    frame->close();
    EXPECT_EQ(shield(), boxShield);
    EXPECT_EQ(own->getParent(), nullptr);
}

// The shield leaves with the frame and comes back with it, as when a scene
// is shown over the play scene and taken away again.
TEST_F(MiniGameFrameTest, TheShieldGoesAndComesBackWithTheFrame) {
    GameMainBaseLayer* room = continueAt(121);
    RefPtr<MiniGameLayer> frame(open(room, "minigame_04", 1000));
    frame->onExit();
    EXPECT_EQ(shield(), nullptr);
    frame->onEnter();
    ASSERT_NE(shield(), nullptr);
    EXPECT_EQ(shield(), frame->getShield());
}

} // namespace
} // namespace puzzletest
