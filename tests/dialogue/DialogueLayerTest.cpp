// The dialogue box: lines shown one per tap, the numeric last record, line
// sounds, the shield on the play scene, chaining on one box and the box that
// is added but never started.

#include "DialogueFixture.h"
#include "game/app/SceneTags.h"

using namespace engine;
using namespace dialoguetest;

namespace {

class DialogueLayerTest : public DialogueTest {};

TEST_F(DialogueLayerTest, LinesAreShownOnePerTapAndTheTapAfterTheLastCloses) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> shown; // the text after the start and after each tap
        int endCode;                    // read from the last record, else the caller's
    } cases[] = {
        {{"only"}, {"only"}, 0},
        {{"A", "B", "C"}, {"A", "B", "C"}, 0},
        {{"A", ""}, {"A"}, 0},
        {{"A", "B", "2412"}, {"A", "B"}, 2412},
        {{"A", "-12"}, {"A"}, -12},
        {{"A", "12.5"}, {"A"}, 12},
        {{"A", "1-2"}, {"A"}, 1},
        // Past int: no code at all, rather than whatever the overflow gives.
        {{"A", "99999999999"}, {"A"}, 0},
        {{"A", "-2147483649"}, {"A"}, 0},
        {{"A", "2147483647"}, {"A"}, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front() + " x" + std::to_string(c.lines.size()));
        GameDialogueLayer* box = openBox(c.lines, false, 0);
        EXPECT_TRUE(box->isVisible());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(shownText(box), c.shown[i]);
            bool last = i + 1 == c.shown.size();
            // The marker goes as soon as the last line is up.
            EXPECT_EQ(markerShown(box), !last);
            if (!last) tap();
        }
        EXPECT_EQ(box->getEndCode(), c.endCode);
        touch(Phase::BEGAN);
        EXPECT_TRUE(box->isFinished());
        EXPECT_EQ(box->getParent(), room);
        touch(Phase::ENDED);
        EXPECT_EQ(box->getParent(), nullptr);
        frames(1);
    }
}

TEST_F(DialogueLayerTest, TappingDuringTheFadeShowsTheNextLineAtOnce) {
    GameDialogueLayer* box = openBox({"A", "B"}, false, 0);
    Label* label = box->getTextLabel();
    // Three frames are 0.05 s, a point at which the label is neither clear nor opaque yet.
    frames(3);
    EXPECT_GT(label->getOpacity(), 0);
    EXPECT_LT(label->getOpacity(), 255);
    tap();
    EXPECT_EQ(shownText(box), "B");
    // The new line starts its own fade from zero instead of going on from the opacity that "A" had
    // reached.
    EXPECT_EQ(label->getOpacity(), 0);
    // Thirteen frames, about 0.22 s, are enough for a complete fade.
    frames(13);
    EXPECT_EQ(label->getOpacity(), 255);
}

// A sound is keyed by the zero-based index of its line and runs when that line comes up: key 1 is
// silent at the start and plays after one tap. The first character is the command. "1" plays the
// path behind it, "0" stops the running effects and then plays the path if there is one. A "1"
// without a path, an empty text and an unknown first character such as "x" do nothing.
TEST_F(DialogueLayerTest, LineSoundCommandsPlayAndStopEffects) {
    struct Case {
        LineSoundMap sounds;
        int taps;
        std::vector<std::string> ops; // audio calls made, in order
    } cases[] = {
        {{{1, "1GameMusic/SE-common-tap.mp3"}}, 0, {}},
        {{{1, "1GameMusic/SE-common-tap.mp3"}}, 1, {"playEffect"}},
        {{{0, "0"}}, 0, {"stopAllEffects"}},
        {{{0, "0GameMusic/SE-common-tap.mp3"}}, 0, {"stopAllEffects", "playEffect"}},
        {{{0, "1"}, {1, ""}, {2, "xGameMusic/SE-common-tap.mp3"}}, 2, {}},
    };
    for (const Case& c : cases) {
        // Sounds of the previous case would otherwise be counted in this one.
        audio.clear();
        GameDialogueLayer* box = GameDialogueLayer::create();
        box->makeDlgFXM(dialogueLinesFromTexts({"A", "B", "C"}), false, 0, c.sounds);
        room->addChild(box, 100);
        for (int i = 0; i < c.taps; ++i) tap();
        std::vector<std::string> ops;
        for (const auto& e : audio.entries()) ops.push_back(e.op);
        EXPECT_EQ(ops, c.ops) << "after " << c.taps << " taps";
        // The recorded name has to be the path without its command character. Cases that end in a
        // stop or in silence have no such name to compare.
        if (!c.ops.empty() && c.ops.back() == "playEffect") {
            EXPECT_EQ(audio.entries().back().file, "GameMusic/SE-common-tap.mp3");
        }
        // These boxes are not tapped through to their close, so each is taken out by hand; left in
        // the room, it could claim the taps meant for the next case.
        box->removeFromParent();
        frames(1);
    }
}

// The flag set to true means muted. The command "0" with a path asks for a stop and then a play,
// and muting drops the second half alone: one stop is recorded and no play.
TEST_F(DialogueLayerTest, MuteSwitchSilencesLineSoundsButStillStops) {
    ProgressFlags::setBool(Flag::voiceOnOrOff, true);
    GameDialogueLayer* box = GameDialogueLayer::create();
    box->makeDlgFXM(dialogueLinesFromTexts({"A"}), false, 0, {{0, "0GameMusic/SE-common-tap.mp3"}});
    room->addChild(box, 100);
    EXPECT_EQ(audio.files("playEffect").size(), 0u);
    EXPECT_EQ(audio.files("stopAllEffects").size(), 1u);
}

// The text has no numeric last record, so the end code is the one handed over by the caller.
TEST_F(DialogueLayerTest, ShieldGoesUpWithTheFlagAndComesDownAtTheClose) {
    struct Case {
        bool blocksScene;
        int endCode;
        bool shieldAfter;
    } cases[] = {
        {true, 0, false},
        {true, 2211, true}, // the mini-game keeps it
        {true, 2412, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endCode);
        openBox({"A"}, c.blocksScene, c.endCode);
        ASSERT_NE(shield(), nullptr);
        EXPECT_EQ(shield()->getLocalZOrder(), GameDialogueLayer::shieldZOrder);
        tap();
        EXPECT_EQ(shield() != nullptr, c.shieldAfter);
        // Code 2211 leaves its shield standing. Without this line the next case would find that
        // one and pass its first check even if its own box had raised none.
        play->removeChildByTag(SceneTags::dialogueShield);
        frames(1);
    }
}

// The shield placed here has the same tag as a box's own, so a box that lifted shields by tag
// without having raised one would remove it. Both the pointer and the number of children are
// compared, since the count alone would miss a swap.
TEST_F(DialogueLayerTest, WithoutTheFlagThePlaySceneIsNeverTouched) {
    Layer* groundShield = Layer::create();
    play->addChild(groundShield, 8, SceneTags::dialogueShield);
    size_t children = play->getChildrenCount();
    GameDialogueLayer* box = openBox({"A", "B"}, false, 0);
    EXPECT_EQ(play->getChildrenCount(), children);
    tap();
    tap();
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_EQ(shield(), groundShield);
    EXPECT_EQ(play->getChildrenCount(), children);
}

TEST_F(DialogueLayerTest, AChainKeepsOneBoxAndReplacesTheShieldAtEachStep) {
    GameDialogueLayer* box = openBox({"A"}, true, 171);
    struct Step {
        int endCode;
        std::vector<std::string> lines;
    } steps[] = {
        {1711, {"[17F4B]", "[17F4C]", "[17F4D]", "[17F4E]"}},
        {1712, {"[17F4F]"}},
        {1715, {"[17F4G]"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.endCode);
        Node* before = shield();
        tap(); // closes the current lines and chains the next
        ASSERT_EQ(box->getParent(), room);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getEndCode(), step.endCode);
        EXPECT_EQ(shieldCount(), 1);
        EXPECT_NE(shield(), before);
        for (size_t i = 0; i < step.lines.size(); ++i) {
            EXPECT_EQ(shownText(box), step.lines[i]);
            if (i + 1 < step.lines.size()) tap();
        }
        frames(1);
    }
    // 1715 pushes chapter 490 and waits with end code 0; the tap after the
    // return closes the box and lifts the shield.
    tap();
    EXPECT_EQ(box->getParent(), room);
    EXPECT_EQ(box->getEndCode(), 0);
    EXPECT_EQ(log.back(), "story 490");
    tap();
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_EQ(shield(), nullptr);
    std::vector<std::string> want = {"give 40", "give 24", "story 490"};
    EXPECT_EQ(log, want);
}

TEST_F(DialogueLayerTest, ABoxNeverStartedClaimsOneTouchAndClosesQuietly) {
    Layer* groundShield = Layer::create();
    play->addChild(groundShield, 8, SceneTags::dialogueShield);
    int roomTouches = 0;
    auto* below = TouchListener::create();
    below->onTouchBegan = [&](Touch*, Event*) { return ++roomTouches, true; };
    Stage::getInstance()->getEventDispatcher()->listenAtPriority(below, 1, room);

    GameDialogueLayer* box = GameDialogueLayer::create();
    room->addChild(box, 100);
    EXPECT_FALSE(box->isVisible());
    touch(Phase::BEGAN);
    EXPECT_TRUE(box->isFinished());
    EXPECT_EQ(roomTouches, 0);
    touch(Phase::ENDED);
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_EQ(box->getEndCode(), 0);
    EXPECT_EQ(shield(), groundShield);
    EXPECT_TRUE(log.empty());
    frames(1);
    tap();
    EXPECT_EQ(roomTouches, 1);
}

TEST_F(DialogueLayerTest, AnEndedTouchWithoutItsBeganDoesNothing) {
    GameDialogueLayer* box = openBox({"A"}, false, 0);
    // A touch that began elsewhere and ends over the box.
    Stage::getInstance()->getEventDispatcher()->dispatchTouch(Phase::ENDED, 3, {320, 600});
    EXPECT_EQ(box->getParent(), room);
    EXPECT_FALSE(box->isFinished());
}

// The height is a fraction of the 1136 point screen: 0.348 gives about 395.3 and 0.2 gives 227.2.
// It is settled at creation, before the box has a parent, so the note layer must be in the scene
// first. A hidden note layer counts as none.
TEST_F(DialogueLayerTest, TheBoxSitsLowerOverAVisibleNoteLayer) {
    struct Case {
        bool note, noteVisible;
        float y;
    } cases[] = {{false, false, 0.348f}, {true, true, 0.2f}, {true, false, 0.348f}};
    for (const Case& c : cases) {
        Layer* note = nullptr;
        if (c.note) {
            note = Layer::create();
            note->setVisible(c.noteVisible);
            play->addChild(note, 2, SceneTags::noteLayer);
        }
        GameDialogueLayer* box = GameDialogueLayer::create();
        EXPECT_FLOAT_EQ(box->getBox()->getPositionY(), 1136 * c.y);
        EXPECT_FLOAT_EQ(box->getBox()->getPositionX(), 320);
        // A note left behind would be found by the next case's box.
        if (note) note->removeFromParent();
        frames(1);
    }
}

} // namespace
