// Floor changes: the elevator with the ticket, both stairs with their lock
// and key, and the rebuild of area 17 once lock 1 is open.

#include "ExploreFixture.h"
#include "game/app/SceneTags.h"
#include "game/explore/TimedSequence.h"
#include "game/items/GameMainItemView.h"
#include "game/story/StoryChapter.h"
#include "tests/common/SequenceTaps.h"

using namespace engine;

namespace exploretest {
namespace {

// Lines spoken on arrival hang on the scene, while lines about a closed lock hang on the room, so
// the tests look for boxes in two places.
class FloorChangeTest : public ExploreTest {
protected:
    // The lines of the one dialogue box on the scene (empty when none).
    static std::vector<std::string> sceneLines() {
        // More than one box also gives an empty list, so a story that was started twice fails the
        // comparison instead of passing on its first box.
        std::vector<GameDialogueLayer*> boxes = boxesOn(scene());
        return boxes.size() == 1 ? linesOf(boxes[0]) : std::vector<std::string>{};
    }
    static std::string word(const char* key) { return Word_Map.at(key).asString(); }
};

TEST_F(FloorChangeTest, TheTicketAtTheGateEndsTheTutorialAndRidesToFloorTwo) {
    ProgressFlags::setBool(Flag::isOnHelpStory, true);
    ProgressFlags::setInt(Flag::isHelpStepNum, 12);
    ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, 22);
    startGame(false);
    ASSERT_EQ(shownRoomId(), 22);
    EXPECT_EQ(ProgressFlags::getInt(Flag::isHelpStepNum), 12);
    tap(320, 600); // the step's empty box takes one tap
    hold(41);
    audio().clear();
    tapPlace(shownRoom(), "elevator gate");
    EXPECT_FALSE(ProgressFlags::getBool(Flag::isOnHelpStory));
    EXPECT_TRUE(played("GameMusic/music_item_paper.mp3"));
    EXPECT_TRUE(played("GameMusic/SE-elebetor1.mp3"));
    EXPECT_EQ(item(41)->getIsUsed(), 1);
    EXPECT_EQ(bar()->selectedItemID, 0);

    seconds(5.5f);
    EXPECT_EQ(shownRoomId(), 22) << "still riding";
    seconds(0.6f);
    EXPECT_EQ(shownRoomId(), 212);
    EXPECT_EQ(roomOf("go"), 222);
    EXPECT_EQ(roomOf("back"), 282);
    EXPECT_EQ(scene()->getChildByTag(SceneTags::dialogueShield), nullptr);
    EXPECT_EQ(sceneLines(), std::vector<std::string>{word("22C1A")});
    GameDialogueLayer* box = boxesOn(scene()).at(0);
    EXPECT_EQ(box->getEndCode(), 30201);
    EXPECT_FALSE(box->getBlocksScene());
    EXPECT_EQ(ProgressFlags::getInt(Flag::saveRoomKeyGameEnd), 212);
    EXPECT_EQ(StoryChapter::unfinished(), 201) << "the line's chapter is saved with the arrival";
}

// Every floor change plays to its end whatever is tapped meanwhile: an arrow,
// the bar and the HUD in its middle change nothing, and the end arrives with
// its story. (Taps used to reach the arrow under the black cover and move the
// room away, so the end never ran and the ticket or key was lost.)
TEST_F(FloorChangeTest, EachFloorChangeEndsDespiteTapsInItsMiddle) {
    constexpr int spareItem = 22; // in slot 0, for the bar tap to select
    const gametest::TimedSequenceCase cases[] = {
        {"elevator",
         [&] {
             continueAt(22);
             hold(41);
             tapPlace(shownRoom(), "elevator gate");
         },
         6.0f,
         [&] {
             EXPECT_EQ(shownRoomId(), 212);
             EXPECT_EQ(item(41)->getIsUsed(), 1);
             EXPECT_EQ(sceneLines(), std::vector<std::string>{word("22C1A")});
         }},
        {"stairs down with the key",
         [&] {
             continueAt(271);
             hold(9);
             tapPlace(shownRoom(), "padlock");
         },
         1.0f,
         [&] {
             EXPECT_EQ(shownRoomId(), 172);
             EXPECT_EQ(item(9)->getIsUsed(), 1);
             EXPECT_EQ(sceneLines(), std::vector<std::string>{word("27F1A")});
             EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 3);
         }},
        {"stairs up",
         [&] {
             ProgressFlags::setInt(Flag::lockStatus1, 0);
             continueAt(171);
             tapPlace(shownRoom(), "stairs up");
         },
         1.0f, [&] { EXPECT_EQ(shownRoomId(), 272); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No chapter pending from the case before (the first descent's).
        ProgressFlags::setInt(Flag::keyHintStatus, 0);
        ProgressFlags::setInt(Flag::pendingStoryStep, 0);
        continueAt(112);
        bar()->changeItemImage(spareItem);
        c.start();
        ASSERT_EQ(TimedSequence::runningCount(), 1);
        seconds(c.seconds / 2);
        GameMainBaseLayer* starter = shownRoom();
        ASSERT_NE(starter, nullptr);
        const auto before = gametest::PlaySnapshot::take(starter);
        for (const gametest::SequenceTap& t : gametest::tapsInTheMiddle(starter)) {
            tap(t.at.x, t.at.y);
            EXPECT_TRUE(gametest::PlaySnapshot::take(shownRoom()) == before) << "a tap on the " << t.name;
        }
        seconds(c.seconds / 2 + 0.1f);
        EXPECT_EQ(TimedSequence::runningCount(), 0);
        c.checkEnd();
    }
}

TEST_F(FloorChangeTest, TheGateWithoutTheTicketDoesNotMove) {
    continueAt(22);
    tapPlace(shownRoom(), "elevator gate");
    // Longer than the six-second ride, so a ride started by mistake would have arrived by now.
    seconds(6.5f);
    EXPECT_EQ(shownRoomId(), 22);
}

TEST_F(FloorChangeTest, OnlyTheFirstDescentAfterUnlockingSpeaks) {
    continueAt(271);
    scene()->addChild(Node::create(), 8, SceneTags::dialogueShield);
    hold(9);
    audio().clear();
    tapPlace(shownRoom(), "padlock");
    EXPECT_TRUE(played("GameMusic/music_item_key_used.mp3"));
    EXPECT_EQ(item(9)->getIsUsed(), 1);
    tapPlace(shownRoom(), "padlock");
    seconds(1.1f);
    EXPECT_EQ(shownRoomId(), 172);
    EXPECT_EQ(roomOf("go"), 182);
    EXPECT_EQ(roomOf("back"), 162);
    EXPECT_EQ(sceneLines(), std::vector<std::string>{word("27F1A")});
    EXPECT_EQ(boxesOn(scene()).at(0)->getEndCode(), 30435);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 3);
    EXPECT_EQ(StoryChapter::unfinished(), 435) << "the line's chapter is saved with the hint chapter";
    EXPECT_EQ(scene()->getChildByTag(SceneTags::dialogueShield), nullptr)
        << "arriving on floor 1 lifts the shield";

    // Later descents (the hint chapter is 3 or beyond) say nothing.
    ProgressFlags::setInt(Flag::keyHintStatus, 4);
    ProgressFlags::setInt(Flag::pendingStoryStep, 0);
    continueAt(271);
    tapPlace(shownRoom(), "padlock");
    seconds(1.1f);
    EXPECT_EQ(shownRoomId(), 172);
    EXPECT_TRUE(boxesOn(scene()).empty());
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 4);
    EXPECT_EQ(StoryChapter::unfinished(), 0);
}

TEST_F(FloorChangeTest, TheClosedPadlockOnlySpeaks) {
    continueAt(271);
    audio().clear();
    tapPlace(shownRoom(), "padlock");
    EXPECT_TRUE(played("GameMusic/music_item_key_notUsed.mp3"));
    // The refusal belongs to the room, not to the scene. The wait of 1.5 seconds below outlasts
    // the one-second walk and shows that none began.
    std::vector<GameDialogueLayer*> boxes = boxesOn(shownRoom());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(linesOf(boxes[0]), std::vector<std::string>{word("27F0A")});
    seconds(1.5f);
    EXPECT_EQ(shownRoomId(), 271);
}

TEST_F(FloorChangeTest, TheStairsUpOpenOnlyWithLockOne) {
    // The same stairs are tried with the lock closed and then open, continuing the game in between
    // because the flag is changed from outside.
    ProgressFlags::setInt(Flag::lockStatus1, 1);
    continueAt(171);
    tapPlace(shownRoom(), "stairs up");
    std::vector<GameDialogueLayer*> boxes = boxesOn(shownRoom());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(linesOf(boxes[0]), std::vector<std::string>{word("LOCK17L")});
    seconds(1.5f);
    EXPECT_EQ(shownRoomId(), 171);

    ProgressFlags::setInt(Flag::lockStatus1, 0);
    continueAt(171);
    // The drum flag is static and so outlives the room layer; the tap on the stairs has to clear
    // it at once, or it would still be set in the next room.
    GameMainBaseLayer::isUsingDrum = true;
    tapPlace(shownRoom(), "stairs up");
    EXPECT_FALSE(GameMainBaseLayer::isUsingDrum);
    seconds(0.5f);
    // If this tap restarted the one-second walk, it would end about 1.5 seconds after the first
    // tap and room 272 would not be shown at 1.1.
    tapPlace(shownRoom(), "stairs up"); // a second tap during the walk does nothing
    seconds(0.6f);
    EXPECT_EQ(shownRoomId(), 272);
    EXPECT_EQ(roomOf("go"), 282);
    EXPECT_EQ(roomOf("left"), 271);
    EXPECT_EQ(shownRooms().size(), 1u);
}

// The layers of an area are built together, so the centre layer already exists with a locked arrow
// while its left neighbour is shown. Opening the lock afterwards must replace that layer.
TEST_F(FloorChangeTest, OpeningLockOneRebuildsAreaSeventeenWithAnOpenForwardArrow) {
    ProgressFlags::setInt(Flag::lockStatus1, 1);
    continueAt(171);
    GameMainBaseLayer* oldCenter = layer("center");
    EXPECT_EQ(oldCenter->arrowUp->getTag(), GameMainBaseLayer::tagLockedUp);
    EXPECT_EQ(oldCenter->arrowUp->getOpacity(), 38);

    ProgressFlags::setInt(Flag::lockStatus1, 0);
    // The lock opens while 171 stays on screen; the step to the right is the moment when the
    // outdated centre layer would come into view.
    GameMainBaseLayer* room171 = shownRoom();
    pressArrow(room171->arrowRight);
    frames(1);
    GameMainBaseLayer* center = shownRoom();
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->roomId, 172);
    // A different address shows that the layer was built anew rather than its arrow patched.
    EXPECT_NE(center, oldCenter);
    EXPECT_EQ(center->arrowUp->getTag(), GameMainBaseLayer::tagArrowUp);
    EXPECT_TRUE(center->arrowUp->isVisible());
    EXPECT_EQ(center->arrowUp->getOpacity(), 255);
    // Pressing the arrow proves that it leads on to 182, not merely that it looks open.
    pressArrow(center->arrowUp);
    frames(1);
    EXPECT_EQ(shownRoomId(), 182);
}

TEST_F(FloorChangeTest, LockedArrowsSpeakTheirLockLine) {
    struct Case {
        int room;
        Flag lock;
        bool forward;
        const char* line;
    } cases[] = {
        {172, Flag::lockStatus1, true, "LOCK17C"},
        {142, Flag::lockStatus1, false, "LOCK14C"},
        {232, Flag::lockStatus2, true, "LOCK23C"},
        {212, Flag::lockStatus2, false, "LOCK21C"},
    };
    for (const Case& c : cases) {
        ProgressFlags::setInt(c.lock, 1);
        continueAt(c.room);
        GameMainBaseLayer* room = shownRoom();
        PictureItem* arrow = c.forward ? room->arrowUp : room->arrowDown;
        frames(1);
        EXPECT_TRUE(arrow->isVisible()) << c.room;
        EXPECT_EQ(arrow->getOpacity(), 38) << c.room;
        pressArrow(arrow);
        frames(1);
        EXPECT_EQ(shownRoomId(), c.room);
        std::vector<GameDialogueLayer*> boxes = boxesOn(room);
        ASSERT_EQ(boxes.size(), 1u) << c.room;
        EXPECT_EQ(linesOf(boxes[0]), std::vector<std::string>{word(c.line)});

        ProgressFlags::setInt(c.lock, 0);
        continueAt(c.room);
        arrow = c.forward ? shownRoom()->arrowUp : shownRoom()->arrowDown;
        EXPECT_EQ(arrow->getOpacity(), 255) << c.room;
        pressArrow(arrow);
        frames(1);
        EXPECT_NE(shownRoomId(), c.room) << "an open lock lets the player pass";
    }
}

} // namespace
} // namespace exploretest
