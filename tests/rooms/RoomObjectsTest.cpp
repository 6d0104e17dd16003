// What rooms lay on their photographs: tap areas and yellow areas that open
// close-up views, items to pick up, the scope windows, the notes, and that a
// pan never sets any of them off.

#include "RoomsFixture.h"
#include "game/explore/rooms/RoomHotspots.h"

using namespace engine;

namespace roomtest {
namespace {

using RoomObjectsTest = RoomTest;

TEST_F(RoomObjectsTest, TapAreasAndYellowAreasOpenTheirCloseUps) {
    struct Case {
        int room;
        const char* place;
        View view;
        const char* sound;
    } cases[] = {
        {11, "ticket desk", {11, 11}, nullptr},
        {121, "GameMain/GameViewPoint/viewPoint_121.png", {121, 121}, nullptr},
        {151, "cafe counter", {151, 151}, "GameMusic/SE-common-move.mp3"},
        {153, "glass floor frame", {1531, 1531}, nullptr},
        {182, "glass floor", {182, 1821}, nullptr},
        {221, "under the counter", {2215, 700016}, nullptr},
        {222, "mascot board", {222, 2221}, "GameMusic/music_tawabo.mp3"},
        {232, "fallen note", {2322, 700003}, nullptr},
        {233, "shop shelf", {2321, 0}, nullptr},
        {241, "kadobito_1", {2411, 2411}, nullptr},
        {241, "kadobito_2", {2412, 2412}, nullptr},
        {243, "guide board", {2431, 0}, nullptr},
        {253, "GameMain/GameMainClick/human_bracket.png", {253, 2534}, nullptr},
        {261, "offering box", {2614, 264}, "GameMusic/SE-common-move.mp3"},
        {262, "beyond the glass", {2623, 0}, nullptr},
        {283, "goods shelf", {2831, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.place);
        GameMainBaseLayer* room = enter(c.room);
        forgetSounds();
        tap(placeOf(room, c.place));
        EXPECT_EQ(openedViews(room), std::vector<View>{c.view});
        if (c.sound) {
            EXPECT_TRUE(played(c.sound));
        }
        EXPECT_FALSE(played("GameMusic/SE-common-tap.mp3")) << "a tap that did something";
        // Only the cafe counter asks for the map's special marker.
        EXPECT_EQ(ProgressFlags::getInt(Flag::specialFocusViewId), c.room == 151 ? 1 : 0);
    }
}

TEST_F(RoomObjectsTest, ATapOnNothingPlaysTheTapSound) {
    GameMainBaseLayer* room = enter(143);
    tap(onScreen(room, {1000, 150}));
    EXPECT_TRUE(openedViews(room).empty());
    EXPECT_TRUE(played("GameMusic/SE-common-tap.mp3"));
}

TEST_F(RoomObjectsTest, ItemsLyingInThePhotographGoIntoTheBar) {
    struct Case {
        int room, itemId;
        const char* picture;
    } cases[] = {
        {143, 11, "GameMain/GameMainItem/itemu_ema_small.png"},
        {161, 22, "GameMain/GameMainItem/item_tambourine_small.png"},
        {183, 28, "GameMain/GameMainItem/item_pencil_small.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        GameMainBaseLayer* room = enter(c.room);
        tap(placeOf(room, c.picture));
        EXPECT_TRUE(inBar(c.itemId));
        EXPECT_EQ(item(c.itemId)->getIsEnable(), 1);
        EXPECT_FALSE(shows(room, c.picture));
        // Built again once taken, the room shows no picture of it.
        EXPECT_FALSE(shows(enter(c.room), c.picture));
    }
}

TEST_F(RoomObjectsTest, AnItemStaysInThePhotographWhenTheBarIsFull) {
    GameMainBaseLayer* room = enter(143);
    for (int id : {1, 2, 3, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 22, 24, 25, 26})
        bar()->changeItemImage(id);
    const char* tablet = "GameMain/GameMainItem/itemu_ema_small.png";
    forgetSounds();
    tap(placeOf(room, tablet));
    EXPECT_TRUE(played("GameMusic/music_getItem.mp3"));
    EXPECT_TRUE(shows(room, tablet));
    EXPECT_FALSE(inBar(11));
    EXPECT_EQ(item(11)->getIsEnable(), 0);
}

TEST_F(RoomObjectsTest, AScopeWindowOpensItsViewOnlyWithTheBinocularsInHand) {
    struct Case {
        int room;
        const char* line;
    } cases[] = {{223, "22R0A"}, {243, "24R0A"}, {263, "26R0A"}, {283, "28R0A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        GameMainBaseLayer* room = enter(c.room);
        tap(placeOf(room, "scope window"));
        EXPECT_TRUE(openedViews(room).empty());
        EXPECT_EQ(boxLines(room), said({c.line}));

        room = enter(c.room);
        hold(1);
        forgetSounds();
        tap(placeOf(room, "scope window"));
        EXPECT_EQ(openedViews(room), (std::vector<View>{{c.room, 0}}));
        EXPECT_TRUE(played("GameMusic/music_item_scope.mp3"));
        drop(1);
    }
    // Used up, the binoculars no longer work even if held again.
    item(1)->setIsUsed(1);
    GameMainBaseLayer* room = enter(223);
    hold(1);
    tap(placeOf(room, "scope window"));
    EXPECT_TRUE(openedViews(room).empty());
}

TEST_F(RoomObjectsTest, APanEndingOnAnObjectNeverSetsItOff) {
    struct Case {
        int room;
        const char* place;
        int heldItem;
    } cases[] = {
        {121, "GameMain/GameViewPoint/viewPoint_121.png", 0},
        {143, "GameMain/GameMainItem/itemu_ema_small.png", 0},
        {151, "cafe counter", 0},
        {223, "scope window", 1},
        {233, "shop shelf", 0},
        {133, "GameMain/GameMemo/notes/note_6.png", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        GameMainBaseLayer* room = enter(c.room);
        if (c.heldItem) hold(c.heldItem);
        Vec2 at = placeOf(room, c.place);
        panOnto(at);
        EXPECT_TRUE(room->panned);
        EXPECT_TRUE(openedViews(room).empty());
        EXPECT_TRUE(boxLines(room).empty());
        EXPECT_EQ(item(11)->getIsEnable(), 0);
        EXPECT_EQ(note(24), 4);
        if (c.heldItem) drop(c.heldItem);
    }
}

TEST_F(RoomObjectsTest, ANoteIsShownUntilReadAndItsPlaceThenSaysThereIsNothingMore) {
    struct Case {
        int room, noteNumber, entry;
    } cases[] = {{131, 3, 37}, {133, 6, 24}, {153, 4, 43}, {183, 7, 29}, {262, 5, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        std::vector<std::pair<int, int>> opened;
        GameMainRoomLayer::noteOpener = [&](int entry, int value) { opened.push_back({entry, value}); };
        const std::string picture = "GameMain/GameMemo/notes/note_" + std::to_string(c.noteNumber) + ".png";

        auto* room = dynamic_cast<GameMainRoomLayer*>(enter(c.room));
        ASSERT_NE(room, nullptr);
        Vec2 at = placeOf(room, picture);
        tap(at);
        EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{c.entry, 5}}));
        EXPECT_FALSE(room->noteSprite->isVisible());
        EXPECT_TRUE(boxLines(room).empty());
        // The place of the taken note answers at once.
        tap(at);
        EXPECT_EQ(boxLines(room), (std::vector<std::vector<std::string>>{{nothingMoreLine()}}));

        // Recorded, the note is no longer laid out; a hotspot speaks instead
        // where the room table has one.
        setNote(c.entry, 5);
        room = dynamic_cast<GameMainRoomLayer*>(enter(c.room));
        EXPECT_FALSE(room->noteSprite->isVisible());
        bool hasRow = false;
        for (const RoomHotspot& row : roomHotspots(c.room)) hasRow = hasRow || !row.key;
        bool declared = false;
        for (const RevealArea& a : room->revealAreas())
            declared = declared || (a.kind == RevealArea::Kind::hotspot && a.firstLine == nothingMoreLine());
        EXPECT_EQ(declared, hasRow);
        EXPECT_EQ(opened.size(), 1u);
    }
}

} // namespace
} // namespace roomtest
