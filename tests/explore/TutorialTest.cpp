// The tutorial of the first game: the walk through the ground floor, the
// step of room 011 that moves to the hall, and the ticket at the gate.

#include "ExploreFixture.h"
#include "game/explore/rooms/GameMainRoom011Layer.h"
#include "game/items/GameMainItemView.h"
#include "game/puzzles/GameViewPointActionLayer.h"

using namespace engine;

namespace exploretest {
namespace {

// Follows the tutorial by its step number, kept in ProgressFlags, and checks how room changes,
// taps and a closing view move it on. A test either plays from a new game or writes the tutorial
// flag, step and saved room before startGame(false), so that play resumes there. Some then
// overwrite the step in mid-game to reach one transition directly. A room change needs a frame to
// run before the new room is read.
class TutorialTest : public ExploreTest {
protected:
    static int step() { return ProgressFlags::getInt(Flag::isHelpStepNum); }
    // The arrows and panning of a room as one value, in the order pan, up, down, left, right that
    // the tables below rely on.
    struct Controls {
        bool pan, up, down, left, right;
        bool operator==(const Controls&) const = default;
    };
    static Controls controls() {
        GameMainBaseLayer* r = shownRoom();
        return {r->panEnabled, r->showUp, r->showDown, r->showLeft, r->showRight};
    }
};

TEST_F(TutorialTest, TheWalkThroughTheGroundFloorTakesTheSteps) {
    startGame(true);
    ASSERT_EQ(shownRoomId(), 12);
    EXPECT_EQ(step(), 2);
    std::vector<GameDialogueLayer*> boxes = boxesOn(shownRoom());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(linesOf(boxes[0]).size(), 3u);

    struct Move {
        const char* arrow;
        int room, step;
        Controls controls;
    } walk[] = {
        {"up", 22, 3, {false, false, true, false, false}},
        {"down", 12, 4, {true, true, false, true, true}},
        {"right", 13, 5, {false, false, false, true, false}},
        {"left", 12, 6, {true, true, false, true, true}},
        {"left", 11, 7, {true, false, false, false, false}},
    };
    for (const Move& m : walk) {
        GameMainBaseLayer* room = shownRoom();
        std::string a = m.arrow;
        pressArrow(a == "up"     ? room->arrowUp
                   : a == "down" ? room->arrowDown
                   : a == "left" ? room->arrowLeft
                                 : room->arrowRight);
        frames(1);
        ASSERT_EQ(shownRoomId(), m.room) << m.arrow;
        EXPECT_EQ(step(), m.step) << m.room;
        EXPECT_EQ(controls(), m.controls) << m.room;
    }
    // No step leaves a silent box behind to take a tap.
    EXPECT_TRUE(boxesOn(shownRoom()).empty());
    audio().clear();
    tap(320, 600); // a tap on nothing
    EXPECT_EQ(step(), 8);
    EXPECT_TRUE(played("GameMusic/SE-common-tap.mp3")) << "a tap in the tutorial answers";
    audio().clear();
    tap(320, 600); // only the first tap on nothing of this room counts
    EXPECT_EQ(step(), 8);
    EXPECT_TRUE(played("GameMusic/SE-common-tap.mp3"));
    // The first tap on the ticket desk opens its close-up.
    GameMainBaseLayer* room = shownRoom();
    tapPlace(room, "ticket desk");
    frames(1);
    EXPECT_EQ(childrenOf<GameViewPointActionLayer>(room).size(), 1u);
    EXPECT_EQ(step(), 9);
}

TEST_F(TutorialTest, FromStepTenTheTicketTakesThePlayerToFloorTwo) {
    ProgressFlags::setBool(Flag::isOnHelpStory, true);
    ProgressFlags::setInt(Flag::isHelpStepNum, 9);
    ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, 11);
    startGame(false);
    auto* room011 = dynamic_cast<GameMainRoom011Layer*>(shownRoom());
    ASSERT_NE(room011, nullptr);
    EXPECT_EQ(step(), 7);

    ProgressFlags::setInt(Flag::isHelpStepNum, 10);
    room011->teachingMethod();
    frames(1);
    ASSERT_EQ(shownRoomId(), 22);
    EXPECT_EQ(step(), 12);
    EXPECT_EQ(controls(), (Controls{true, false, false, false, false}));
    EXPECT_EQ(roomOf("center"), 22);
    EXPECT_EQ(roomOf("back"), 12);

    EXPECT_TRUE(boxesOn(shownRoom()).empty());
    GameMainItemView* bar = GameMainItemView::sharedItemView();
    bar->changeItemImage(41);
    bar->selectedItemID = 41;
    tapPlace(shownRoom(), "elevator gate");
    EXPECT_FALSE(ProgressFlags::getBool(Flag::isOnHelpStory));
    seconds(6.1f);
    EXPECT_EQ(shownRoomId(), 212);
    std::vector<GameDialogueLayer*> boxes = boxesOn(scene());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(linesOf(boxes[0]), std::vector<std::string>{Word_Map.at("22C1A").asString()});
}

TEST_F(TutorialTest, WithoutTheTutorialTheGroundFloorHasItsNormalControls) {
    struct Case {
        int room;
        Controls controls;
    } cases[] = {
        {11, {true, false, false, false, true}},
        {12, {true, true, false, true, true}},
        {13, {true, false, false, true, false}},
        {22, {true, false, true, false, false}},
    };
    // Room 12 has the same controls as in the tutorial. The others differ: room 11 gains its right
    // arrow, and rooms 13 and 22 gain panning.
    for (const Case& c : cases) {
        continueAt(c.room);
        EXPECT_EQ(controls(), c.controls) << c.room;
        EXPECT_TRUE(boxesOn(shownRoom()).empty()) << c.room;
    }
}

TEST_F(TutorialTest, EnteringTheHallAtStepTwelveEndsTheTutorial) {
    ProgressFlags::setBool(Flag::isOnHelpStory, true);
    ProgressFlags::setInt(Flag::isHelpStepNum, 3);
    ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, 22);
    startGame(false);
    EXPECT_EQ(step(), 3);
    // Set after the start, because the first entry has to happen at step 3, which leaves the
    // tutorial running.
    ProgressFlags::setInt(Flag::isHelpStepNum, 12);
    GameMainBaseLayer* hall = shownRoom();
    // Taking the hall off the scene and adding it again makes it enter a second time, now at step
    // 12.
    hall->removeFromParent();
    frames(1);
    scene()->addChild(hall, 0);
    frames(1);
    EXPECT_FALSE(ProgressFlags::getBool(Flag::isOnHelpStory));
}

TEST_F(TutorialTest, ViewElevenTakesStepsEightAndNineAndItsCloseRunsRoomElevensStep) {
    ProgressFlags::setBool(Flag::isOnHelpStory, true);
    ProgressFlags::setInt(Flag::isHelpStepNum, 6);
    ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, 11);
    startGame(false);
    GameMainBaseLayer* room = shownRoom();
    struct Case {
        int before, after;
        size_t lines;
    } cases[] = {{8, 9, 0}, {9, 10, 1}, {10, 10, 0}};
    for (const Case& c : cases) {
        ProgressFlags::setInt(Flag::isHelpStepNum, c.before);
        auto* view = GameViewPointActionLayer::createGameViewPointActionLayer(11, 11, 11);
        room->childFadeIn(room, view);
        frames(1);
        EXPECT_EQ(step(), c.after) << c.before;
        // A box only for a step that speaks.
        std::vector<GameDialogueLayer*> boxes = boxesOn(view);
        ASSERT_EQ(boxes.size(), c.lines ? 1u : 0u) << c.before;
        if (c.lines) {
            EXPECT_EQ(linesOf(boxes[0]).size(), c.lines);
        }
        view->removeFromParent();
    }
    // Closing view 11 once the ticket is taken (variant 0) runs room 011's
    // step, which at step 10 moves to the hall.
    engine::RefPtr<GameViewPointActionLayer> view =
        GameViewPointActionLayer::createGameViewPointActionLayer(11, 0, 11);
    room->childFadeIn(room, view);
    frames(1);
    pressArrow(view->arrowDown);
    frames(1);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(shownRoomId(), 22);
    EXPECT_EQ(step(), 12);
}

} // namespace
} // namespace exploretest
