// The rooms whose objects answer by the state of the game: the television and
// stepladder of 111, the clip in 131, the drum of 171, the counter of 221, the
// people of 241, the rack of 261, the glass of 262 and the pedestal of 263.

#include "RoomsFixture.h"
#include "game/app/GameApplication.h"
#include "game/data/GameMainRoom.h"
#include "game/explore/rooms/GameMainRoom111Layer.h"
#include "game/explore/rooms/GameMainRoom241Layer.h"

using namespace engine;

namespace roomtest {
namespace {

using RoomPuzzlesTest = RoomTest;

using Lines = std::vector<std::vector<std::string>>;

// The room map is keyed by the id written as text, so room 263 is found under "263".
GameMainRoom* roomRecord(int id) {
    return GameApplication::getRoomMapInstance()->at(std::to_string(id));
}

// The television's place, where its light shows once it has power.
Vec2 tvPlace(GameMainBaseLayer* room) {
    // The fractions are taken of the photograph's size, not of the screen; onScreen then turns the
    // point into a place to tap. On a picture 1000 wide, 0.415 gives x = 415.
    const Size& size = room->background->getContentSize();
    return RoomTest::onScreen(room, {0.415f * size.width, 0.89f * size.height});
}
// Must be asked again for each newly entered room, because the point is worked out from that
// layer's own background.
Vec2 stepladderPlace(GameMainBaseLayer* room) {
    const Size& size = room->background->getContentSize();
    return RoomTest::onScreen(room, {0.5f * size.width, 0.3f * size.height});
}

TEST_F(RoomPuzzlesTest, TheTelevisionOpensItsCloseUpOnlyWithPower) {
    GameMainBaseLayer* room = enter(111);
    tap(tvPlace(room));
    EXPECT_TRUE(openedViews(room).empty());
    EXPECT_EQ(boxLines(room), said({"11L0A"}));
    // The same layer is used for the second half, so the box from the first tap is closed before
    // the television is tapped again.
    closeBoxes(room);

    ProgressFlags::setBool(Flag::isTvPoserLineOn, true);
    // The room was laid out before the power came on, so setting the flag is followed by lighting
    // the set on the open layer. The downcast holds because room 111 was entered.
    static_cast<GameMainRoom111Layer*>(room)->lightTheTv();
    forgetSounds();
    tap(tvPlace(room));
    EXPECT_EQ(openedViews(room), (std::vector<View>{{111, 1111}}));
    EXPECT_TRUE(played("GameMusic/music_item_cable.mp3"));
    EXPECT_TRUE(shows(room, "GameMain/GameViewPoint/tvScreenLight.png")) << "the light is shown";
}

// Follows the ladder through three states: no ladder yet, ladder standing without power, and
// ladder standing with power. Between them the room is entered again, so the state has to come
// from the records and not from the old layer.
TEST_F(RoomPuzzlesTest, TheStepladderGoesUnderTheTelevisionAndStaysThere) {
    GameMainBaseLayer* room = enter(111);
    tap(stepladderPlace(room));
    EXPECT_TRUE(openedViews(room).empty()) << "nothing stands there yet";

    hold(24);
    forgetSounds();
    tap(stepladderPlace(room));
    // Setting it up takes the ladder out of the bar and marks it used; the mark is what remains
    // when the layer is replaced.
    EXPECT_FALSE(inBar(24));
    EXPECT_EQ(item(24)->getIsUsed(), 1);
    EXPECT_TRUE(played("GameMusic/music_item_stool.mp3"));

    // Entered again, the ladder still stands; climbing it looks at the
    // television while it has no power.
    room = enter(111);
    forgetSounds();
    tap(stepladderPlace(room));
    EXPECT_EQ(openedViews(room), (std::vector<View>{{111, 111}}));
    EXPECT_TRUE(played("GameMusic/music_item_cable.mp3"));

    // Here the power is on before the room is built, unlike in the television test, where the open
    // room is lit afterwards.
    ProgressFlags::setBool(Flag::isTvPoserLineOn, true);
    room = enter(111);
    tap(stepladderPlace(room));
    EXPECT_TRUE(openedViews(room).empty()) << "with power the ladder has nothing more to show";
}

// The exception to the rule that a pan sets nothing off: the ladder in hand is placed even when
// the touch was a pan. The check of panned shows that this was not simply a tap.
TEST_F(RoomPuzzlesTest, APanEndingOnTheStepladderPlaceStillSetsItUp) {
    GameMainBaseLayer* room = enter(111);
    hold(24);
    panOnto(stepladderPlace(room));
    EXPECT_TRUE(room->panned);
    EXPECT_EQ(item(24)->getIsUsed(), 1);
    EXPECT_TRUE(shows(room, "GameMain/GameMainItem/item_stepladder_small.png"));
}

TEST_F(RoomPuzzlesTest, TheClipFishesThePenOutOfTheGap) {
    const TablePlace gap{0.95f, 0.5f, 200, 350};
    GameMainBaseLayer* room = enter(131);
    tap(tablePlace(room, gap));
    // Asserted, not just expected, because the next line reads the first box.
    ASSERT_EQ(boxLines(room).size(), 1u);
    EXPECT_EQ(boxLines(room)[0].back(), "500361") << "the words end in their end code";
    EXPECT_EQ(item(38)->getIsEnable(), 0);

    // Entering again leaves the box of the empty-handed tap behind, so the words compared below
    // are those of the clip.
    room = enter(131);
    hold(19);
    tap(tablePlace(room, gap));
    EXPECT_FALSE(inBar(19));
    EXPECT_EQ(item(38)->getIsEnable(), 1) << "reserved at once, given by the end code";
    EXPECT_EQ(boxLines(room), said({"13L2A"}));
    // The box has to carry end code 131, since item 38 is already reserved in its record but is
    // handed over through that code.
    EXPECT_EQ(childrenOf<GameDialogueLayer>(room)[0]->getEndCode(), 131);

    // The box from the clip is still open, so a count of 1 means this tap added no second one.
    tap(tablePlace(room, gap));
    EXPECT_EQ(boxLines(room).size(), 1u) << "the gap is empty now";
}

TEST_F(RoomPuzzlesTest, TheDrumIsPlayedOnceWithTheTambourine) {
    const TablePlace drum{0.57f, 0.22f};
    const char* drumPicture = "GameMain/GameViewPoint/viewPoint_1711.png";
    GameMainBaseLayer* room = enter(171);
    tap(tablePlace(room, drum));
    EXPECT_EQ(boxLines(room), said({"DRUM17LA"}));

    room = enter(171);
    hold(22);
    tap(tablePlace(room, drum));
    EXPECT_EQ(boxLines(room), said({"DRUM17LB1", "DRUM17LB2", "DRUM17LB3", "DRUM17LB4"}));
    // The flag is static and so shared by all room layers; leaving the room does not clear it by
    // itself, which is why the arrow has to.
    EXPECT_TRUE(GameMainBaseLayer::isUsingDrum);
    tap(tablePlace(room, drum));
    EXPECT_EQ(boxLines(room).size(), 1u) << "a drum in use says nothing more";

    room->arrowRight->activate();
    EXPECT_FALSE(GameMainBaseLayer::isUsingDrum) << "any arrow ends the playing";

    // The mark is set before the room is built, because it is the new layer that must leave the
    // drum picture out.
    item(22)->setIsUsed(1);
    room = enter(171);
    EXPECT_FALSE(shows(room, drumPicture)) << "the drum is done";
}

// The used binoculars are looked at first: with them the counter has only words, medal or not
// being the same row here. While they are unused, the medal decides between the view 221 and the
// words 22L1B.
TEST_F(RoomPuzzlesTest, TheBinocularsCounterAnswersByWhatThePlayerHas) {
    struct Case {
        bool binocularsUsed, medalTaken;
        Lines lines;
        std::vector<View> views;
    } cases[] = {
        {true, true, said({"22L0A"}), {}},
        {false, true, {}, {{221, 221}}},
        {false, false, said({"22L1B"}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.binocularsUsed) + std::to_string(c.medalTaken));
        // Both records are written in every row before the room is entered, so no row depends on
        // what the one before it left.
        item(1)->setIsUsed(c.binocularsUsed);
        item(8)->setIsEnable(c.medalTaken);
        GameMainBaseLayer* room = enter(221);
        tap(tablePlace(room, {0.585f, 0.388f, 345, 421}));
        // Words and views are both compared, so a row that expects one also proves that the other
        // stayed away.
        EXPECT_EQ(boxLines(room), c.lines);
        EXPECT_EQ(openedViews(room), c.views);
    }
}

TEST_F(RoomPuzzlesTest, ThePeopleAtTheCornerGiveWayToTheLift) {
    auto* room = dynamic_cast<GameMainRoom241Layer*>(enter(241));
    ASSERT_NE(room, nullptr);
    // Removes the second group from the open room. The first group must go on answering with its
    // own close-up, 2411.
    room->removePeople2();
    EXPECT_FALSE(shows(room, "kadobito_2"));
    tap(tablePlace(room, {0.28f, 0.3f}));
    EXPECT_EQ(openedViews(room), (std::vector<View>{{2411, 2411}}));

    // With item 35 taken, a newly built room lays out neither group, and the place they stood in
    // front of opens view 2413 instead.
    item(35)->setIsEnable(1);
    GameMainBaseLayer* after = enter(241);
    EXPECT_FALSE(shows(after, "kadobito_1"));
    EXPECT_FALSE(shows(after, "kadobito_2"));
    tap(tablePlace(after, {0.43f, 0.4f, 320, 521}));
    EXPECT_EQ(openedViews(after), (std::vector<View>{{2413, 2413}}));
}

// The four rows are all combinations of the light (item 42) and the tablet (item 11) being used.
// Each has its own words and its own variant of view 261.
TEST_F(RoomPuzzlesTest, TheVotiveRackAnswersByWhatHangsOnIt) {
    struct Case {
        bool lightUsed, tabletUsed;
        const char* line;
        int variant;
    } cases[] = {
        {true, true, "26F4A", 2616},
        {true, false, "26F2A", 2615},
        {false, true, "26F3A", 2617},
        {false, false, "26F1A", 2614},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        item(42)->setIsUsed(c.lightUsed);
        item(11)->setIsUsed(c.tabletUsed);
        GameMainBaseLayer* room = enter(261);
        tap(tablePlace(room, {0.27f, 0.47f, 120, 320}));
        EXPECT_EQ(openedViews(room), (std::vector<View>{{261, c.variant}}));
        std::vector<GameDialogueLayer*> boxes = childrenOf<GameDialogueLayer>(room);
        // Asserted because both the words and the end code below are read from the first box.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxLines(room)[0].front(), GameMainBaseLayer::splitWords(wordText(c.line)).front());
        // The end code 500391 is expected for the empty rack alone. With only the tablet hung,
        // false || true picks 0, and the same goes for the other two rows.
        EXPECT_EQ(boxes[0]->getEndCode(), c.lightUsed || c.tabletUsed ? 0 : 500391);
    }
}

// Without glass one the player gets the plain view 2622 and a line of words. With it the board
// shows in view 2621, until item 13 is taken; then the plain view returns, this time without
// words.
TEST_F(RoomPuzzlesTest, TheGlassShowsTheBoardOnlyToThePlayerWithGlassOne) {
    struct Case {
        bool glassOne, boardTaken;
        View view;
        Lines lines;
    } cases[] = {
        {false, false, {2622, 0}, said({"26F9A"})},
        {true, false, {2621, 2621}, {}},
        {true, true, {2622, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.glassOne) + std::to_string(c.boardTaken));
        ProgressFlags::setBool(Flag::isHavingGlassOne, c.glassOne);
        item(13)->setIsEnable(c.boardTaken);
        GameMainBaseLayer* room = enter(262);
        tap(tablePlace(room, {0.294f, 0.18f, 140, 70}));
        EXPECT_EQ(openedViews(room), std::vector<View>{c.view});
        EXPECT_EQ(boxLines(room), c.lines);
        // The memo is not reset between rows, so the later looks must also leave it at 1.
        EXPECT_EQ(note(41), 1) << "the first look records memo 41";
    }
}

TEST_F(RoomPuzzlesTest, TheFigureOnThePedestalDropsTheBoardBehindTheGlass) {
    const TablePlace pedestal{0.824f, 0.294f, 150, 101};
    GameMainBaseLayer* room = enter(263);
    hold(12);
    tap(tablePlace(room, pedestal));
    EXPECT_EQ(openedViews(room), (std::vector<View>{{2624, 0}})) << "the rack is not ready";
    EXPECT_EQ(boxLines(room), said({"26R1A"}));
    EXPECT_TRUE(inBar(12));

    item(11)->setIsUsed(1);
    item(42)->setIsUsed(1);
    room = enter(263);
    hold(12);
    forgetSounds();
    tap(tablePlace(room, pedestal));
    EXPECT_FALSE(inBar(12));
    // The board falls for good in the same tap that spends the figure, before
    // its pictures start: a game cut now finds it behind the glass.
    EXPECT_TRUE(ProgressFlags::getBool(Flag::isHavingGlassOne));
    EXPECT_TRUE(played("GameMusic/music_item_stool.mp3"));
    EXPECT_EQ(roomRecord(263)->getStatus(), 2);
    EXPECT_EQ(roomRecord(262)->getStatus(), 1);
    EXPECT_EQ(room->background->getFileName(), "GameMain/GameMainFloorTwo/room_263_2.jpg");
    std::vector<GameViewPointActionLayer*> views = childrenOf<GameViewPointActionLayer>(room);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(openedViews(room), (std::vector<View>{{262, 0}}));
    EXPECT_EQ(views[0]->getLocalZOrder(), 15);
    EXPECT_TRUE(shows(room, "GameMain/GameMainItem/item_ebisusan_small_1.png"));
    EXPECT_FALSE(shows(room, "pedestal"));

    // The room next door shows its new picture when it is entered.
    EXPECT_EQ(enter(262)->background->getFileName(), "GameMain/GameMainFloorTwo/room_262_1.jpg");
}

} // namespace
} // namespace roomtest
