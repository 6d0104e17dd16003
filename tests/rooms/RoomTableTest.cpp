// The room tables: every room is built with its picture and arrows and can be
// entered, and the hotspot table is found and declared room by room.

#include "RoomsFixture.h"
#include "game/explore/RoomFactory.h"
#include "game/explore/rooms/RoomCatalog.h"
#include "game/explore/rooms/RoomHotspots.h"

using namespace engine;

namespace roomtest {
namespace {

using RoomTableTest = RoomTest;

// The catalogue's id list is the common reference here: the factory, the save point and the
// hotspot table are each walked against its 52 ids. A room built by createRoomLayer can be
// inspected without being shown, while enter() runs it inside the main scene.
TEST_F(RoomTableTest, EveryRoomIsBuiltWithItsPictureAndTheArrowsOfItsSide) {
    ASSERT_EQ(RoomCatalog::roomIds().size(), 52u);
    for (int id : RoomCatalog::roomIds()) {
        SCOPED_TRACE(id);
        GameMainBaseLayer* room = createRoomLayer(id);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->roomId, id);
        // The file name follows the room's own state: a backgroundState of 0 gives the catalogue
        // path followed by _0.jpg.
        EXPECT_EQ(room->backgroundFile,
                  RoomCatalog::picturePath(id) + "_" + std::to_string(room->backgroundState) + ".jpg");
        EXPECT_EQ(room->background->getFileName(), room->backgroundFile);
        EXPECT_FALSE(room->background->isPlaceholder()) << "the photograph exists";

        const RoomSide side = RoomCatalog::side(id);
        const bool left = side == RoomSide::left, right = side == RoomSide::right;
        EXPECT_EQ(room->getTag(), left    ? GameMainBaseLayer::tagLeftRoom
                                  : right ? GameMainBaseLayer::tagRightRoom
                                          : GameMainBaseLayer::tagCenterRoom);
        // A side arrow is hidden where the row ends, so a left room has no left arrow and a right
        // room no right one. Room 22 has neither and leads only down.
        EXPECT_EQ(room->arrowLeft->isVisible(), !left && id != 22);
        EXPECT_EQ(room->arrowRight->isVisible(), !right && id != 22);
        EXPECT_EQ(room->arrowUp->isVisible(), RoomCatalog::isRingCenter(id) || id == 12);
        EXPECT_EQ(room->arrowDown->isVisible(), RoomCatalog::isRingCenter(id) || id == 22);
    }
    // An id without a room yields null, not some default room, so callers have to check the
    // result.
    EXPECT_EQ(createRoomLayer(0), nullptr);
    EXPECT_EQ(createRoomLayer(14), nullptr);
    EXPECT_EQ(createRoomLayer(191), nullptr);
}

TEST_F(RoomTableTest, EveryRoomCanBeEnteredAndBecomesTheSavePoint) {
    for (int id : RoomCatalog::roomIds()) {
        SCOPED_TRACE(id);
        GameMainBaseLayer* room = enter(id);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(ProgressFlags::getInt(Flag::saveRoomKeyGameEnd), id);
        EXPECT_TRUE(room->background->isVisible());
    }
}

TEST_F(RoomTableTest, HotspotRowsAreGroupedByRoomInAscendingOrder) {
    // roomHotspots(id) finds a room's rows by a binary search.
    std::span<const RoomHotspot> rows = roomHotspots();
    // Equal neighbours are allowed because one room may own several rows; only a step down would
    // break the search.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1].roomId, rows[i].roomId) << "row " << i;
    size_t found = 0;
    for (int id : RoomCatalog::roomIds()) {
        for (const RoomHotspot& row : roomHotspots(id)) EXPECT_EQ(row.roomId, id);
        found += roomHotspots(id).size();
    }
    // A row with an id outside the catalogue is never collected above, so with ten rows and one
    // such id the sum would stop at nine.
    EXPECT_EQ(found, rows.size()) << "every row belongs to a room";
    EXPECT_TRUE(roomHotspots(11).empty());
}

TEST_F(RoomTableTest, EachRoomDeclaresItsRowsAndANotePlaceOnlyOnceItsNoteWasRead) {
    auto hotspotCount = [](GameMainBaseLayer* room) {
        auto areas = room->revealAreas();
        return std::count_if(areas.begin(), areas.end(),
                             [](const RevealArea& a) { return a.kind == RevealArea::Kind::hotspot; });
    };
    for (bool read : {false, true}) {
        setNotes(List(44, Value(read ? 5 : 4)));
        for (int id : RoomCatalog::roomIds()) {
            SCOPED_TRACE(std::to_string(id) + (read ? " notes read" : " notes lying"));
            long rows = 0;
            for (const RoomHotspot& row : roomHotspots(id)) rows += row.key || read;
            GameMainBaseLayer* room = createRoomLayer(id);
            room->background->setPosition(320, 676);
            EXPECT_EQ(hotspotCount(room), rows);
        }
    }
}

} // namespace
} // namespace roomtest
