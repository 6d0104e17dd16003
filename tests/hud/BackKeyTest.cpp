// The phone's back key on the play screen: it closes the open panel the way a
// tap on its close button does, the front-most first, and answers false when
// nothing is open (the host then sends the game to the background).

#include "game/app/BackKey.h"
#include "HudFixture.h"
#include "game/dialogue/GameDialogueLayer.h"

namespace hudtest {
namespace {

class BackKeyTest : public HudTest {
protected:
    template <class Panel> static bool panelOpen() { return !childrenOf<Panel>(hud()).empty(); }
    // The hint panel stays on the HUD, hidden, once closed.
    static bool hintsOpen() { return hints() && hints()->isVisible(); }
};

TEST_F(BackKeyTest, ClosesTheOpenPanelAndThenAnswersFalse) {
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<bool()> isOpen;
    } cases[] = {
        {"the notebook", [] { tapAt(memoButton); }, panelOpen<GameMemoListViewLayer>},
        {"the hint panel", [] { tapAt(hintButton); }, hintsOpen},
        {"the help pages",
         [] {
             openSettings();
             tapAt(helpButton);
         },
         panelOpen<GameHelpLayer>},
    };
    for (const Case& c : cases) {
        continueAt(112);
        EXPECT_FALSE(BackKey::press()) << "nothing open before " << c.what;
        c.open();
        seconds(0.5f);
        ASSERT_TRUE(c.isOpen()) << c.what;
        EXPECT_TRUE(BackKey::press()) << c.what;
        seconds(0.5f);
        EXPECT_FALSE(c.isOpen()) << c.what;
        EXPECT_FALSE(BackKey::press()) << "nothing open after " << c.what;
    }
}

TEST_F(BackKeyTest, TheHelpPagesOverTheHintPanelCloseFirst) {
    continueAt(112);
    tapAt(hintButton);
    seconds(0.5f);
    ASSERT_TRUE(hintsOpen());
    GameHelpLayer* help = GameHelpLayer::createGameHelpLayer();
    hints()->getParent()->addChild(help, hints()->getLocalZOrder() + 1);
    frames(1);
    EXPECT_TRUE(BackKey::press());
    seconds(0.5f);
    EXPECT_FALSE(panelOpen<GameHelpLayer>());
    EXPECT_TRUE(hintsOpen()) << "one press closes one panel";
    EXPECT_TRUE(BackKey::press());
    seconds(0.5f);
    EXPECT_FALSE(hintsOpen());
}

} // namespace
} // namespace hudtest
