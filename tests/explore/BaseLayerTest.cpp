// The room base layer: drag threshold, pan clamp, held presses, the HUD's ad
// button, the save point and caption on entry, and the side moves.

#include "ExploreFixture.h"
#include "game/app/SceneTags.h"
#include "game/data/GameMainRoom.h"
#include "game/hud/GameMainUILayer.h"

using namespace engine;

namespace exploretest {
namespace {

// A plain base layer standing in for a room, its photograph widened or
// narrowed to the width under test.
class ProbeRoom : public GameMainBaseLayer {
public:
    static ProbeRoom* create(int id, float width) {
        auto* room = new ProbeRoom();
        room->roomId = id;
        room->setBuLiFlag(true, "GameMain/GameMainFloorOne/room_111", 0);
        room->setOnCenterRoom();
        if (!room->init()) {
            delete room;
            return nullptr;
        }
        room->background->setContentSize(Size(width, 915));
        room->releaseLater();
        return room;
    }
};

// Tests that need exact geometry or access to counters use a probe; tests of save points and moves
// between rooms use the real rooms of a continued game.
class BaseLayerTest : public ExploreTest {
protected:
    // Replaces the shown room of a continued game by a probe.
    ProbeRoom* showProbe(float width) {
        // Continuing a game first gives the probe a complete play scene with its HUD. The real
        // room must go before the probe is added, or two room layers would share the scene. The
        // one frame lets the probe run its first update before it is touched.
        continueAt(111);
        shownRoom()->removeFromParent();
        ProbeRoom* probe = ProbeRoom::create(111, width);
        scene()->addChild(probe, 0);
        frames(1);
        return probe;
    }
};

// The limit is strict and looks at x alone: 5 units do not pan, 6 do, in both directions, and a
// vertical move of 80 is ignored.
TEST_F(BaseLayerTest, OnlyAHorizontalMoveOfMoreThanFivePixelsPans) {
    struct Case {
        float dx, dy;
        bool pans;
    } cases[] = {{0, 80, false}, {5, 0, false}, {-5, 3, false}, {6, 0, true}, {-6, 0, true}};
    for (const Case& c : cases) {
        // A fresh probe per case, so that a pan or touch state left by the case before cannot
        // decide this one.
        ProbeRoom* probe = showProbe(1280);
        touch(Phase::BEGAN, 200, 600);
        touch(Phase::MOVED, 200 + c.dx, 600 + c.dy);
        EXPECT_EQ(probe->panned, c.pans) << c.dx << "," << c.dy;
        // The photograph rests centred at x 320 and moves by the full drag, not by the part beyond
        // the limit: a drag of 6 gives 326, not 321.
        EXPECT_FLOAT_EQ(probe->background->getPositionX(), c.pans ? 320 + c.dx : 320) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(probe->background->getPositionY(), 0.595f * 1136) << "panning is horizontal only";
        // The touch state is 1 while the finger is down without panning and becomes 2 once the pan
        // has begun. The release test below expects 0 again.
        EXPECT_EQ(probe->touchState, c.pans ? 2 : 1);
        touch(Phase::ENDED, 200 + c.dx, 600 + c.dy);
    }
}

// The screen is 640 wide, so the photograph can move (width - 640) / 2 from its centre at 320
// before an edge would show. A width of 1400 gives 380, hence the stops at 700 and -60, while a
// drag of 100 stays inside and ends at 420. A width of 640 gives no room to move at all.
TEST_F(BaseLayerTest, PanningStopsAtTheEdgesOfThePhotograph) {
    struct Case {
        float width, dragBy, x;
    } cases[] = {
        {1400, 1000, 320 + 380}, {1400, -1000, 320 - 380}, {1400, 100, 420},
        {640, 300, 320},         {640, -300, 320},
    };
    for (const Case& c : cases) {
        ProbeRoom* probe = showProbe(c.width);
        touch(Phase::BEGAN, 320, 600);
        // Two moves check that successive steps add up and that the clamp holds on each. For the
        // drag of 1000 the first half already asks for 500 and stops at 380; the second must not
        // push further.
        touch(Phase::MOVED, 320 + c.dragBy / 2, 600);
        touch(Phase::MOVED, 320 + c.dragBy, 600);
        EXPECT_FLOAT_EQ(probe->background->getPositionX(), c.x) << c.width << " by " << c.dragBy;
        touch(Phase::ENDED, 320 + c.dragBy, 600);
    }
}

// The cases bracket two limits. A press becomes held somewhere between 0.1 and 0.3 seconds, and
// the release falls silent somewhere between 0.3 and 0.6, so a press of 0.3 seconds is both held
// and heard.
TEST_F(BaseLayerTest, AHeldPressPlaysTheTapSoundOnlyWhenShorterThanHalfASecond) {
    struct Case {
        float seconds;
        bool held, sound;
    } cases[] = {{0.1f, false, true}, {0.3f, true, true}, {0.6f, true, false}};
    for (const Case& c : cases) {
        ProbeRoom* probe = showProbe(1280);
        audio().clear();
        touch(Phase::BEGAN, 200, 600);
        seconds(c.seconds);
        EXPECT_EQ(probe->held, c.held) << c.seconds;
        touch(Phase::ENDED, 200, 600);
        EXPECT_EQ(played("GameMusic/music_tap_nothing.mp3"), c.sound) << c.seconds;
        // The held mark drops with the release itself, whereas the touch state and its timer are
        // checked after one more frame.
        EXPECT_FALSE(probe->held);
        frames(1);
        EXPECT_EQ(probe->touchState, 0);
        EXPECT_FLOAT_EQ(probe->touchTime, 0);
    }
}

// The picture changes just after each multiple of 200: counter 200 still shows 15, 201 shows 14.
// It is chosen from the value before the step, so 1000 still shows 11 while the counter wraps to
// 0.
TEST_F(BaseLayerTest, AdButtonPictureFollowsTheFrameCounter) {
    ProbeRoom* probe = showProbe(1280);
    auto* hud = scene()->getChildByTag<GameMainUILayer*>(SceneTags::hud);
    ASSERT_NE(hud, nullptr);
    struct Case {
        int frame, picture, next;
    } cases[] = {{0, 15, 1},     {200, 15, 201}, {201, 14, 202}, {400, 14, 401},
                 {401, 13, 402}, {601, 12, 602}, {801, 11, 802}, {1000, 11, 0}};
    for (const Case& c : cases) {
        // Setting the counter directly reaches each boundary without running hundreds of frames;
        // the single frame that follows picks the picture and advances the counter once.
        probe->adFrame = c.frame;
        frames(1);
        std::string picture = "GameMain/GameMainButton/ad" + std::to_string(c.picture) + ".png";
        // The tag carries the picture number, and both button images must change with it, or a
        // press would flash the previous picture.
        EXPECT_EQ(hud->promotionButton->getTag(), c.picture) << c.frame;
        EXPECT_EQ(hud->promotionButton->getNormalImage()->getFileName(), picture) << c.frame;
        EXPECT_EQ(hud->promotionButton->getSelectedImage()->getFileName(), picture) << c.frame;
        EXPECT_EQ(probe->adFrame, c.next) << c.frame;
    }
}

// Rooms 12 and 22 have empty captions and hide the map button; the other two fill both lines and
// show it. The line breaks at the end of the captions are part of the expected text.
TEST_F(BaseLayerTest, EnteringARoomWritesTheSavePointAndShowsItsCaption) {
    struct Case {
        int room;
        const char* line1;
        const char* line2;
        bool mapButton;
    } cases[] = {
        {111, "１階｜北東\n", "大展望台下りエレベーター前\n", true},
        {12, "", "", false},
        {223, "２階｜北\n", "双眼鏡貸出コーナー前\n", true},
        {22, "", "", false},
    };
    for (const Case& c : cases) {
        continueAt(c.room);
        GameMainBaseLayer* room = shownRoom();
        ASSERT_NE(room, nullptr) << c.room;
        // This flag decides where a continued game opens, as the elevator test uses it, so
        // entering a room must move it along with the current room id.
        EXPECT_EQ(ProgressFlags::getInt(Flag::saveRoomKeyGameEnd), c.room);
        EXPECT_EQ(ProgressFlags::getInt(Flag::currentRoomId), c.room);
        EXPECT_EQ(room->captionLine1->getString(), c.line1) << c.room;
        EXPECT_EQ(room->captionLine2->getString(), c.line2) << c.room;
        auto* hud = scene()->getChildByTag<GameMainUILayer*>(SceneTags::hud);
        EXPECT_EQ(hud->mapButton->isVisible(), c.mapButton) << c.room;
    }
}

// Rooms 111, 112 and 113 form a row from left to right. A move past either end still removes the
// layer and plays the sound but finds no neighbour, so the shown id is 0.
TEST_F(BaseLayerTest, SideMovesFollowTheLayerTag) {
    struct Case {
        int room;
        bool right;
        int shown; // 0: no room is left on the scene
    } cases[] = {
        {113, true, 0},  {113, false, 112}, {111, true, 112},
        {111, false, 0}, {112, true, 113},  {112, false, 111},
    };
    for (const Case& c : cases) {
        continueAt(c.room);
        // This pointer is read again after the move, so the layer has to outlive its removal from
        // the scene.
        GameMainBaseLayer* room = shownRoom();
        audio().clear();
        if (c.right)
            room->goRight();
        else
            room->goLeft();
        EXPECT_EQ(room->getParent(), nullptr);
        EXPECT_EQ(shownRoomId(), c.shown) << c.room << (c.right ? " right" : " left");
        EXPECT_TRUE(played("GameMusic/SE-common-move.mp3"));
    }
}

// The frame update shows or hides arrows by the room's flags, except for an arrow carrying the
// locked tag, whose visibility and tag it must leave alone.
TEST_F(BaseLayerTest, ArrowsFollowTheShowFlagsButLockedArrowsKeepTheirState) {
    ProbeRoom* probe = showProbe(1280);
    probe->createDirectionPad([](Ref*) {});
    // This sets up the conflict under test: the flag says there is no way up, while the tag and
    // visibility set next say the arrow is locked and shown.
    probe->setNoUp();
    probe->arrowUp->setTag(GameMainBaseLayer::tagLockedUp);
    probe->arrowUp->setVisible(true);
    frames(1);
    EXPECT_TRUE(probe->arrowUp->isVisible()) << "a locked arrow stays visible";
    EXPECT_EQ(probe->arrowUp->getTag(), GameMainBaseLayer::tagLockedUp);
    EXPECT_EQ(probe->arrowDown->getTag(), GameMainBaseLayer::tagArrowDown);
    // Becoming a left room changes the flags of the other arrows: down and left disappear, right
    // stays. The locked up arrow must survive this second change too.
    probe->setOnLeftRoom();
    frames(1);
    EXPECT_TRUE(probe->arrowUp->isVisible());
    EXPECT_FALSE(probe->arrowDown->isVisible());
    EXPECT_FALSE(probe->arrowLeft->isVisible());
    EXPECT_TRUE(probe->arrowRight->isVisible());
    EXPECT_EQ(probe->getTag(), GameMainBaseLayer::tagLeftRoom);
}

// The file name is the base name given to setBuLiFlag followed by the status, so status 2 loads
// room_111_2.jpg. Status 2 comes twice to check that a call without a change keeps the picture.
TEST_F(BaseLayerTest, ThePictureVariantFollowsTheRoomRecord) {
    ProbeRoom* probe = showProbe(1280);
    GameMainRoom* record = GameApplication::getRoomMapInstance()->at("111");
    struct Case {
        int status;
        const char* file;
    } cases[] = {{0, "GameMain/GameMainFloorOne/room_111_0.jpg"},
                 {2, "GameMain/GameMainFloorOne/room_111_2.jpg"},
                 {2, "GameMain/GameMainFloorOne/room_111_2.jpg"},
                 {1, "GameMain/GameMainFloorOne/room_111_1.jpg"}};
    for (const Case& c : cases) {
        record->setStatus(c.status);
        probe->setBgSpriteState();
        EXPECT_EQ(probe->backgroundState, c.status);
        EXPECT_EQ(probe->background->getFileName(), c.file);
    }
    // This variant takes its number from the argument: the room record still holds 1 from the last
    // case, yet picture 3 is shown.
    probe->setBgSpriteStateOnViewPoint(3);
    EXPECT_EQ(probe->backgroundState, 3);
    EXPECT_EQ(probe->background->getFileName(), "GameMain/GameMainFloorOne/room_111_3.jpg");
}

} // namespace
} // namespace exploretest
