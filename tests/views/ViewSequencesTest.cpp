// The timed parts of the close-up views: the board falling behind the glass,
// the telescope sweep, the band and the ending ride. Each holds its own
// shield for its whole length and ends even when the room under it has left
// the scene; a game cut during the ending ride rides again.

#include "ViewsFixture.h"
#include "game/app/SceneTags.h"
#include "game/explore/TimedSequence.h"

using namespace engine;

namespace viewtest {
namespace {

using ViewSequencesTest = ViewTest;

TEST_F(ViewSequencesTest, TheBoardFallsUnderItsOwnShieldAndTheViewLeaves) {
    GameViewPointActionLayer* view = open(263, 262, 0);
    // Held so that the view's fields can still be read after it has left the room; the last checks
    // look at it without a parent.
    RefPtr<GameViewPointActionLayer> keep(view);
    Node* room = view->getParent();
    seconds(0.6f);
    EXPECT_TRUE(ProgressFlags::getBool(Flag::isHavingGlassOne));
    ASSERT_NE(view->dropSprite, nullptr);
    EXPECT_EQ(view->dropSprite->getFileName(), "GameMain/NoTouch/story_nazoita3_dropDown01.jpg");
    EXPECT_EQ(TimedSequence::runningCount(), 1);
    EXPECT_EQ(scene()->getChildByTag(SceneTags::dialogueShield), nullptr) << "not the dialogue's shield";
    // The tap must be swallowed. If it reached the arrow the view would leave now, and the falling
    // pictures checked below would never be seen.
    tapBackArrow(view);
    EXPECT_EQ(view->getParent(), room) << "the shield keeps the view up";
    seconds(7.0f);
    EXPECT_EQ(view->dropSprite->getFileName(), "GameMain/NoTouch/story_nazoita3_dropDown08.jpg");
    // The counter is already one past the picture shown: 9 while picture 08 is up. This is about
    // 7.6 s after opening (0.6 + 7.0), and the next second takes the view away.
    EXPECT_EQ(view->dropFrame, 9);
    seconds(1.0f);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(TimedSequence::runningCount(), 0);
    EXPECT_EQ(view->touchShield, nullptr);
}

TEST_F(ViewSequencesTest, TheBoardStillEndsWhenTheRoomLeavesTheScene) {
    GameViewPointActionLayer* view = open(263, 262, 0);
    RefPtr<GameViewPointActionLayer> keep(view);
    // With this reference the removal below takes the room out of the scene without destroying it,
    // so the test sees what happens to a sequence whose room is merely detached.
    RefPtr<Node> room(view->getParent());
    seconds(1.0f);
    room->removeFromParent();
    // 1 + 8 = 9 s in all, a little more than the 8.6 s or so the same fall is given in the test
    // above.
    seconds(8.0f);
    EXPECT_EQ(TimedSequence::runningCount(), 0);
    EXPECT_EQ(view->getParent(), nullptr);
}

TEST_F(ViewSequencesTest, TheTelescopeSweepsThenItsLinesCloseIt) {
    // The 5-yen coin in the offering box, then the box's lines open the
    // telescope (end code 2614).
    GameViewPointActionLayer* box = open(261, 2614, 264, [] { hold(44); });
    Node* room = box->getParent();
    tapPhoto(box, 0.49f, 0.35f);
    closeBoxes(box);
    std::vector<View> withTelescope = {{2614, 264}, {2615, 0}};
    // viewsOver() lists a view before the views nested in it, so this order also says that the
    // telescope lies on the offering box's view and not beside it on the room.
    ASSERT_EQ(viewsOver(room), withTelescope);
    auto* telescope = childrenOf<GameViewPointActionLayer>(box).front();
    // Half a second after opening it sweeps up by 118 over a second.
    seconds(1.5f);
    EXPECT_EQ(TimedSequence::runningCount(), 1);
    // The sweep averages 118 units a second, so a tolerance of 4 lets the check come about 0.03 s
    // away from its end.
    EXPECT_NEAR(telescope->background->getPositionY(), 1136 + 118, 4);
    seconds(4.6f);
    EXPECT_EQ(TimedSequence::runningCount(), 0);
    // The talk starts by itself once the sweep's shield is gone; no tap was made since the
    // telescope opened. linesShown() leaves out the trailing end code, so these are spoken lines
    // alone.
    EXPECT_EQ(linesShown(room),
              linesOfKeys({"26F5C", "26F5D", "26F5E", "26F5F", "26F5G", "26F5H", "26F5I", "26F5J"}));
    GameDialogueLayer* said = lastBox(room);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->getEndCode(), 2615);
    // One tap for each of the eight keys. The last one closes the box, and its end code 2615
    // removes the telescope but leaves the offering box's view open.
    for (int i = 0; i < 8; ++i) tap({320, 600});
    EXPECT_EQ(viewsOver(room), (std::vector<View>{{2614, 264}})) << "2615's end closes the telescope";
}

TEST_F(ViewSequencesTest, TheBandPlaysFourPicturesThenTheStageOpens) {
    GameViewPointActionLayer* view = open(171, 1711, 1711, [] { GameMainBaseLayer::isUsingDrum = true; });
    tapPhoto(view, 0.51f, 0.2f);
    Node* band = view->background->getChildByName(GameViewPointActionLayer::bandName);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(TimedSequence::runningCount(), 1);
    for (int step = 1; step <= 4; ++step) {
        // The pictures are looked at 0.55, 1.55, 2.55 and 3.55 s after the tap. The short first
        // wait sets the later checks about half a second off the full seconds.
        seconds(step == 1 ? 0.55f : 1.0f);
        EXPECT_EQ(band->getTag(), step);
        EXPECT_EQ(static_cast<Sprite*>(band)->getFileName(),
                  "GameMain/GameViewPoint/viewPoint_1711_" + std::to_string(step) + ".jpg");
    }
    seconds(1.0f);
    // Tag 5 means that the four pictures are over. The band node stays on the background until the
    // talk's first line ends, which is why it is looked up again further down.
    EXPECT_EQ(band->getTag(), 5);
    EXPECT_EQ(TimedSequence::runningCount(), 0);
    // The hotspot has grown to the stage, so the tap below at (0.9, 0.8) counts although the
    // performance was started from (0.51, 0.2).
    EXPECT_EQ(view->hotspot->getBoundingBox().size, Size(640, 851));
    // A tap anywhere on the stage starts the talk, whose first line ends
    // the performance and opens the lock of floor 1.
    tapPhoto(view, 0.9f, 0.8f);
    EXPECT_EQ(linesShown(view), linesOfKeys({"17F5A", "17F5B", "17F5C", "17F5D"}));
    tap({320, 600});
    EXPECT_EQ(ProgressFlags::getInt(Flag::lockStatus1), 0);
    EXPECT_EQ(view->background->getChildByName(GameViewPointActionLayer::bandName), nullptr);
    EXPECT_EQ(view->background->getFileName(), "GameMain/GameViewPoint/viewPoint_1711_5.jpg");
}

TEST_F(ViewSequencesTest, TheBandStillOpensTheStageWhenTheRoomLeaves) {
    GameViewPointActionLayer* view = open(171, 1711, 1711, [] { GameMainBaseLayer::isUsingDrum = true; });
    // Both the view and its room are held, because the band's tag is read after the room has been
    // taken out of the scene.
    RefPtr<GameViewPointActionLayer> keep(view);
    RefPtr<Node> room(view->getParent());
    tapPhoto(view, 0.51f, 0.2f);
    seconds(1.0f);
    room->removeFromParent();
    // 1 + 4 = 5 s, past the 4.55 s at which the test above finds the band finished. Tag 5 shows
    // that the last step ran and that the sequence did not just stop.
    seconds(4.0f);
    EXPECT_EQ(TimedSequence::runningCount(), 0);
    EXPECT_EQ(view->background->getChildByName(GameViewPointActionLayer::bandName)->getTag(), 5);
}

TEST_F(ViewSequencesTest, TheRideEndsInTheEndingEvenWhenTheRoomLeaves) {
    // Both cases run in one test, so whatever the first pass leaves behind has to be undone at the
    // end of the loop.
    for (bool roomLeaves : {false, true}) {
        GameViewPointActionLayer* view = open(241, 2413, 2413, [] { hold(43); });
        RefPtr<Node> room(view->getParent());
        tapPhoto(view, 0.52f, 0.41f);
        // The item is marked used when the ride starts, not when it ends. The next test relies on
        // this mark to describe a game cut in the middle.
        EXPECT_EQ(item(43)->getIsUsed(), 1);
        EXPECT_TRUE(played("GameMusic/SE-elebetor1.mp3"));
        EXPECT_EQ(host.callsNamed("startGAEvent").size(), 1u);
        seconds(3.0f);
        if (roomLeaves) room->removeFromParent();
        // The ride is still running at 3 s whether or not the room has left, and over by 6.1 s.
        EXPECT_EQ(TimedSequence::runningCount(), 1);
        seconds(3.1f);
        EXPECT_EQ(TimedSequence::runningCount(), 0);
        seconds(2.5f); // the flip
        EXPECT_EQ(storyStep(), 10) << (roomLeaves ? "room left" : "room stayed");
        // Without this the second pass would count the first pass's startGAEvent as well and find
        // 2 instead of 1.
        host.clear();
        // Puts item 43 back to unused and not held, so that the second pass can hold it and ride
        // again.
        item(43)->setIsUsed(0);
        item(43)->setIsEnable(0);
    }
}

TEST_F(ViewSequencesTest, AGameCutDuringTheRideRidesAgain) {
    // Held and already used, with the story step not yet at 10, is the state a game has when it is
    // cut during the ride. Entering the room is then enough to bring the view and the ride back,
    // without a tap.
    item(43)->setIsEnable(1);
    item(43)->setIsUsed(1);
    GameMainBaseLayer* room = enter(241);
    ASSERT_EQ(viewsOver(room), (std::vector<View>{{2413, 2413}}));
    EXPECT_EQ(TimedSequence::runningCount(), 1);
    EXPECT_EQ(host.callsNamed("startGAEvent").size(), 0u) << "the milestone was sent the first time";
    // The same length as the ride and flip above: 3.0 + 3.1 + 2.5 s.
    seconds(8.6f);
    EXPECT_EQ(storyStep(), 10);
}

} // namespace
} // namespace viewtest
