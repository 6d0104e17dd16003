// The title scene: the start gesture with and without a saved game, the
// 30-second language hold, the start panel and the confirmation, the side
// buttons and the hand-over to the story scene.

#include "StoryFixture.h"

#include "game/data/WordMap.h"
#include "game/explore/GameMainScene.h"
#include "game/panels/SiteAddress.h"
#include "game/story/GameStoryScene.h"
#include "game/title/GameHomeAlertLayer.h"
#include "game/title/GameHomeScene.h"
#include "game/title/GameHomeStartAlertLayer.h"
#include "game/title/GameHomeUILayer.h"

using namespace engine;
using storytest::Phase;

namespace {

class TitleSceneTest : public storytest::StoryTest {
protected:
    void showTitle() {
        Stage::getInstance()->replaceScene(GameHomeScene::createHomeScene());
        frames(1);
        ui = running()->getChildByName<GameHomeUILayer*>("uilayer");
        ASSERT_NE(ui, nullptr);
        audio().clear();
        host.clear();
    }
    // Which table Word_Map holds, told by the first line of the opening.
    static std::string loadedLanguage() {
        std::string line = Word_Map.count("begining01") ? Word_Map.at("begining01").asString() : "";
        auto table = [](const char* file) {
            return Files::getInstance()->readDict(file).at("begining01").asString();
        };
        if (line.empty()) return "none";
        if (line == table("wordPlist.plist")) return "standard";
        if (line == table("wordPlistAnother.plist")) return "other";
        return "unknown";
    }
    GameHomeStartAlertLayer* startPanel() const {
        for (Node* child : ui->getChildren())
            if (auto* panel = dynamic_cast<GameHomeStartAlertLayer*>(child)) return panel;
        return nullptr;
    }
    template <class T> static T* findIn(Node* parent) {
        for (Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // The window position of a start-panel button.
    Vec2 panelButton(int tag) {
        auto* panel = startPanel();
        for (Node* picture : panel->getChildren())
            for (Node* menu : picture->getChildren())
                if (Node* item = menu->getChildByTag(tag)) return world(item);
        ADD_FAILURE() << "no button " << tag;
        return {};
    }

    GameHomeUILayer* ui = nullptr;
};

TEST_F(TitleSceneTest, ShortTapWithoutSavedGameStartsInTheStandardLanguage) {
    ProgressFlags::setBool(Flag::gameDataIsSave, false);
    ProgressFlags::setBool(Flag::isAnotherLanguage, true); // chosen in an earlier game
    showTitle();
    tapAway();
    EXPECT_FALSE(ProgressFlags::getBool(Flag::isAnotherLanguage));
    EXPECT_EQ(loadedLanguage(), "standard");
    EXPECT_EQ(startPanel(), nullptr);

    seconds(1.0f);
    auto* story = dynamic_cast<GameStoryScene*>(arriving());
    ASSERT_NE(story, nullptr);
    auto* fade = dynamic_cast<Transition*>(Stage::getInstance()->getNextOrRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getStyle(), Transition::Style::crossFade);
    EXPECT_EQ(story->getStoryLayer()->getCurrentStep(), 1);
    EXPECT_TRUE(ProgressFlags::getBool(Flag::gameDataIsSave));
    EXPECT_EQ(ProgressFlags::getInt(Flag::currentRoomId), 12);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintNoScopeStatus), 2);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintDjStatus), 1);

    seconds(1.1f);
    EXPECT_EQ(running(), story);
    // The opening goes on by itself once its first lines are read.
    for (int i = 0; i < 2; ++i) {
        tap(320, 600);
        frames(2);
    }
    EXPECT_EQ(story->getStoryLayer()->getCurrentStep(), 3);
}

TEST_F(TitleSceneTest, ATouchStartsInTheDeviceLanguageAndTheHoldInTheOther) {
    ProgressFlags::setBool(Flag::gameDataIsSave, false);
    const struct {
        const char* device;
        bool englishAfterTap;
    } cases[] = {{"en-GB", true}, {"ja-JP", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        host.setDeviceLanguage(c.device);
        ProgressFlags::setBool(Flag::isAnotherLanguage, !c.englishAfterTap); // an earlier game's
        showTitle();
        touch(Phase::BEGAN, 320, 900);
        EXPECT_EQ(ProgressFlags::getBool(Flag::isAnotherLanguage), c.englishAfterTap);
        seconds(30.1f);
        EXPECT_EQ(ProgressFlags::getBool(Flag::isAnotherLanguage), !c.englishAfterTap);
        touch(Phase::ENDED, 320, 900);
        frames(1);
    }
    host.setDeviceLanguage("ja");
}

TEST_F(TitleSceneTest, TheTitlesPicturesAreInTheLanguageItsNextGameStartsIn) {
    const struct {
        const char* device;
        bool saved, savedInEnglish;
        const char* suffix;
    } cases[] = {{"en-GB", false, false, "_en"},
                 {"ja-JP", false, true, ""},
                 {"en-GB", true, false, ""},
                 {"ja-JP", true, true, "_en"}};
    for (const auto& c : cases) {
        host.setDeviceLanguage(c.device);
        ProgressFlags::setBool(Flag::gameDataIsSave, c.saved);
        ProgressFlags::setBool(Flag::isAnotherLanguage, c.savedInEnglish);
        showTitle();
        EXPECT_EQ(Textures::getInstance()->getTwinSuffix(), c.suffix) << c.device << " " << c.saved;
    }
    host.setDeviceLanguage("ja");
}

TEST_F(TitleSceneTest, WithAnEnglishDeviceTheNewGameButtonStillAsksFirst) {
    host.setDeviceLanguage("en-US");
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    showTitle();
    tapAway();
    ASSERT_NE(startPanel(), nullptr);
    Vec2 newGame = panelButton(GameHomeStartAlertLayer::tagNewGame);
    tap(newGame.x, newGame.y);
    frames(1);
    EXPECT_TRUE(ProgressFlags::getBool(Flag::isAnotherLanguage));
    EXPECT_NE(findIn<GameHomeAlertLayer>(running()), nullptr);
    host.setDeviceLanguage("ja");
}

TEST_F(TitleSceneTest, HoldingThirtySecondsSwitchesLanguageWithoutLifting) {
    ProgressFlags::setBool(Flag::gameDataIsSave, false);
    showTitle();
    // No ENDED follows, so the switch has to come from the elapsed time alone.
    touch(Phase::BEGAN, 320, 900);
    seconds(29.9f);
    EXPECT_FALSE(logged("touch more than 30s"));
    EXPECT_EQ(loadedLanguage(), "none");
    // At 60 frames a second, seven frames add about 0.117 s and take the hold from 29.9 s to just
    // past 30 s. Before that neither language is loaded, as the gesture is still undecided.
    frames(7);
    EXPECT_TRUE(logged("touch more than 30s"));
    EXPECT_TRUE(ProgressFlags::getBool(Flag::isAnotherLanguage));
    EXPECT_EQ(loadedLanguage(), "other");
    seconds(1.0f);
    auto* story = dynamic_cast<GameStoryScene*>(arriving());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getStoryLayer()->getCurrentStep(), 1);
}

TEST_F(TitleSceneTest, WithSavedGameTheTitleTouchNeverChangesTheLanguage) {
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    // Both values are tried, since with only one a touch that always set the flag to that value
    // would pass unnoticed.
    for (bool other : {false, true}) {
        SCOPED_TRACE(other);
        ProgressFlags::setBool(Flag::isAnotherLanguage, other);
        showTitle();
        touch(Phase::BEGAN, 320, 900);
        // One second past the limit that switches the language when there is no saved game.
        seconds(31);
        touch(Phase::ENDED, 320, 900);
        frames(1);
        EXPECT_EQ(ProgressFlags::getBool(Flag::isAnotherLanguage), other);
        // logLines is not cleared between the passes, so the second check covers both.
        EXPECT_FALSE(logged("touch more than 30s"));
        EXPECT_NE(startPanel(), nullptr);
        EXPECT_EQ(running()->getChildByName("uilayer"), ui);
    }
}

TEST_F(TitleSceneTest, HoldingTheNewGameButtonSwitchesLanguageAndAsksOnce) {
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    showTitle();
    tapAway();
    ASSERT_NE(startPanel(), nullptr);
    // The position is read before the touch, so press and release land on the same point.
    Vec2 newGame = panelButton(GameHomeStartAlertLayer::tagNewGame);
    touch(Phase::BEGAN, newGame.x, newGame.y);
    EXPECT_FALSE(ProgressFlags::getBool(Flag::isAnotherLanguage));
    seconds(30.1f);
    EXPECT_TRUE(logged("StartItemSprite on touch"));
    EXPECT_TRUE(ProgressFlags::getBool(Flag::isAnotherLanguage));
    // After a hold the confirmation is a child of the start panel; after a short tap it is a child
    // of the scene, and the panel is gone.
    ASSERT_NE(findIn<GameHomeAlertLayer>(startPanel()), nullptr);

    touch(Phase::ENDED, newGame.x, newGame.y);
    frames(1);
    // The release on the button only plays its sound.
    EXPECT_EQ(effectCount("GameMusic/music_btn_tap.mp3"), 1);
    ASSERT_NE(startPanel(), nullptr);
    // The release after the long hold must not count as a short tap as well, which would close the
    // panel and put a second confirmation on the scene.
    EXPECT_EQ(findIn<GameHomeAlertLayer>(running()), nullptr);
}

TEST_F(TitleSceneTest, ShortTapOnNewGameAsksOnTheSceneAndConfirmStartsTheStory) {
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    ProgressFlags::setBool(Flag::isAnotherLanguage, true);
    showTitle();
    tapAway();
    Vec2 newGame = panelButton(GameHomeStartAlertLayer::tagNewGame);
    tap(newGame.x, newGame.y);
    frames(1);
    EXPECT_FALSE(ProgressFlags::getBool(Flag::isAnotherLanguage));
    EXPECT_EQ(startPanel(), nullptr);
    auto* confirm = findIn<GameHomeAlertLayer>(running());
    ASSERT_NE(confirm, nullptr);

    Size win = Stage::getInstance()->getDesignSize();
    tap(win.width * 0.31f, win.height * 0.38f);
    tap(win.width * 0.31f, win.height * 0.38f);
    frames(1);
    EXPECT_EQ(host.callsNamed("startGAEvent"),
              (std::vector<hosts::RecordingHostBridge::Call>{
                  {"startGAEvent", {"ゲーム進捗", "オープニング表示", "○回目クリア"}}}));
    EXPECT_EQ(loadedLanguage(), "standard");
    seconds(1.0f);
    EXPECT_NE(dynamic_cast<GameStoryScene*>(arriving()), nullptr);
}

TEST_F(TitleSceneTest, ConfirmationCancelClosesOnlyItself) {
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    showTitle();
    tapAway();
    Vec2 newGame = panelButton(GameHomeStartAlertLayer::tagNewGame);
    tap(newGame.x, newGame.y);
    frames(1);
    Size win = Stage::getInstance()->getDesignSize();
    tap(win.width * 0.69f, win.height * 0.38f);
    frames(2);
    EXPECT_EQ(findIn<GameHomeAlertLayer>(running()), nullptr);
    EXPECT_EQ(running()->getChildByName("uilayer"), ui);
    EXPECT_TRUE(ProgressFlags::getBool(Flag::gameDataIsSave));
}

TEST_F(TitleSceneTest, ResumeTappedTwiceReplacesTheSceneOnce) {
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    ProgressFlags::setBool(Flag::isAnotherLanguage, true);
    ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, 12);
    showTitle();
    tapAway();
    Vec2 resume = panelButton(GameHomeStartAlertLayer::tagResume);
    tap(resume.x, resume.y);
    Scene* first = Stage::getInstance()->getNextOrRunningScene();
    tap(resume.x, resume.y);
    EXPECT_EQ(Stage::getInstance()->getNextOrRunningScene(), first);
    frames(1);
    EXPECT_NE(dynamic_cast<GameMainScene*>(running()), nullptr);
    EXPECT_EQ(effectCount("GameMusic/music_btn_tap.mp3"), 1);
    EXPECT_EQ(audio().musicFile(), "GameMusic/music_storyOP.mp3");
    // The saved game continues in the language chosen before.
    EXPECT_EQ(loadedLanguage(), "other");
}

TEST_F(TitleSceneTest, CancelClosesTheStartPanel) {
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    showTitle();
    tapAway();
    Vec2 cancel = panelButton(GameHomeStartAlertLayer::tagCancel);
    tap(cancel.x, cancel.y);
    frames(1);
    EXPECT_EQ(startPanel(), nullptr);
    EXPECT_EQ(effectCount("GameMusic/music_btn_tap.mp3"), 1);
}

TEST_F(TitleSceneTest, SideButtonsReachTheBrowserAndTheHost) {
    ProgressFlags::setBool(Flag::gameDataIsSave, false);
    SettingsStore::getInstance()->setString(SiteAddresses::key(SiteAddress::officialSite),
                                            "https://tower.test/mobile");
    showTitle();
    Size win = Stage::getInstance()->getDesignSize();
    using HostCall = hosts::RecordingHostBridge::Call;
    struct Case {
        Vec2 at;
        std::vector<HostCall> hostCalls;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {{0.72f, 0.17f}, {}, {"https://tower.test/mobile"}},
        {{0.72f, 0.27f}, {{"openWebView", {""}}}, {}},
        {{0.28f, 0.27f}, {{"showIcon", {"21", "0", "0", "0", "0"}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x + c.at.y);
        host.clear();
        urls.opened.clear();
        tap(win.width * c.at.x, win.height * c.at.y);
        frames(1);
        EXPECT_EQ(host.calls(), c.hostCalls);
        EXPECT_EQ(urls.opened, c.opened);
    }
    EXPECT_EQ(effectCount("GameMusic/music_btn_tap.mp3"), 3);
    // A button tap is no start gesture.
    seconds(1.2f);
    EXPECT_EQ(running()->getChildByName("uilayer"), ui);
    EXPECT_FALSE(ProgressFlags::getBool(Flag::gameDataIsSave));
}

TEST_F(TitleSceneTest, TitleShowsItsIconsAndMusicWhileOnScreen) {
    showTitle();
    EXPECT_EQ(audio().musicFile(), "GameMusic/music_home.mp3");
    Stage::getInstance()->replaceScene(Scene::create());
    frames(1);
    std::vector<std::string> calls;
    for (const auto& call : host.calls()) calls.push_back(call.name + " " + call.args.at(0));
    EXPECT_EQ(calls, (std::vector<std::string>{"hideIcon 1", "hideIcon 2"}));
    EXPECT_EQ(GameHomeScene::getGameHomeScene(), nullptr);
}

} // namespace
