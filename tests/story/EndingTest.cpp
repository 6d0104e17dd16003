// The ending: the saved game is cleared at its first step, its music and
// sounds, the final sequence, and the title area that leads back to a new
// title scene only once the thank-you picture is up.

#include "StoryFixture.h"

#include "game/data/WordMap.h"
#include "game/story/GameStoryScene.h"
#include "game/title/GameHomeScene.h"
#include "game/title/GameHomeStartAlertLayer.h"
#include "game/title/GameHomeUILayer.h"

using namespace engine;

namespace {

class EndingTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        loadWordMap();
        ProgressFlags::setBool(Flag::gameDataIsSave, true);
        ProgressFlags::setBool(Flag::isAnotherLanguage, true);
        ProgressFlags::setInt(Flag::keyHintScopeStatus, 3);
        auto* scene = GameStoryScene::createStoryScene();
        Stage::getInstance()->replaceScene(scene);
        frames(1);
        story = scene->getStoryLayer();
        story->addDialogue(10);
    }
    // Taps through the ending's lines up to the final sequence.
    void tapToFinalSequence() {
        for (int i = 0; i < 100 && story->getCurrentStep() != 19; ++i) {
            tap(320, 600);
            frames(2);
        }
        ASSERT_EQ(story->getCurrentStep(), 19);
    }
    Vec2 titleAreaInWindow() const { return world(story->getTitleArea()); }

    GameStoryLayer* story = nullptr;
};

TEST_F(EndingTest, StepTenClearsTheSavedGameForGood) {
    EXPECT_FALSE(ProgressFlags::getBool(Flag::gameDataIsSave));
    EXPECT_EQ(ProgressFlags::getInt(Flag::currentRoomId), 12);
    // Language and hint states stay.
    EXPECT_TRUE(ProgressFlags::getBool(Flag::isAnotherLanguage));
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintScopeStatus), 3);
    EXPECT_TRUE(story->getFinalPicture()->isVisible());
    EXPECT_FLOAT_EQ(world(story->getFinalPicture()).x, 960);
    EXPECT_EQ(story->getCurrentDialogue()->getTextLabel()->getString(), wordText("ENDING_01"));

    // The application is killed here and started again.
    SettingsStore::destroyInstance();
    EXPECT_FALSE(ProgressFlags::getBool(Flag::gameDataIsSave));
    Stage::getInstance()->replaceScene(GameHomeScene::createHomeScene());
    frames(1);
    tap(320, 900);
    frames(1);
    auto* ui = running()->getChildByName("uilayer");
    ASSERT_NE(ui, nullptr);
    for (Node* child : ui->getChildren()) EXPECT_EQ(dynamic_cast<GameHomeStartAlertLayer*>(child), nullptr);
}

TEST_F(EndingTest, TheEndingPlaysItsMusicAndRingToTheFinalSequence) {
    tapToFinalSequence();
    std::vector<std::string> music = audio().files("playMusic");
    ASSERT_FALSE(music.empty());
    // Earlier steps may have started other music, so only the last track played is compared.
    EXPECT_EQ(music.back(), "GameMusic/MUSIC_ENDING.mp3");
    EXPECT_EQ(effectCount("GameMusic/ENDING_YUBIWA.mp3"), 1);
    EXPECT_EQ(effectCount("GameMusic/muon.mp3"), 1);
    EXPECT_EQ(story->getBackground()->getFileName(), "GameStory/story_bg_19.jpg");
}

TEST_F(EndingTest, TheTitleAreaAnswersOnlyAfterTheThankYouPicture) {
    tapToFinalSequence();
    Scene* ending = running();
    // Slide (3 s), flash (1.25 s), thank-you picture (1 s), fade in (0.5 s).
    seconds(3.0f);
    Vec2 area = titleAreaInWindow();
    EXPECT_NEAR(area.x, 320, 0.01);
    EXPECT_FLOAT_EQ(world(story->getFinalPicture()).x, 320);
    EXPECT_FLOAT_EQ(world(story->getBackground()).x, -320);
    for (float wait : {1.0f, 1.0f, 0.5f}) {
        tap(area.x, area.y);
        frames(1);
        EXPECT_EQ(running(), ending);
        seconds(wait);
    }
    EXPECT_EQ(story->getFinalPicture()->getTexture(),
              Textures::getInstance()->find("GameStory/thankyou.jpg"));
    EXPECT_FALSE(story->getTitleArea()->isVisible());
    seconds(0.35f);
    ASSERT_TRUE(story->getTitleArea()->isVisible());
    EXPECT_EQ(story->getFinalPicture()->getOpacity(), 255);

    audio().clear();
    tap(area.x, area.y);
    tap(area.x, area.y);
    frames(1);
    EXPECT_NE(dynamic_cast<GameHomeScene*>(running()), nullptr);
    EXPECT_EQ(effectCount("GameMusic/music_btn_tap.mp3"), 1);
    EXPECT_EQ(audio().entries().at(1).op, "stopMusic");
}

} // namespace
