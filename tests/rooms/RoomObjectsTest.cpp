// What rooms lay on their photographs: tap areas and yellow areas that open
// close-up views, items to pick up, the scope windows, the notes, and that a
// pan never sets any of them off.

#include "RoomsFixture.h"
#include "game/explore/rooms/RoomHotspots.h"

using namespace engine;

namespace roomtest {
namespace {

using RoomObjectsTest = RoomTest;

// Each row names a room, a place on its photograph, the view a tap there must open, and a sound,
// or null where the row makes no claim about it. Room 151 is followed by room 153, which expects
// the special focus flag at 0 again, so the 1 must not outlast the cafe counter.
TEST_F(RoomObjectsTest, TapAreasAndYellowAreasOpenTheirCloseUps) {
    struct Case {
        int room;
        TablePlace place;
        View view;
        const char* sound;
        // A point of the place under another one the table lays over it
        // (the scope window over the corner of a yellow area), or -1.
        int covered = -1;
    } cases[] = {
        {11, {0.15f, 0.5f, 350, 180}, {11, 11}, nullptr},
        {121, {0.236f, 0.417f}, {121, 121}, nullptr},
        {151, {0.254f, 0, 321, 732}, {151, 151}, "GameMusic/SE-common-move.mp3"},
        {153, {0.2f, 0.05f, 235, 120}, {1531, 1531}, nullptr},
        {182, {0.77f, 0.29f, 180, 100}, {182, 1821}, nullptr},
        {221, {0.344f, 0.129f, 75, 176, true}, {2215, 700016}, nullptr},
        {222, {0.346f, 0.307f, 295, 480}, {222, 2221}, "GameMusic/music_tawabo.mp3"},
        {232, {0, 0.206f, 235, 241, true}, {2322, 700003}, nullptr},
        {233, {0.348f, 0.259f, 215, 156, true}, {2321, 0}, nullptr},
        {241, {0.28f, 0.3f}, {2411, 2411}, nullptr},
        {241, {0.62f, 0.27f}, {2412, 2412}, nullptr},
        {243, {0.219f, 0.264f, 160, 111, true}, {2431, 0}, nullptr, 2},
        {253, {0.44f, 0.611f}, {253, 2534}, nullptr},
        {261, {0.57f, 0.25f, 250, 300}, {2614, 264}, "GameMusic/SE-common-move.mp3"},
        {262, {0.66f, 0.4f, 115, 86, true}, {2623, 0}, nullptr},
        {283, {0.234f, 0.335f, 165, 81, true}, {2831, 0}, nullptr, 2},
    };
    for (const Case& c : cases) {
        // This first entry only counts the points of the place. Each point then gets a room of its
        // own, so a view opened by one tap cannot be counted for the next.
        const size_t points = tapPoints(enter(c.room), c.place).size();
        for (size_t i = 0; i < points; ++i) {
            // The index is compared as an int so that the default -1 matches no point. Rooms 243
            // and 283 set 2, which skips their third point and still taps the others.
            if (int(i) == c.covered) continue;
            SCOPED_TRACE("room " + std::to_string(c.room) + " at (" + std::to_string(c.place.x) + ", " +
                         std::to_string(c.place.y) + "), point " + std::to_string(i));
            GameMainBaseLayer* room = enter(c.room);
            // Sounds heard while entering are dropped here, so the checks below speak of the tap
            // alone.
            forgetSounds();
            tap(tapPoints(room, c.place)[i]);
            // The whole list is compared, so a tap that opens the right view and a second one
            // besides also fails.
            EXPECT_EQ(openedViews(room), std::vector<View>{c.view});
            if (c.sound) {
                EXPECT_TRUE(played(c.sound));
            }
            EXPECT_FALSE(played("GameMusic/SE-common-tap.mp3")) << "a tap that did something";
            // Only the cafe counter asks for the map's special marker.
            EXPECT_EQ(ProgressFlags::getInt(Flag::specialFocusViewId), c.room == 151 ? 1 : 0);
        }
    }
}

// The counterpart of the test above: the tap sound marks a tap that nothing answered. The point is
// given in the photograph's own units, not as fractions like a TablePlace.
TEST_F(RoomObjectsTest, ATapOnNothingPlaysTheTapSound) {
    GameMainBaseLayer* room = enter(143);
    tap(onScreen(room, {1000, 150}));
    EXPECT_TRUE(openedViews(room).empty());
    EXPECT_TRUE(played("GameMusic/SE-common-tap.mp3"));
}

// Taking an item has to change three things that are checked apart: the bar, the item's record and
// the picture on the room.
TEST_F(RoomObjectsTest, ItemsLyingInThePhotographGoIntoTheBar) {
    struct Case {
        int room, itemId;
        const char* picture;
        TablePlace place;
    } cases[] = {
        {143, 11, "GameMain/GameMainItem/itemu_ema_small.png", {0.542f, 0.167f, 0, 0, true}},
        {161, 22, "GameMain/GameMainItem/item_tambourine_small.png", {0.55f, 0.39f}},
        {183, 28, "GameMain/GameMainItem/item_pencil_small.png", {0.95f, 0.137f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        // The same layer is tapped and then looked at again, so the picture has to go from the
        // open room at once. The last check of the loop builds a second layer, which must leave
        // the picture out by itself.
        GameMainBaseLayer* room = enter(c.room);
        tap(tablePlace(room, c.place));
        EXPECT_TRUE(inBar(c.itemId));
        EXPECT_EQ(item(c.itemId)->getIsEnable(), 1);
        EXPECT_FALSE(shows(room, c.picture));
        // Built again once taken, the room shows no picture of it.
        EXPECT_FALSE(shows(enter(c.room), c.picture));
    }
}

TEST_F(RoomObjectsTest, AnItemStaysInThePhotographWhenTheBarIsFull) {
    // The room is entered before the bar is filled, so the tablet is already on the photograph.
    // Twenty ids go into the bar; 11 is left out because it is the item lying here.
    GameMainBaseLayer* room = enter(143);
    for (int id : {1, 2, 3, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 22, 24, 25, 26})
        bar()->changeItemImage(id);
    const char* tablet = "GameMain/GameMainItem/itemu_ema_small.png";
    forgetSounds();
    tap(tablePlace(room, {0.542f, 0.167f, 0, 0, true}));
    // The pick-up sound plays even though the item is refused, so it is no proof of success. The
    // picture, the bar and the record below tell what happened.
    EXPECT_TRUE(played("GameMusic/music_getItem.mp3"));
    EXPECT_TRUE(shows(room, tablet));
    EXPECT_FALSE(inBar(11));
    EXPECT_EQ(item(11)->getIsEnable(), 0);
}

// Each room is tried twice at the same point: with empty hands the window answers in words and
// opens nothing, with item 1 held it opens the view numbered as the room, variant 0.
TEST_F(RoomObjectsTest, AScopeWindowOpensItsViewOnlyWithTheBinocularsInHand) {
    struct Case {
        int room;
        const char* line;
        TablePlace window;
        // The point tapped (tapPoints): room 263's middle lies under the
        // words of its hotspot, which answer first.
        int point = 0;
    } cases[] = {{223, "22R0A", {0.772f, 0.502f, 220, 410}},
                 {243, "24R0A", {0.19f, 0.45f, 150, 220}},
                 {263, "26R0A", {0.225f, 0.65f, 315, 428}, 2},
                 {283, "28R0A", {0.21f, 0.5f, 150, 240}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        GameMainBaseLayer* room = enter(c.room);
        tap(tapPoints(room, c.window)[c.point]);
        EXPECT_TRUE(openedViews(room).empty());
        EXPECT_EQ(boxLines(room), said({c.line}));

        // A fresh layer leaves the box of the first tap behind, so the second tap meets a room
        // with nothing open on it.
        room = enter(c.room);
        hold(1);
        forgetSounds();
        tap(tapPoints(room, c.window)[c.point]);
        EXPECT_EQ(openedViews(room), (std::vector<View>{{c.room, 0}}));
        EXPECT_TRUE(played("GameMusic/music_item_scope.mp3"));
        // The next row starts by tapping with empty hands, so the binoculars must be put down here
        // or its window would open at once.
        drop(1);
    }
    // Used up, the binoculars no longer work even if still selected.
    GameMainBaseLayer* room = enter(223);
    hold(1);
    // Marked as used after being taken in hand, so the item is still selected while its record
    // says it is spent. The record has to win.
    item(1)->setIsUsed(1);
    tap(tablePlace(room, cases[0].window));
    EXPECT_TRUE(openedViews(room).empty());
}

// The rows cover objects that would answer a plain tap: close-up areas in 121, 151 and 233, the
// scope window of 223 and the note of 133.
TEST_F(RoomObjectsTest, APanEndingOnAnObjectNeverSetsItOff) {
    struct Case {
        int room;
        TablePlace place;
        int heldItem;
    } cases[] = {
        {121, {0.236f, 0.417f}, 0},
        {151, {0.254f, 0, 321, 732}, 0},
        {223, {0.772f, 0.502f, 220, 410}, 1},
        {233, {0.348f, 0.259f, 215, 156, true}, 0},
        {133, {0.584f, 0.475f, 0, 0, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        GameMainBaseLayer* room = enter(c.room);
        // Zero means nothing in hand. Room 223 needs the binoculars held, since without them even
        // a plain tap opens no view there and the check for views would prove nothing.
        if (c.heldItem) hold(c.heldItem);
        Vec2 at = tablePlace(room, c.place);
        panOnto(at);
        // Makes sure the gesture really counted as a pan; otherwise the empty results below could
        // come from a touch that never reached the object.
        EXPECT_TRUE(room->panned);
        EXPECT_TRUE(openedViews(room).empty());
        EXPECT_TRUE(boxLines(room).empty());
        EXPECT_EQ(item(11)->getIsEnable(), 0);
        // Entry 24 is the note in room 133. It must still stand at 4, not at the 5 with which a
        // read note is recorded.
        EXPECT_EQ(note(24), 4);
        if (c.heldItem) drop(c.heldItem);
    }
}

TEST_F(RoomObjectsTest, ANoteIsShownUntilReadAndItsPlaceThenSaysThereIsNothingMore) {
    struct Case {
        int room, entry;
        TablePlace place;
    } cases[] = {{131, 37, {0.149f, 0.735f, 0, 0, true}},
                 {133, 24, {0.584f, 0.475f, 0, 0, true}},
                 {153, 43, {0.545f, 0.537f, 0, 0, true}},
                 {183, 29, {0.189f, 0.517f, 0, 0, true}},
                 {262, 17, {0.095f, 0.706f, 0, 0, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        std::vector<std::pair<int, int>> opened;
        // The opener is replaced by one that just writes down its arguments. Nothing is recorded
        // in the player's progress by it, which is why the test calls setNote itself further down.
        GameMainRoomLayer::noteOpener = [&](int entry, int value) { opened.push_back({entry, value}); };

        // The cast is needed to reach noteSprite, which is used through GameMainRoomLayer, while
        // enter returns the base layer.
        auto* room = dynamic_cast<GameMainRoomLayer*>(enter(c.room));
        ASSERT_NE(room, nullptr);
        Vec2 at = tablePlace(room, c.place);
        tap(at);
        EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{c.entry, 5}}));
        EXPECT_FALSE(room->noteSprite->isVisible());
        EXPECT_TRUE(boxLines(room).empty());
        // The place of the taken note answers at once.
        tap(at);
        // Same layer, same point: with the note hidden, the second tap must reach the place
        // beneath it and open exactly one box.
        EXPECT_EQ(boxLines(room), (std::vector<std::vector<std::string>>{{nothingMoreLine()}}));

        // Recorded, the note is no longer laid out; a hotspot speaks instead
        // where the room table has one.
        setNote(c.entry, 5);
        room = dynamic_cast<GameMainRoomLayer*>(enter(c.room));
        EXPECT_FALSE(room->noteSprite->isVisible());
        bool hasRow = false;
        // A table row without a key stands for the line that there is nothing more. Rooms may or
        // may not have such a row, so the loop finds out instead of assuming it.
        for (const RoomHotspot& row : roomHotspots(c.room)) hasRow = hasRow || !row.key;
        bool declared = false;
        for (const RevealArea& a : room->revealAreas())
            declared = declared || (a.kind == RevealArea::Kind::hotspot && a.firstLine == nothingMoreLine());
        // Checked both ways: the hotspot must be declared where the row exists, and must be absent
        // where it does not.
        EXPECT_EQ(declared, hasRow);
        // Still one call after two taps and a rebuilt room, so the second tap did not open the
        // note again.
        EXPECT_EQ(opened.size(), 1u);
    }
}

} // namespace
} // namespace roomtest
