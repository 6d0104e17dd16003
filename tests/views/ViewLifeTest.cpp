// A close-up view from its creation to its closing: the photograph and its
// state, the place on the screen, the words of a view without hotspot, the
// tap sound, held touches, what the back arrow does on the way out, and that
// opening and closing leaves nothing behind.

#include "ViewsFixture.h"
#include "game/app/BackKey.h"
#include "game/explore/rooms/GameMainRoom111Layer.h"

using namespace engine;

namespace viewtest {
namespace {

using ViewLifeTest = ViewTest;

// The arrow must be visible together with all its parents. ASSERT_TRUE leaves only this helper: if
// the arrow is hidden no tap is made, the failure is recorded and the calling test goes on.
void pressBack(GameViewPointActionLayer* view) {
    ASSERT_TRUE(view->arrowDown->isVisibleInTree());
    ViewTest::tapBackArrow(view);
}

TEST_F(ViewLifeTest, PhotographsFollowTheViewAndTheHotspot) {
    struct Case {
        int room, v, h;
        const char* photograph;
    } cases[] = {
        {221, 2213, 0, "GameMain/GameViewPoint/point_view_2212_0.jpg"},
        {261, 261, 2616, "GameMain/GameViewPoint/point_view_261_2.jpg"},
        {261, 261, 2615, "GameMain/GameViewPoint/point_view_261_1.jpg"},
        {111, 111, 1111, "GameMain/GameViewPoint/point_view_111_1.jpg"},
        {253, 253, 2535, "GameMain/GameViewPoint/point_view_253_1.jpg"},
        {2622, 2622, 0, "GameMain/GameViewPoint/point_view_2622_0.jpg"},
    };
    for (const Case& c : cases) {
        GameViewPointActionLayer* view = open(c.room == 2622 ? 262 : c.room, c.v, c.h);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->background->getFileName(), c.photograph) << c.v << "/" << c.h;
        EXPECT_EQ(view->viewPointId, c.v);
        // Only the back arrow shows.
        EXPECT_TRUE(view->arrowDown->isVisible());
        for (PictureItem* arrow : {view->arrowUp, view->arrowLeft, view->arrowRight})
            EXPECT_FALSE(arrow->isVisible());
    }
}

TEST_F(ViewLifeTest, AnUnknownViewShowsItsPlaceholderAndCloses) {
    GameViewPointActionLayer* view = open(111, 4242, 0);
    ASSERT_NE(view, nullptr);
    // Closing takes the view out of its parent, which may hold the last other reference. This one
    // keeps it alive for the getParent() check at the end.
    RefPtr<GameViewPointActionLayer> keep(view);
    // Long enough for the half second after which a view without hotspot would speak. Only then
    // does the empty list of lines mean something.
    seconds(1);
    EXPECT_TRUE(linesShown(view->getParent()).empty());
    tapPhoto(view, 0.5f, 0.5f);
    pressBack(view);
    EXPECT_EQ(view->getParent(), nullptr);
}

TEST_F(ViewLifeTest, TheBackKeyLeavesTheViewByItsBackArrow) {
    GameViewPointActionLayer* view = open(111, 4242, 0);
    ASSERT_NE(view, nullptr);
    RefPtr<GameViewPointActionLayer> keep(view);
    seconds(1);
    EXPECT_TRUE(BackKey::press());
    seconds(1);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_FALSE(BackKey::press()) << "the room's own arrows are no way back";
}

TEST_F(ViewLifeTest, TheViewSitsAboveTheRoomsPhotographAndTheTelescopeHangsFromTheTop) {
    GameViewPointActionLayer* view = open(221, 221, 221);
    // 0.604 of 1136 is about 686, above the screen's middle at 568.
    EXPECT_EQ(view->background->getPosition(), Vec2(320, 0.604f * 1136));
    GameViewPointActionLayer* telescope = open(261, 2615, 0);
    // An anchor at the top edge, placed at the full height of 1136, makes the photograph hang down
    // from the top of the screen.
    EXPECT_EQ(telescope->background->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(telescope->background->getPosition(), Vec2(320, 1136));
    // Entering writes the owning room as the save point.
    EXPECT_EQ(ProgressFlags::getInt(Flag::saveRoomKeyGameEnd), 261);
}

TEST_F(ViewLifeTest, ViewsWithoutHotspotSpeakHalfASecondAfterOpening) {
    struct Case {
        int room, v;
        // The dialogue keys in the order they are spoken. The end code beside them is the one
        // carried by the last box, 0 when it has none.
        std::vector<const char*> keys;
        int endCode;
    } cases[] = {
        {223, 223, {"22F0A"}, 500151},  {243, 243, {"24F0A"}, 500131},
        {263, 263, {"26F0A"}, 500141},  {283, 283, {"28F0A"}, 500121},
        {182, 182, {"18F0A"}, 0},       {222, 2212, {"22F5A"}, 0},
        {221, 2214, {"22F9A"}, 0},      {221, 2213, {"22F7B", "22F7C"}, 500051},
        {233, 2321, {"23R0A"}, 500021}, {243, 2431, {"24R2A"}, 500061},
        {262, 2623, {"26C1A"}, 500381}, {263, 2624, {"26R1A"}, 500411},
        {283, 2831, {"28R2A"}, 500181},
    };
    for (const Case& c : cases) {
        GameViewPointActionLayer* view = open(c.room, c.v, 0);
        // At 60 frames a second the wait of half a second is 30 frames. 20 frames are too few, and
        // the 12 that follow make 32, just past it.
        frames(20);
        EXPECT_TRUE(linesShown(view).empty()) << c.v << " speaks too early";
        frames(12);
        EXPECT_EQ(linesShown(view), linesOfKeys(c.keys)) << c.v;
        GameDialogueLayer* box = lastBox(view);
        ASSERT_NE(box, nullptr) << c.v;
        EXPECT_EQ(endCodeOf(box), c.endCode) << c.v;
    }
}

TEST_F(ViewLifeTest, TheBoardShadowsShowThePlacedBoardsAndAllThreeLetThePencilWrite) {
    GameViewPointActionLayer* view = open(153, 1533, 0, [] {
        // Boards 40 and 13 are placed and 32 is left out, so two of the three shadows show and the
        // pencil stays locked.
        for (int board : {40, 13}) item(board)->setIsUsed(1);
    });
    // Just over the half second after which the view may speak.
    seconds(0.6f);
    // Looks for the shadow by its picture's file name among the photograph's children. A shadow
    // that is not there at all gives false, the same as a hidden one.
    auto shown = [&](int n) {
        std::string name = "GameMain/GameViewPoint/nazo_glass_shadow_" + std::to_string(n) + ".png";
        for (Node* child : view->background->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(child); s && s->getFileName() == name) return s->isVisible();
        return false;
    };
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    EXPECT_TRUE(shown(3));
    EXPECT_FALSE(ProgressFlags::getBool(Flag::pencilCanUsed));
    EXPECT_TRUE(linesShown(view).empty());

    // Only board 32 is set here. Boards 40 and 13 are still used from the first opening, which
    // makes all three.
    view = open(153, 1533, 0, [] { item(32)->setIsUsed(1); });
    seconds(0.6f);
    EXPECT_TRUE(ProgressFlags::getBool(Flag::pencilCanUsed));
    EXPECT_EQ(linesShown(view), linesOfKeys({"15F3D"}));
    // The box is closed before the back arrow is tapped.
    closeBoxes(view);
    pressBack(view);
    // The permission to write lasts only while this view is open.
    EXPECT_FALSE(ProgressFlags::getBool(Flag::pencilCanUsed));
}

TEST_F(ViewLifeTest, TheTapSoundIsForShortTapsThatDidNothing) {
    GameViewPointActionLayer* view = open(153, 1531, 1531);
    // Drops the sounds of the opening, so that what is found afterwards comes from the tap.
    forgetSounds();
    tapPhoto(view, 0.9f, 0.1f);
    EXPECT_TRUE(played("GameMusic/SE-common-tap.mp3"));
    forgetSounds();
    // The same place as the short tap before it, so only the length of the touch differs.
    holdPhoto(view, 0.9f, 0.1f);
    EXPECT_FALSE(played("GameMusic/SE-common-tap.mp3"));
    // A handled tap is silent.
    forgetSounds();
    tapPhoto(view, 0.4f, 0.55f);
    // The views are listed from the bottom up: the frame's view stays and 1533 opens over it.
    EXPECT_EQ(viewsOver(view->getParent()), (std::vector<View>{{1531, 1531}, {1533, 0}}));
    EXPECT_FALSE(played("GameMusic/SE-common-tap.mp3"));
}

TEST_F(ViewLifeTest, AHeldTouchNeverRunsARule) {
    struct Case {
        // An item of 0 means an empty hand. Each row uses a place where a short tap would do
        // something, such as giving the ticket, placing board 13 or opening the shelf.
        int room, v, h, item;
        float x, y;
    } cases[] = {
        {11, 11, 11, 0, 0.5f, 0.5f},        {182, 182, 1821, 0, 0.5f, 0.42f},
        {153, 1531, 1531, 13, 0.4f, 0.55f}, {151, 151, 151, 7, 0.48f, 0.51f},
        {263, 2624, 0, 12, 0.6f, 0.7f},     {221, 221, 221, 0, 0.825f, 0.536f},
    };
    for (const Case& c : cases) {
        GameViewPointActionLayer* view = open(c.room, c.v, c.h, [&] {
            if (c.item) hold(c.item);
        });
        seconds(1); // the words of a view without hotspot come and go first
        closeBoxes(view);
        holdPhoto(view, c.x, c.y);
        // Searches from the room, the view's parent, so a line or a view added beside this one is
        // noticed too.
        EXPECT_TRUE(linesShown(view->getParent()).empty()) << c.v;
        EXPECT_EQ(viewsOver(view->getParent()), (std::vector<View>{{c.v, c.h}})) << c.v;
        // The item is still selected, so the held touch has not used it up.
        EXPECT_EQ(bar()->selectedItemID, c.item) << c.v;
        // Items 41 and 2 are what a short tap gives in the first two rows.
        EXPECT_FALSE(inBar(41) || inBar(2)) << c.v;
    }
}

TEST_F(ViewLifeTest, TheTicketDeskTakesTheTutorialOneStepAtATime) {
    GameViewPointActionLayer* view = open(11, 11, 11, [] {
        // Opening the view with the tutorial at step 8 moves it to 9, and taking the ticket moves
        // it to 10.
        ProgressFlags::setBool(Flag::isOnHelpStory, true);
        ProgressFlags::setInt(Flag::isHelpStepNum, 8);
    });
    EXPECT_EQ(ProgressFlags::getInt(Flag::isHelpStepNum), 9);
    EXPECT_TRUE(linesShown(view).empty());
    closeBoxes(view); // the tutorial's empty box takes one tap
    tapPhoto(view, 0.5f, 0.5f);
    EXPECT_TRUE(inBar(41));
    EXPECT_EQ(ProgressFlags::getInt(Flag::isHelpStepNum), 10);
    EXPECT_EQ(linesShown(view), linesOfKeys({"01F1A"}));
    closeBoxes(view);
    // The spot is gone: a second tap gives nothing more.
    tapPhoto(view, 0.5f, 0.5f);
    EXPECT_EQ(ProgressFlags::getInt(Flag::isHelpStepNum), 10);
    EXPECT_TRUE(linesShown(view).empty());
}

TEST_F(ViewLifeTest, LeavingPutsTheRoomBack) {
    // The scope counter and the cafe drop the focus and set the room's
    // photograph where the counter view expects it.
    for (int room : {221, 151}) {
        GameViewPointActionLayer* view = open(room, room, room);
        // Set by hand, so that the 0 found later can only come from closing the view.
        ProgressFlags::setInt(Flag::specialFocusViewId, 1);
        // The room is fetched first because the view has no parent once it is closed.
        auto* owner = static_cast<GameMainBaseLayer*>(view->getParent());
        pressBack(view);
        EXPECT_EQ(ProgressFlags::getInt(Flag::specialFocusViewId), 0) << room;
        // About 645, lower than the 686 at which a close-up view's photograph sits.
        EXPECT_EQ(owner->background->getPosition(), Vec2(320, 0.568f * 1136)) << room;
        EXPECT_TRUE(viewsOver(owner).empty());
    }
    // The television lights up once it has power.
    GameViewPointActionLayer* tv = open(111, 111, 111);
    auto* room111 = static_cast<GameMainBaseLayer*>(tv->getParent());
    // This tap plugs the television in and brings up a line, which has to be closed before
    // leaving.
    tapPhoto(tv, 0.2f, 0.8f);
    closeBoxes(tv);
    pressBack(tv);
    EXPECT_TRUE(shows(room111, "GameMain/GameViewPoint/tvScreenLight.png"));
    // The mascot board sings on the way out.
    GameViewPointActionLayer* mascot = open(222, 222, 2221);
    // Forgotten just before leaving, so the music must start with the closing and not with the
    // opening.
    forgetSounds();
    pressBack(mascot);
    EXPECT_TRUE(played("GameMusic/music_tawabo.mp3"));
}

TEST_F(ViewLifeTest, OpeningAndClosingAHundredTimesLeavesNothingBehind) {
    GameMainBaseLayer* room = enter(221);
    auto* stage = Stage::getInstance();
    auto openAndClose = [&] {
        GameViewPointActionLayer* view =
            GameViewPointActionLayer::createGameViewPointActionLayer(221, 221, 221);
        room->childFadeIn(room, view);
        frames(2);
        tapPhoto(view, 0.9f, 0.9f);
        pressBack(view);
        frames(2);
    };
    openAndClose();
    // The HUD's promotion picture changes every 200 frames: run it through
    // its whole round once so that all its pictures are loaded.
    seconds(17);
    const int64_t objects = Ref::liveCount();
    const size_t listeners = stage->getEventDispatcher()->listenerCount();
    const size_t scheduled = stage->getScheduler()->scheduledCount();
    const size_t children = room->getChildrenCount();
    for (int i = 0; i < 100; ++i) openAndClose();
    EXPECT_EQ(Ref::liveCount(), objects);
    EXPECT_EQ(stage->getEventDispatcher()->listenerCount(), listeners);
    EXPECT_EQ(stage->getScheduler()->scheduledCount(), scheduled);
    EXPECT_EQ(room->getChildrenCount(), children);
}

} // namespace
} // namespace viewtest
