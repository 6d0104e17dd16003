// The center rooms' forward and back moves complete the new area with fresh
// layers, wrap around the ring and release the rooms left behind.

#include "RoomsFixture.h"

using namespace engine;

namespace roomtest {
namespace {

using RoomMovesTest = RoomTest;

TEST_F(RoomMovesTest, ForwardFromAreaSeventeenWrapsTheRingAndReleasesItsSideRooms) {
    ProgressFlags::setInt(Flag::lockStatus1, 0);
    GameMainBaseLayer* room = enter(172);
    RefPtr<GameMainBaseLayer> left(layer("left")), right(layer("right"));
    ASSERT_EQ(left->roomId, 171);
    ASSERT_EQ(right->roomId, 173);

    room->arrowUp->activate();
    frames(1);
    EXPECT_EQ(shownRoom()->roomId, 182);
    EXPECT_EQ(roomOf("center"), 182);
    EXPECT_EQ(roomOf("back"), 172);
    EXPECT_EQ(roomOf("go"), 112);
    EXPECT_EQ(roomOf("left"), 181);
    EXPECT_EQ(roomOf("right"), 183);
    EXPECT_EQ(left->getReferenceCount(), 1u) << "only this test still holds room 171";
    EXPECT_EQ(right->getReferenceCount(), 1u) << "only this test still holds room 173";
}

TEST_F(RoomMovesTest, BackFromAreaElevenWrapsTheRing) {
    enter(112)->arrowDown->activate();
    frames(1);
    EXPECT_EQ(shownRoom()->roomId, 182);
    EXPECT_EQ(roomOf("go"), 112);
    EXPECT_EQ(roomOf("back"), 172);
    EXPECT_EQ(roomOf("left"), 181);
    EXPECT_EQ(roomOf("right"), 183);
}

TEST_F(RoomMovesTest, TheGroundFloorWalksBetweenItsTwoAreas) {
    enter(12)->arrowUp->activate();
    frames(1);
    EXPECT_EQ(shownRoom()->roomId, 22);
    EXPECT_EQ(roomOf("back"), 12);
    EXPECT_EQ(roomOf("go"), 22) << "room 012's forward move puts a fresh hall ahead";

    shownRoom()->arrowDown->activate();
    frames(1);
    EXPECT_EQ(shownRoom()->roomId, 12);
    EXPECT_EQ(roomOf("go"), 22);
    EXPECT_EQ(roomOf("left"), 11);
    EXPECT_EQ(roomOf("right"), 13);
    shownRoom()->arrowLeft->activate();
    frames(1);
    EXPECT_EQ(shownRoom()->roomId, 11);
}

// A layer map without a room ahead (or behind) moves nothing: the room stays
// on the scene and its area is left as it was, instead of being completed
// around a center that never came.
TEST_F(RoomMovesTest, AMoveWithNoRoomThatWayLeavesTheRoomAndItsArea) {
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forward" : "back");
        GameMainBaseLayer* room = enter(152);
        GameMainScene::getLayerMapInstance()->erase(forward ? "go" : "back");
        (forward ? room->arrowUp : room->arrowDown)->activate();
        frames(1);
        EXPECT_EQ(shownRoom(), room);
        EXPECT_EQ(room->getParent(), scene());
        EXPECT_EQ(roomOf("center"), 152);
        EXPECT_EQ(roomOf("left"), 151);
        EXPECT_EQ(roomOf("right"), 153);
        EXPECT_EQ(roomOf(forward ? "back" : "go"), forward ? 142 : 162);
        EXPECT_FALSE(GameMainScene::getLayerMapInstance()->contains(forward ? "go" : "back"));
    }
}

} // namespace
} // namespace roomtest
