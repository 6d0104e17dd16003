// The floor map: its picture by floor and lock, the marker by area and room,
// closed areas, the jump that rebuilds the area, and the map button, which
// opens and closes it.

#include "HudFixture.h"

using namespace engine;

namespace hudtest {
namespace {

// The map points by area (1..8), as fractions of the map picture.
struct Point {
    int area;
    float x, y;
};
// An area's entry stands at index area - 1, so the order here is part of the lookup in
// pointOfArea. The areas run round the edge of the picture, from the upper centre down the left
// side and up the right.
constexpr Point points[] = {{1, 0.5f, 0.63f}, {2, 0.28f, 0.63f}, {3, 0.273f, 0.442f}, {4, 0.28f, 0.25f},
                            {5, 0.5f, 0.25f}, {6, 0.72f, 0.25f}, {7, 0.722f, 0.44f},  {8, 0.72f, 0.63f}};

// The area must be 1 to 8, since the index is not checked. Area 5 gives onMap(0.5, 0.25), which is
// the window point (320, 403).
Vec2 pointOfArea(int area) {
    const Point& p = points[area - 1];
    return onMap(p.x, p.y);
}

class MapTravelTest : public HudTest {
protected:
    // The tests that need a certain lock state call this before continueAt, so the game is built
    // with the flags in place.
    void setLocks(int lock1, int lock2) {
        ProgressFlags::setInt(Flag::lockStatus1, lock1);
        ProgressFlags::setInt(Flag::lockStatus2, lock2);
    }
    // The assertion ends only this helper when it fails. The calling test runs on with the map
    // closed, and its later checks fail too.
    void openMap() {
        tapAt(mapButton);
        ASSERT_TRUE(hud()->mapOpen);
    }
};

TEST_F(MapTravelTest, ThePictureFollowsTheFloorAndItsLock) {
    // The lock of the other floor is 1 in each case. A picture chosen by the wrong lock would
    // therefore show the "r" file in the two cases that expect the plain one.
    struct Case {
        int room, lock1, lock2;
        const char* picture;
    } cases[] = {
        {132, 1, 1, "GameMain/GameMainMap/map_01r.png"},
        {132, 0, 1, "GameMain/GameMainMap/map_01.png"},
        {232, 1, 1, "GameMain/GameMainMap/map_02r.png"},
        {232, 1, 0, "GameMain/GameMainMap/map_02.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        setLocks(c.lock1, c.lock2);
        continueAt(c.room);
        openMap();
        EXPECT_TRUE(hud()->mapSprite->isVisible());
        EXPECT_EQ(hud()->mapSprite->getFileName(), c.picture);
        EXPECT_NE(hud()->mapShield, nullptr);
        // The map button, under the map's shield, closes it again.
        tapAt(mapButton);
        EXPECT_FALSE(hud()->mapOpen);
        EXPECT_FALSE(hud()->mapSprite->isVisible());
        EXPECT_EQ(hud()->mapShield, nullptr);
    }
}

TEST_F(MapTravelTest, TheMarkerStandsOnTheAreaAndTurnsTheWayTheRoomLooks) {
    // The middle digit of a room gives its area and the last digit its view: 211, 212 and 213
    // share one point and turn from -90 by 45 a step. In the special view the marker may have a
    // place of its own: 221 stands at 0.275, not at 0.28 as in the point table.
    struct Case {
        int room;
        int special;
        Vec2 at; // fractions of the map
        float angle;
    } cases[] = {
        {211, 0, {0.5f, 0.63f}, -90}, {212, 0, {0.5f, 0.63f}, -45},   {213, 0, {0.5f, 0.63f}, 0},
        {152, 0, {0.5f, 0.25f}, 135}, {181, 0, {0.72f, 0.63f}, -45},  {133, 0, {0.273f, 0.442f}, -90},
        {151, 1, {0.5f, 0.25f}, 45},  {221, 1, {0.275f, 0.63f}, 135},
    };
    setLocks(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        continueAt(c.room);
        // This has to follow continueAt, because continuing a game sets the special view back to
        // 0.
        ProgressFlags::setInt(Flag::specialFocusViewId, c.special);
        openMap();
        Vec2 at = hud()->positionMarker->getPosition();
        // The marker's position is measured inside the map picture, so it is compared with the
        // picture's size and not with a window point from onMap. The tolerance of 0.01 still tells
        // 0.275 from 0.28, which lie 2.8 apart on a width of 560.
        const Size& map = hud()->mapSprite->getContentSize();
        EXPECT_NEAR(at.x, c.at.x * map.width, 0.01f);
        EXPECT_NEAR(at.y, c.at.y * map.height, 0.01f);
        EXPECT_FLOAT_EQ(hud()->positionMarker->getRotation(), c.angle);
    }
}

TEST_F(MapTravelTest, AClosedAreaKeepsTheMapOpenAndAnOpenOneIsReached) {
    setLocks(1, 1);
    continueAt(132);
    openMap();
    for (int closed : {1, 2, 8}) {
        // Set anew for each area, so that the 0 read below comes from this tap and not from the
        // one before.
        ProgressFlags::setInt(Flag::specialFocusViewId, 1);
        tapAt(pointOfArea(closed));
        EXPECT_TRUE(hud()->mapOpen) << closed;
        EXPECT_EQ(shownRoomId(), 132) << closed;
        EXPECT_EQ(ProgressFlags::getInt(Flag::specialFocusViewId), 0)
            << "a jump clears the focus, area " << closed;
    }
    tapAt(pointOfArea(3));
    EXPECT_TRUE(hud()->mapOpen) << "the point under the marker does nothing";
    // Emptied here so that the move sound found below belongs to this jump and not to the refused
    // ones.
    audio().clear();
    tapAt(pointOfArea(5));
    frames(1);
    EXPECT_FALSE(hud()->mapOpen);
    // Exactly one room may be left: the jump has to take the old one away as well as show the new
    // one.
    EXPECT_EQ(shownRooms().size(), 1u);
    EXPECT_EQ(shownRoomId(), 152);
    EXPECT_TRUE(played("GameMusic/SE-common-move.mp3"));
    struct Key {
        const char* key;
        int room;
    } keys[] = {{"go", 162}, {"left", 151}, {"right", 153}, {"center", 152}, {"back", 142}};
    // The ways out must belong to the area reached: from 152 the keys lead to areas 6 and 4 and to
    // the side views 151 and 153.
    for (const Key& k : keys) EXPECT_EQ(roomOf(k.key), k.room) << k.key;
}

TEST_F(MapTravelTest, FloorTwoClosesItsSouthernAreasUntilItsLockOpens) {
    // Only the second floor's lock is 1. The closed areas are 4 to 8 here, while the first floor's
    // test finds 1, 2 and 8 closed.
    setLocks(0, 1);
    continueAt(212);
    openMap();
    for (int closed : {4, 5, 6, 7, 8}) {
        tapAt(pointOfArea(closed));
        EXPECT_TRUE(hud()->mapOpen) << closed;
    }
    tapAt(pointOfArea(3));
    frames(1);
    EXPECT_EQ(shownRoomId(), 232);
    EXPECT_EQ(roomOf("back"), 222);
}

TEST_F(MapTravelTest, TheMapButtonDoesNothingWhileTheHintPanelIsUp) {
    continueAt(132);
    ProgressFlags::setInt(Flag::keyHintStatus, 1);
    tapAt(hintButton);
    // Without the panel on screen the checks below would say nothing about it, so the test stops
    // here if the hint button did not open it.
    ASSERT_TRUE(hints()->isVisible());
    tapAt(mapButton);
    EXPECT_FALSE(hud()->mapOpen);
    EXPECT_FALSE(hud()->mapSprite->isVisible());
}

} // namespace
} // namespace hudtest
