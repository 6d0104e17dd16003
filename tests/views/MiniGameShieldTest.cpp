// Every mini-game, opened at its view's place as a player opens it, keeps the
// HUD's buttons, the bar and the view's back arrow from taking taps until it
// ends; once it has ended they work again.

#include "tests/hud/HudFixture.h"
#include "tests/views/ViewsFixture.h"

using namespace engine;

namespace viewtest {
namespace {

constexpr float W = 640, H = 1136;
// The middle of the bar's first slot (113 wide, the bar not scrolled).
const Vec2 firstSlot{113 / 2.0f, 113 / 2.0f};

struct Case {
    const char* name;
    int room, v, h;
    std::function<void()> given;
    float x, y;               // the place of the view's photograph that opens the game
    bool afterALine;          // a box says a line first; its last tap opens the game
    float confirmX, confirmY; // the puzzle's confirm button, fractions of the window
};

// In this order: the keyboard of eight needs the medal not yet taken.
const Case cases[] = {
    {"picture puzzle", 222, 222, 2221, [] { ViewTest::hold(19); }, 0.518f, 0.584f, false, 0.7f, 0.28f},
    {"keyboard of eight", 231, 231, 231, [] { ViewTest::hold(19); }, 0.486f, 0.563f, false, 0.7f, 0.28f},
    {"telephone keypad", 121, 121, 121, [] { ViewTest::hold(27); }, 0.72f, 0.51f, false, 0.7f, 0.26f},
    {"keyboard of six", 221, 221, 221,
     [] {
         ViewTest::item(8)->setIsEnable(1);
         ViewTest::hold(1);
     },
     0.33f, 0.471f, true, 0.7f, 0.28f},
};

class MiniGameShieldTest : public ViewTest {
protected:
    static GameMainUILayer* hud() { return scene()->getChildByTag<GameMainUILayer*>(SceneTags::hud); }
    static bool notebookShown() { return !childrenOf<GameMemoListViewLayer>(hud()).empty(); }
    static bool hintsShown() { return hud()->hintLayer && hud()->hintLayer->isVisible(); }
    static void tapAt(Vec2 p) { tap(p.x, p.y); }
    static void closeBoxes(Node* room) {
        for (int i = 0; i < 40 && !linesShown(room).empty(); ++i) tap(320, 600);
    }
};

TEST_F(MiniGameShieldTest, HudBarAndBackArrowTakeNoTapsWhileAMiniGameIsUp) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameViewPointActionLayer* view = open(c.room, c.v, c.h, c.given);
        ASSERT_NE(view, nullptr);
        GameMainBaseLayer* room = shownRoom();
        closeBoxes(room); // what the view says when it opens
        tapPhoto(view, c.x, c.y);
        if (c.afterALine) closeBoxes(room);
        seconds(0.5f);
        ASSERT_EQ(miniGamesOn(room) + miniGamesOn(view), 1);
        int selected = bar()->selectedItemID;

        for (Vec2 button : {hudtest::memoButton, hudtest::hintButton, hudtest::gearButton, hudtest::mapButton,
                            hudtest::promotionButton, firstSlot}) {
            tapAt(button);
            seconds(0.5f);
        }
        tapBackArrow(view);
        seconds(1);
        EXPECT_FALSE(notebookShown());
        EXPECT_FALSE(hintsShown());
        EXPECT_FALSE(hud()->settingsOpen);
        EXPECT_FALSE(hud()->mapOpen);
        EXPECT_EQ(bar()->selectedItemID, selected);
        EXPECT_EQ(viewsOver(room), (std::vector<View>{{c.v, c.h}}));
        EXPECT_EQ(miniGamesOn(room) + miniGamesOn(view), 1);

        // An empty answer fails and ends the game; its box says so.
        tapAt({c.confirmX * W, c.confirmY * H});
        seconds(0.5f);
        EXPECT_EQ(miniGamesOn(room) + miniGamesOn(view), 0);
        closeBoxes(room);

        tapAt(firstSlot);
        EXPECT_NE(bar()->selectedItemID, selected);
        tapAt(hudtest::memoButton);
        seconds(0.5f);
        EXPECT_TRUE(notebookShown());
        for (GameMemoListViewLayer* book : childrenOf<GameMemoListViewLayer>(hud())) book->removeFromParent();
        frames(1);
        tapBackArrow(view);
        seconds(1);
        EXPECT_TRUE(viewsOver(room).empty());
    }
}

} // namespace
} // namespace viewtest
