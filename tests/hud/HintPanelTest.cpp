// The hint panel: topics revealed by chapter with one lock badge, unlocking
// by a share confirmed by the recording host, the cancel path, the mail
// dialogue over the veil, and topics scrolled out of the list.

#include "HudFixture.h"

#include "game/app/GameWiring.h"
#include "game/app/SceneTags.h"
#include "game/data/WordMap.h"
#include "game/panels/SnsLayer.h"
#include "game/panels/WebViewLayer.h"

using namespace engine;

namespace hudtest {
namespace {

// Where a topic of the unscrolled list is: the list's view is 586 high and
// centred at 568, its inner area 2380 high with its top at the view's top;
// items stand on their y at scale 0.85 (130 * 0.85 high).
Vec2 topicPlace(float y) {
    return {320, 275 + (y - (2380 - 586)) + 0.5f * 130 * 0.85f};
}
const Vec2 topic1 = topicPlace(2255);
const Vec2 topic2 = topicPlace(2115);
const Vec2 topic3 = topicPlace(1975);
const Vec2 panelClose{0.86f * 640, 0.95f * 1136};
const Vec2 shareTwitter{0.7f * 640, 0.41f * 1136};
const Vec2 shareClose{0.823f * 640, 0.718f * 1136};

class HintPanelTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        wireGame(); // the share success reaches the game as every host wires it
        // The title's new game: topics 1 and 2 locked, the others hidden.
        ProgressFlags::applyNewGameValues(NewGameStep::titleReset);
    }
    void openPanel(int chapter) {
        ProgressFlags::setInt(Flag::keyHintStatus, chapter);
        tapAt(hintButton);
        ASSERT_TRUE(hints()->isVisible());
    }
    static int badges(int topic) {
        int n = 0;
        for (Node* child : hints()->topicItem(topic)->getChildren())
            if (child->getTag() == SceneTags::hintLockBadge) ++n;
        return n;
    }
    static Node* sharePanel() { return hints()->getChildByTag(SceneTags::shareLayer); }
    static void closeDialogue() {
        for (int i = 0; i < 6 && !boxesOn(hud()).empty(); ++i) {
            tap(320, 600);
            seconds(0.5f);
        }
    }
};

TEST_F(HintPanelTest, ANewGameShowsTheFirstTwoTopicsLockedAndTheRestHidden) {
    continueAt(112);
    openPanel(1);
    for (int topic = 1; topic <= ProgressFlags::hintTopicCount; ++topic) {
        PictureItem* item = hints()->topicItem(topic);
        ASSERT_NE(item, nullptr) << topic;
        bool locked = topic <= 2;
        EXPECT_EQ(item->isEnabled(), locked) << topic;
        EXPECT_EQ(badges(topic), locked ? 1 : 0) << topic;
        if (!locked) {
            EXPECT_EQ(item->getNormalFile(), "GameMain/GameMainHint/main_hint_hide.png") << topic;
        }
    }
    EXPECT_TRUE(ProgressFlags::getBool(Flag::keyHintDialogIsDisplay));
    EXPECT_TRUE(called("showIcon", {"8", "0", "0", "0", "0"}));
    // A hidden topic does nothing.
    tapAt(topic3);
    EXPECT_EQ(sharePanel(), nullptr);
    EXPECT_TRUE(boxesOn(hud()).empty());
}

TEST_F(HintPanelTest, TheChapterRevealsItsTopicsOnceAndARestartHidesThemAgain) {
    continueAt(112);
    openPanel(2);
    tapAt(panelClose);
    EXPECT_FALSE(hints()->isVisible());
    EXPECT_FALSE(ProgressFlags::getBool(Flag::keyHintDialogIsDisplay));
    openPanel(2);
    for (int topic : {3, 4}) {
        EXPECT_TRUE(hints()->topicItem(topic)->isEnabled()) << topic;
        EXPECT_EQ(badges(topic), 1) << topic;
        EXPECT_EQ(ProgressFlags::getInt(ProgressFlags::hintTopic(topic)), 1) << "the flag is not written";
    }
    EXPECT_EQ(hints()->topicItem(3)->getNormalImage()->getFileName(),
              "GameMain/GameMainHint/main_hint_aikotoba.png");

    // The game continued later, now in chapter 3: topics 3 and 4 are hidden again.
    continueAt(112);
    openPanel(3);
    EXPECT_FALSE(hints()->topicItem(3)->isEnabled());
    EXPECT_EQ(badges(3), 0);
    EXPECT_TRUE(hints()->topicItem(5)->isEnabled());
}

TEST_F(HintPanelTest, AConfirmedShareUnlocksTheTopicAtOnceAndItsHintIsReadOverTheVeil) {
    continueAt(112);
    openPanel(1);
    tapAt(topic1);
    ASSERT_NE(sharePanel(), nullptr);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyUnlockMenuTag), 1);
    host.clear();
    tapAt(shareTwitter);
    ASSERT_EQ(host.callsNamed("shareTwitter").size(), 1u);
    EXPECT_NE(host.callsNamed("shareTwitter")[0].args[0].find("/sns/send.php?appod=KV5130&k=tw"),
              std::string::npos);
    EXPECT_TRUE(called("startGAEvent", {"ヒント表示", "twitter投稿ボタンタップ表示", "ヒントNO_SCOPE"}));
    EXPECT_EQ(badges(1), 1) << "locked until the host confirms";

    host.triggerHintUnlock();
    frames(1);
    EXPECT_EQ(badges(1), 0);
    EXPECT_EQ(sharePanel(), nullptr);
    EXPECT_EQ(ProgressFlags::getInt(ProgressFlags::hintTopic(1)), 3);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyUnlockMenuTag), 0);

    tapAt(topic1);
    EXPECT_FALSE(hints()->isVisible());
    std::vector<GameDialogueLayer*> boxes = boxesOn(hud());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(linesOf(boxes[0]), (std::vector<std::string>{wordText("hintMailOpen"), wordText("hint01"),
                                                           wordText("hintMailClose")}));
    EXPECT_TRUE(hud()->hintVeil->isVisible());
    closeDialogue();
    EXPECT_TRUE(boxesOn(hud()).empty());
    EXPECT_FALSE(hud()->hintVeil->isVisible()) << "end code 999 lifts the veil";
}

// Words on screen keep the panel shut: a hint read over them would be a
// second box, and closing it would lift the shield the words' box put up.
TEST_F(HintPanelTest, ThePanelWaitsForTheWordsOnScreen) {
    continueAt(222);
    ProgressFlags::setInt(Flag::keyHintStatus, 1);
    tapPlace(shownRoom(), "22C3A");
    ASSERT_TRUE(GameDialogueLayer::showsLines(scene())) << "the room's words are up";
    tapAt(hintButton);
    EXPECT_FALSE(hints()->isVisible());
    EXPECT_FALSE(ProgressFlags::getBool(Flag::keyHintDialogIsDisplay));
    for (int i = 0; i < 6 && GameDialogueLayer::showsLines(scene()); ++i) {
        tap(320, 600);
        seconds(0.5f);
    }
    ASSERT_FALSE(GameDialogueLayer::showsLines(scene()));
    tapAt(hintButton);
    EXPECT_TRUE(hints()->isVisible()) << "once the words are read";
}

TEST_F(HintPanelTest, ACancelledShareLeavesTheTopicLockedAndTheCloseReportsIt) {
    continueAt(112);
    openPanel(1);
    tapAt(topic2);
    ASSERT_NE(sharePanel(), nullptr);
    tapAt(shareClose);
    frames(1);
    EXPECT_EQ(sharePanel(), nullptr);
    EXPECT_EQ(badges(2), 1);
    host.clear();
    tapAt(panelClose);
    EXPECT_TRUE(called("startGAEvent", {"ヒント表示", "キャンセルボタンタップ表示", "ヒントSCOPE"}));
    EXPECT_EQ(ProgressFlags::getInt(ProgressFlags::hintTopic(2)), 2);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyUnlockMenuTag), 2) << "the choice stays until a share succeeds";
}

TEST_F(HintPanelTest, AShareConfirmedAfterThePanelIsGoneStillUnlocksTheChosenTopic) {
    continueAt(112);
    openPanel(1);
    tapAt(topic2);
    // The game is continued anew before the host answers: a new panel.
    continueAt(112);
    openPanel(1);
    host.triggerHintUnlock();
    frames(1);
    EXPECT_EQ(ProgressFlags::getInt(ProgressFlags::hintTopic(2)), 3);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyUnlockMenuTag), 0);
    EXPECT_EQ(badges(2), 0) << "the new panel drops the badge of the chosen topic";

    // No play scene at all (the title).
    ProgressFlags::setInt(Flag::keyUnlockMenuTag, 4);
    Stage::getInstance()->replaceScene(Scene::create());
    frames(2);
    host.triggerHintUnlock();
    frames(1);
    EXPECT_EQ(ProgressFlags::getInt(ProgressFlags::hintTopic(4)), 3);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyUnlockMenuTag), 0);
}

TEST_F(HintPanelTest, BadStatesShowTheTopicHiddenAndAShareWithoutAChoiceDoesNothing) {
    ProgressFlags::setInt(ProgressFlags::hintTopic(1), 7);
    ProgressFlags::setInt(ProgressFlags::hintTopic(2), 0);
    continueAt(112);
    openPanel(1);
    for (int topic : {1, 2}) {
        EXPECT_FALSE(hints()->topicItem(topic)->isEnabled()) << topic;
        EXPECT_EQ(hints()->topicItem(topic)->getNormalFile(), "GameMain/GameMainHint/main_hint_hide.png");
    }
    ProgressFlags::setInt(Flag::keyUnlockMenuTag, 0);
    host.triggerHintUnlock();
    frames(1);
    for (int topic = 1; topic <= ProgressFlags::hintTopicCount; ++topic)
        EXPECT_NE(ProgressFlags::getInt(ProgressFlags::hintTopic(topic)), 3) << topic;
}

TEST_F(HintPanelTest, TheWebButtonOpensTheWebPageOverThePlay) {
    continueAt(112);
    openPanel(1);
    Scene* play = Stage::getInstance()->getRunningScene();
    tap(0.43f * 640, 0.21f * 1136);
    frames(2);
    Scene* running = Stage::getInstance()->getRunningScene();
    EXPECT_NE(running, play);
    std::vector<WebViewLayer*> pages = childrenOf<WebViewLayer>(running);
    ASSERT_EQ(pages.size(), 1u);

    // Closed again: the panel is still up and still blocks what lies beneath
    // it, the room's arrows and photograph.
    engine::ui::Button* close = pages[0]->getCloseButton();
    tap(close->getParent()->convertToWorldSpace(close->getPosition()));
    frames(2);
    ASSERT_EQ(Stage::getInstance()->getRunningScene(), play);
    EXPECT_TRUE(hints()->isVisible());
    GameMainBaseLayer* room = shownRoom();
    tap(room->arrowLeft->getParent()->convertToWorldSpace(room->arrowLeft->getPosition()));
    tap(320, 500);
    frames(30);
    EXPECT_EQ(shownRoom(), room);
    EXPECT_EQ(room->roomId, 112);
    EXPECT_TRUE(boxesOn(room).empty());
}

TEST_F(HintPanelTest, TopicsScrolledOutOfTheListCannotBeTapped) {
    // Unlocked topics 5 and 8 lie below the list's view until it scrolls.
    ProgressFlags::setInt(ProgressFlags::hintTopic(5), 3);
    ProgressFlags::setInt(ProgressFlags::hintTopic(8), 3);
    continueAt(112);
    openPanel(1);
    for (Vec2 at : {topicPlace(1695) + Vec2(200, -20), topicPlace(1555) + Vec2(200, 0)}) {
        tapAt(at);
        EXPECT_TRUE(hints()->isVisible()) << at.y;
        EXPECT_TRUE(boxesOn(hud()).empty()) << at.y;
    }
    // Scrolled into the view, topic 8 answers.
    hints()->getScrollView()->setScrollOffset(Vec2(0, -1794 + 500));
    tapAt(topicPlace(1555) + Vec2(0, 500));
    EXPECT_FALSE(hints()->isVisible());
    EXPECT_EQ(boxesOn(hud()).size(), 1u);
}

} // namespace
} // namespace hudtest
