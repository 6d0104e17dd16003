// The play HUD's buttons tapped where the button table puts them: the
// settings menu and its animation, the sound switches, home, help, the memo
// list and the rotating promotion button.

#include "HudFixture.h"

#include "game/app/GameHooks.h"
#include "game/data/Sound.h"
#include "game/title/GameHomeScene.h"

using namespace engine;
using exploretest::Phase;

namespace hudtest {
namespace {

class PlayHudTest : public HudTest {
protected:
    // The vertical scales of the sound, music, home and help buttons showing.
    std::vector<float> menuScales() const {
        GameMainUILayer* h = hud();
        PictureItem* sound = h->seOnButton->isVisible() ? h->seOnButton : h->seOffButton;
        PictureItem* music = h->bgmOnButton->isVisible() ? h->bgmOnButton : h->bgmOffButton;
        return {sound->getScaleY(), music->getScaleY(), h->homeButton->getScaleY(),
                h->helpButton->getScaleY()};
    }
    // 0 folded, 1 unfolded, 0.5 for anything between.
    std::vector<float> menuSteps() const {
        std::vector<float> steps;
        for (float s : menuScales()) steps.push_back(s <= 0 ? 0 : s >= 1 ? 1 : 0.5f);
        return steps;
    }
};

TEST_F(PlayHudTest, TheGearUnfoldsAndFoldsTheMenuOneButtonEveryTenthOfASecond) {
    continueAt(112);
    EXPECT_EQ(menuSteps(), (std::vector<float>{0, 0, 0, 0}));
    struct Step {
        float after;
        std::vector<float> steps;
        bool gearEnabled;
    };
    // The samples fall in the middle of each tenth: 0.05, 0.15, 0.25, 0.35 and 0.45 seconds. At
    // 0.15 the sound button is done and the music button is moving. The last button ends at about
    // 0.4, so the gear is enabled again only in the fifth sample. Folding runs the other way, with
    // the help button first.
    const Step unfold[] = {{0.05f, {0.5f, 0, 0, 0}, false},
                           {0.1f, {1, 0.5f, 0, 0}, false},
                           {0.1f, {1, 1, 0.5f, 0}, false},
                           {0.1f, {1, 1, 1, 0.5f}, false},
                           {0.1f, {1, 1, 1, 1}, true}};
    const Step fold[] = {{0.05f, {1, 1, 1, 0.5f}, false},
                         {0.1f, {1, 1, 0.5f, 0}, false},
                         {0.1f, {1, 0.5f, 0, 0}, false},
                         {0.1f, {0.5f, 0, 0, 0}, false},
                         {0.1f, {0, 0, 0, 0}, true}};
    // The two arrays become pointers here, which is why the message can compare steps with unfold.
    // Both need five entries, as the inner loop counts to 5. Folding must come second because it
    // starts from the open menu.
    for (const auto* steps : {unfold, fold}) {
        // Sent as separate phases, so the first 0.05 seconds are counted from the release. Extra
        // time before that sample would shift all five away from the middle of their tenths.
        touch(Phase::BEGAN, gearButton.x, gearButton.y);
        frames(1);
        touch(Phase::ENDED, gearButton.x, gearButton.y);
        for (int i = 0; i < 5; ++i) {
            seconds(steps[i].after);
            EXPECT_EQ(menuSteps(), steps[i].steps) << (steps == unfold ? "unfold" : "fold") << " step " << i;
            EXPECT_EQ(hud()->settingsButton->isEnabled(), steps[i].gearEnabled) << i;
        }
    }
    EXPECT_FALSE(hud()->settingsOpen);
}

TEST_F(PlayHudTest, ASecondGearTapDuringTheAnimationDoesNothing) {
    continueAt(112);
    tapAt(gearButton);
    // This tap arrives while the gear is disabled. Were it accepted, the menu would turn round and
    // be folded at the end.
    tapAt(gearButton);
    seconds(0.5f);
    EXPECT_TRUE(hud()->settingsOpen);
    EXPECT_EQ(menuSteps(), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_TRUE(hud()->settingsButton->isEnabled());
}

TEST_F(PlayHudTest, TheSoundSwitchesFlipTheirFlagAndButtonInPlace) {
    continueAt(112);
    openSettings();
    struct Case {
        Vec2 at;
        Flag flag;
        bool off;
        const char* audioCall; // what the music does, or nullptr
    } cases[] = {
        {soundButton, Flag::voiceOnOrOff, true, nullptr},
        {soundButton, Flag::voiceOnOrOff, false, nullptr},
        {musicButton, Flag::musicOnOrOff, true, "pauseMusic"},
        {musicButton, Flag::musicOnOrOff, false, "resumeMusic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgressFlags::key(c.flag)) + (c.off ? " off" : " on"));
        audio().clear();
        tapAt(c.at);
        EXPECT_EQ(ProgressFlags::getBool(c.flag), c.off);
        bool voice = c.flag == Flag::voiceOnOrOff;
        PictureItem* on = voice ? hud()->seOnButton : hud()->bgmOnButton;
        PictureItem* off = voice ? hud()->seOffButton : hud()->bgmOffButton;
        EXPECT_EQ(on->isVisible(), !c.off);
        EXPECT_EQ(off->isVisible(), c.off);
        EXPECT_FLOAT_EQ((c.off ? off : on)->getScaleY(), 1) << "shown unfolded in its place";
        if (c.audioCall) {
            EXPECT_EQ(audio().files(c.audioCall).size(), 1u);
        }
        if (voice && c.off) {
            audio().clear();
            playGameEffectMusic("GameMusic/music_btn_tap.mp3");
            EXPECT_TRUE(effects().empty()) << "the next effect is silent";
        }
    }
}

TEST_F(PlayHudTest, HomeGoesBackToTheTitleAndHidesThePlayIcons) {
    GameHooks::setFirstSceneFactory(&GameHomeScene::createHomeScene);
    continueAt(112);
    openSettings();
    host.clear();
    tapAt(homeButton);
    frames(2);
    GameHooks::setFirstSceneFactory(nullptr);
    Scene* running = Stage::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(running->getChildByName("uilayer"), nullptr);
    for (const char* icon : {"3", "5", "6"}) EXPECT_TRUE(called("hideIcon", {icon})) << icon;
    EXPECT_EQ(audio().files("stopMusic").size(), 1u);
}

TEST_F(PlayHudTest, HelpFoldsTheMenuAndOpensTheHelpPages) {
    continueAt(112);
    openSettings();
    tapAt(helpButton);
    EXPECT_NE(onHud<GameHelpLayer>(), nullptr);
    // The state changes at once, while the buttons still need time to fold. Hence the wait before
    // their scales are read.
    EXPECT_FALSE(hud()->settingsOpen);
    seconds(0.5f);
    EXPECT_EQ(menuSteps(), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(PlayHudTest, AContinuedGameForgetsAnOpenHintPanelAndTheSpecialMarker) {
    // Left set by a game killed with the hint panel or the special view open.
    ProgressFlags::setBool(Flag::keyHintDialogIsDisplay, true);
    ProgressFlags::setInt(Flag::specialFocusViewId, 1);
    continueAt(112);
    EXPECT_FALSE(ProgressFlags::getBool(Flag::keyHintDialogIsDisplay));
    EXPECT_EQ(ProgressFlags::getInt(Flag::specialFocusViewId), 0);
}

TEST_F(PlayHudTest, TheMemoButtonOpensTheNotebook) {
    continueAt(112);
    tapAt(memoButton);
    EXPECT_NE(onHud<GameMemoListViewLayer>(), nullptr);
}

TEST_F(PlayHudTest, ThePromotionButtonActsByTheTagItRotatedTo) {
    continueAt(112);
    auto* room = shownRoom();
    ASSERT_NE(room, nullptr);
    // The host's whole call list is compared, so an extra call fails a case as well as a missing
    // one. For frames 201 and 0 the tap must reach the host with nothing at all.
    struct Case {
        int frame;
        std::vector<hosts::RecordingHostBridge::Call> hostCalls;
    } cases[] = {
        {801, {{"showIcon", {"11", "0", "0", "0", "0"}}}},
        {601, {{"showIcon", {"12", "0", "0", "0", "0"}}}},
        {401, {{"showIcon", {"13", "0", "0", "0", "0"}}}},
        {201, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        // The counter is written straight into the room instead of being waited for. One frame
        // then lets the button follow it, and the host's log is cleared before the tap.
        room->adFrame = c.frame;
        frames(1);
        host.clear();
        tapAt(promotionButton);
        EXPECT_EQ(host.calls(), c.hostCalls) << c.frame;
    }
}

TEST_F(PlayHudTest, ThePromotionButtonSwitchesBetweenPicturesLoadedOnce) {
    continueAt(112);
    auto* room = shownRoom();
    ASSERT_NE(room, nullptr);
    std::map<int, Sprite*> first;
    for (int round = 0; round < 2; ++round) {
        for (int frame : {801, 601, 401, 201, 0}) {
            room->adFrame = frame;
            // Counted around the first round too, so the pictures must exist before they are first
            // shown, not be loaded on first use.
            int64_t live = Ref::liveCount();
            frames(1);
            EXPECT_EQ(Ref::liveCount(), live) << "a switch builds nothing, frame " << frame;
            int tag = hud()->promotionButton->getTag();
            Sprite* picture = hud()->promotionButton->getNormalImage();
            // The first round notes which sprite belongs to each tag and the second expects the
            // same object again. A tag seen only in the second round would find null here and
            // fail.
            if (round == 0)
                first[tag] = picture;
            else
                EXPECT_EQ(picture, first[tag]) << tag;
        }
    }
    // Five different tags for five frame values: no two of them may share a picture entry.
    EXPECT_EQ(first.size(), 5u);
}

} // namespace
} // namespace hudtest
