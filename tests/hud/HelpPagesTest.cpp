// The help pages: swipes that turn a page (at least 80 points, started inside
// the page area), the ends of the row, the dots, and the icons each opener
// gets back on close.

#include "HudFixture.h"

#include "game/title/GameHomeScene.h"

using namespace engine;
using exploretest::Phase;

namespace hudtest {
namespace {

// The frame (600 x 960) is centred at (0.515 W, 0.55 H); its close button
// stands at (556, 895) in it.
const Vec2 helpClose{0.515f * 640 - 300 + 556, 0.55f * 1136 - 480 + 895};

// Opens the help pages over the play or from the title and works them by raw touches. The page is
// read both from the layer's counter and from which page is visible, so a mismatch between the two
// shows.
class HelpPagesTest : public HudTest {
protected:
    GameHelpLayer* openOnPlay() {
        continueAt(112);
        auto* help = GameHelpLayer::createGameHelpLayer();
        hud()->addChild(help, 3);
        frames(1);
        return help;
    }
    // A level swipe from x0 to x1 by way of the midpoint, with a frame after each phase. Its
    // length is the difference of the ends: 400 to 320 is 80 to the left.
    static void swipe(float x0, float y0, float x1) {
        touch(Phase::BEGAN, x0, y0);
        frames(1);
        touch(Phase::MOVED, (x0 + x1) / 2, y0);
        frames(1);
        touch(Phase::ENDED, x1, y0);
        frames(1);
    }
    // Gives the index of the one visible page, -1 if none is visible and -2 if several are: with
    // pages 0 and 1 visible it goes from -1 to 0 to -2, and stays there.
    static int shownPage(GameHelpLayer* help) {
        int shown = -1;
        for (int i = 0; i < GameHelpLayer::pageCount; ++i)
            if (help->getPage(i)->isVisible()) shown = shown == -1 ? i : -2;
        return shown;
    }
};

TEST_F(HelpPagesTest, OnlyLongEnoughSwipesFromThePageAreaTurnAPage) {
    GameHelpLayer* help = openOnPlay();
    // The rows stand in pairs on either side of a limit: 80 turns and 79 does not, and a touch may
    // start from y 250 up and from x 90 to 555. A refused swipe leaves page 1, so turning wrongly
    // either way would show.
    struct Case {
        const char* what;
        float x0, y0, x1;
        int page; // after the swipe, from page 1
    } cases[] = {
        {"80 to the left", 400, 600, 320, 2},   {"79 to the left", 400, 600, 321, 1},
        {"80 to the right", 300, 600, 380, 0},  {"79 to the right", 300, 600, 379, 1},
        {"started at y 249", 400, 249, 300, 1}, {"started at y 250", 400, 250, 300, 2},
        {"started at x 89", 89, 600, 300, 1},   {"started at x 90", 90, 600, 10, 2},
        {"started at x 556", 556, 600, 400, 1}, {"started at x 555", 555, 600, 400, 2},
    };
    for (const Case& c : cases) {
        // Each row starts from page 0, where the row before it ended, so one swipe is enough to
        // reach page 1.
        swipe(400, 600, 320); // to page 1 (or further)
        while (help->getCurrentPage() > 1) swipe(300, 600, 400);
        ASSERT_EQ(help->getCurrentPage(), 1);
        swipe(c.x0, c.y0, c.x1);
        EXPECT_EQ(help->getCurrentPage(), c.page) << c.what;
        EXPECT_EQ(shownPage(help), c.page) << c.what;
        for (int i = 0; i < GameHelpLayer::pageCount; ++i)
            EXPECT_EQ(help->getDot(i)->getFileName(),
                      i == c.page ? "GameHelp/maru_02.png" : "GameHelp/maru_01.png")
                << c.what << " dot " << i;
        while (help->getCurrentPage() > 0) swipe(300, 600, 400);
    }
}

TEST_F(HelpPagesTest, TheFirstAndTheLastPageStayAtTheEndsOfTheRow) {
    GameHelpLayer* help = openOnPlay();
    swipe(300, 600, 400);
    EXPECT_EQ(shownPage(help), 0);
    // Six swipes reach page 6 from page 0; the other two must not go past it.
    for (int i = 0; i < 8; ++i) swipe(400, 600, 300);
    EXPECT_EQ(help->getCurrentPage(), 6);
    EXPECT_EQ(shownPage(help), 6);
    EXPECT_EQ(help->getDot(6)->getFileName(), "GameHelp/maru_02.png");
}

TEST_F(HelpPagesTest, TheDotsLieOverEveryPage) {
    GameHelpLayer* help = openOnPlay();
    for (int d = 0; d < GameHelpLayer::pageCount; ++d)
        for (int p = 0; p < GameHelpLayer::pageCount; ++p) {
            Sprite* dot = help->getDot(d);
            Sprite* page = help->getPage(p);
            // Z orders can be compared only between children of the same parent.
            ASSERT_EQ(dot->getParent(), page->getParent());
            // At equal z order the node that arrived later is drawn on top.
            EXPECT_TRUE(dot->getLocalZOrder() > page->getLocalZOrder() ||
                        (dot->getLocalZOrder() == page->getLocalZOrder() &&
                         dot->getOrderOfArrival() > page->getOrderOfArrival()))
                << "dot " << d << " under page " << p;
        }
}

TEST_F(HelpPagesTest, ClosingDuringPlayGivesThePlayIconsBack) {
    GameHelpLayer* help = openOnPlay();
    // Keeps the layer alive after the close takes it off the HUD, so that its parent can be read.
    RefPtr<GameHelpLayer> hold(help);
    EXPECT_TRUE(called("hideIcon", {"3"}));
    // Entering the room has already shown icons 3, 5 and 6; without this the checks below would
    // pass on those older calls.
    host.clear();
    tapAt(helpClose);
    EXPECT_EQ(help->getParent(), nullptr);
    for (const char* icon : {"3", "5", "6"})
        EXPECT_TRUE(called("showIcon", {icon, "0", "0", "0", "0"})) << icon;
    EXPECT_TRUE(called("hideIcon", {"4"}));
}

TEST_F(HelpPagesTest, TheTitlesHelpButtonOpensThePagesAndClosingGivesTheTitleIconsBack) {
    Stage::getInstance()->replaceScene(GameHomeScene::createHomeScene());
    frames(2);
    host.clear();
    tap(0.281f * 640, 0.17f * 1136);
    Node* ui = Stage::getInstance()->getRunningScene()->getChildByName("uilayer");
    ASSERT_NE(ui, nullptr);
    std::vector<GameHelpLayer*> helps = childrenOf<GameHelpLayer>(ui);
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0]->getLocalZOrder(), 9);
    EXPECT_TRUE(called("hideIcon", {"1"}));
    EXPECT_TRUE(called("hideIcon", {"2"}));
    EXPECT_EQ(callsNamed("showIcon"), 1u) << "only icon 4 over the frame";
    host.clear();
    tapAt(helpClose);
    EXPECT_TRUE(childrenOf<GameHelpLayer>(ui).empty());
    EXPECT_TRUE(called("showIcon", {"1", "0", "0", "0", "0"}));
    EXPECT_TRUE(called("showIcon", {"2", "0", "0", "0", "0"}));
    EXPECT_FALSE(called("showIcon", {"3", "0", "0", "0", "0"}));
}

} // namespace
} // namespace hudtest
