// The story scene: step pictures, the automatic advance through the opening,
// the music fade, line sound cues, continue buttons over videos and chapters
// pushed over play.

#include "StoryFixture.h"
#include "game/app/SceneTags.h"

#include "game/data/WordMap.h"
#include "game/story/GameMainVideoPlayer.h"
#include "game/story/GameStoryScene.h"

using namespace engine;

namespace {

class StorySceneTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        loadWordMap();
    }
    // A story scene run as the only scene.
    GameStoryLayer* runStory() {
        auto* scene = GameStoryScene::createStoryScene();
        Stage::getInstance()->replaceScene(scene);
        frames(1);
        return scene->getStoryLayer();
    }
    // A chapter from the step pushed over a play scene, as a dialogue's "story
    // chapter" end does it; held, as the chapter is popped and freed while the
    // tests still look at it.
    RefPtr<GameStoryScene> pushChapterOver(Scene* play, int step) {
        Stage::getInstance()->replaceScene(play);
        frames(1);
        RefPtr<GameStoryScene> chapter = GameStoryScene::createStoryScene();
        Stage::getInstance()->pushScene(chapter);
        chapter->getStoryLayer()->addDialogue(step);
        frames(1);
        return chapter;
    }
    static std::string picture(GameStoryLayer* story) { return story->getBackground()->getFileName(); }
    // Taps the dialogue on, a frame at a time, until the step is reached.
    static bool tapUntilStep(GameStoryLayer* story, int step, std::vector<int>* visited = nullptr,
                             int maxTaps = 200) {
        for (int i = 0; i < maxTaps && story->getCurrentStep() != step; ++i) {
            tap(320, 600);
            for (int f = 0; f < 10; ++f) {
                frames(1);
                if (visited && (visited->empty() || visited->back() != story->getCurrentStep()))
                    visited->push_back(story->getCurrentStep());
            }
        }
        return story->getCurrentStep() == step;
    }
};

TEST_F(StorySceneTest, EachStepShowsItsPicture) {
    GameStoryLayer* story = runStory();
    struct Case {
        int step;
        const char* picture;
    };
    // The order matters, because one layer runs through the whole list: step 3 shows the picture
    // left by step 1, and step 5 that of step 4. Picture numbers need not match steps, as 436
    // shows picture 435.
    const Case cases[] = {
        {1, "GameStory/story_bg_1.jpg"},
        {3, "GameStory/story_bg_1.jpg"}, // keeps the picture before
        {4, "GameStory/story_bg_4.jpg"},
        {5, "GameStory/story_bg_4.jpg"}, // keeps it as well
        {101, "GameStory/story_bg_100_TEL.jpg"},
        {112, ""}, // no picture for this line
        {304, "GameStory/story_bg_ryo3.jpg"},
        {436, "GameStory/story_bg_435.jpg"},
        {604, ""},
        {13, "GameStory/story_bg_13.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        story->addDialogue(c.step);
        EXPECT_EQ(picture(story), c.picture);
        EXPECT_EQ(story->getCurrentStep(), c.step);
    }
    // Step 13 has just set a picture, so a null texture shows that step 112 drops the old one
    // instead of keeping it as steps 3 and 5 do.
    story->addDialogue(112);
    EXPECT_EQ(story->getBackground()->getTexture(), nullptr);
    EXPECT_EQ(story->getCurrentDialogue()->getTextLabel()->getString(), wordText("story134"));
}

TEST_F(StorySceneTest, TheOpeningRunsByItselfToTheHandOverToPlay) {
    int handOvers = 0;
    // An empty scene stands in for play, so the test only counts hand-overs. The lambda refers to
    // a local counter; TearDown resets the collaborators.
    dialogueCollaborators().createNewGameScene = [&handOvers] {
        ++handOvers;
        return Scene::create();
    };
    // Held here: the hand-over replaces the story scene.
    RefPtr<GameStoryLayer> story = runStory();
    story->addDialogue(1);
    std::vector<int> visited{1};
    ASSERT_TRUE(tapUntilStep(story, 9, &visited));
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(story->getHeroine(), nullptr);
    // Step 2 zooms to 1.7, and the fixture's storyOpeningStep4 handler puts the scale back to 1
    // when it adds step 4.
    EXPECT_EQ(story->getBackground()->getScale(), 1.0f);
    EXPECT_EQ(story->getCurrentDialogue()->getTextLabel()->getString(), wordText("begining19"));
    // Reaching step 9 is not enough: its line has to be tapped away before play takes over.
    EXPECT_EQ(handOvers, 0);
    tap(320, 600);
    frames(1);
    EXPECT_EQ(handOvers, 1);
    // The black cover of steps 4 to 6 has faded away by now.
    seconds(1.6f);
    EXPECT_EQ(story->getBlackCover(), nullptr);
}

TEST_F(StorySceneTest, TheZoomOfStepTwoBlocksTouchesUntilItsLine) {
    GameStoryLayer* story = runStory();
    story->addDialogue(2);
    EXPECT_NE(story->getChildByTag(SceneTags::dialogueShield), nullptr);
    seconds(0.5f);
    EXPECT_GT(story->getBackground()->getScale(), 1.0f);
    // Brings the total to 0.95 s, by which time the zoom has ended at 1.7 and the shield is gone.
    // The height 568 is half of 1136, the middle of the window.
    seconds(0.45f);
    EXPECT_EQ(story->getChildByTag(SceneTags::dialogueShield), nullptr);
    EXPECT_FLOAT_EQ(story->getBackground()->getScale(), 1.7f);
    EXPECT_FLOAT_EQ(story->getBackground()->getPositionY(), 568);
    EXPECT_EQ(story->getCurrentDialogue()->getEndCode(), 1);
    EXPECT_EQ(story->getCurrentDialogue()->getTextLabel()->getString(), wordText("begining03"));
}

TEST_F(StorySceneTest, StepFiveFadesTheMusicOnlyWhileMusicIsOn) {
    for (bool musicOff : {true, false}) {
        SCOPED_TRACE(musicOff);
        ProgressFlags::setBool(Flag::musicOnOrOff, musicOff);
        Audio::getInstance()->setMusicVolume(0.7f);
        GameStoryLayer* story = runStory();
        story->addDialogue(4);
        story->addDialogue(5);
        if (musicOff) {
            EXPECT_EQ(story->getFadeState(), GameStoryLayer::fadeNone);
            seconds(3.2f);
            EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.7f);
            EXPECT_EQ(story->getFadeState(), GameStoryLayer::fadeNone);
        } else {
            EXPECT_EQ(story->getFadeState(), GameStoryLayer::fadeOut);
            seconds(0.75f);
            EXPECT_NEAR(Audio::getInstance()->getMusicVolume(), 0.5f, 0.02f);
            seconds(0.8f);
            // removeMiKa: step 6, and the music comes back over 1.5 s.
            EXPECT_EQ(story->getCurrentStep(), 6);
            EXPECT_EQ(story->getFadeState(), GameStoryLayer::fadeIn);
            EXPECT_LT(Audio::getInstance()->getMusicVolume(), 0.1f);
            seconds(1.6f);
            EXPECT_EQ(story->getFadeState(), GameStoryLayer::fadeNone);
            EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 1.0f);
        }
        EXPECT_EQ(story->getCurrentStep(), 6);
        EXPECT_EQ(story->getHeroine(), nullptr);
    }
}

TEST_F(StorySceneTest, StepsHandTheirLinesCuesAndMemoCodeToTheDialogue) {
    GameStoryLayer* story = runStory();
    // One row holds what the step must hand to its dialogue box: the number of line records, the
    // last record, the sound cues by line index counted from 0, and the end code.
    struct Case {
        int step;
        size_t records;
        const char* lastRecord;
        LineSoundMap cues;
        int endCode;
    };
    const Case cases[] = {
        {101,
         4,
         "story104",
         {{0, "0GameMusic/music_tel_yobidashi.mp3"},
          {2, "0GameMusic/music_tel_yobidashi.mp3"},
          {3, "0GameMusic/SE_TEL_DERU_KOSHU.mp3"}},
         0},
        {401, 9, "500192", {{5, "0GameMusic/music_tel_tsutsu.mp3"}}, 0},
        {435, 16, "500223", {}, 0},
        // Chapter 8 runs on to its video instead of popping its scene.
        {650, 5, "story654", {{1, "0GameMusic/muon.mp3"}}, 0},
        {14, 4, "ENDING_19", {{0, "0GameMusic/muon.mp3"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        story->addDialogue(c.step);
        GameDialogueLayer* box = story->getCurrentDialogue();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getParent(), story);
        EXPECT_EQ(box->getLocalZOrder(), 100);
        EXPECT_FALSE(box->getBlocksScene());
        // Fatal on purpose: the next statement reads the record at c.records - 1, which must
        // exist.
        ASSERT_EQ(box->getLines().size(), c.records);
        std::string last = box->getLines().at(c.records - 1)->getDialogueStr();
        // A record that starts with a digit, such as 500192, is compared as it stands; one such as
        // story104 is a key whose text is looked up first.
        EXPECT_EQ(last, isdigit(c.lastRecord[0]) ? std::string(c.lastRecord) : wordText(c.lastRecord));
        EXPECT_EQ(box->getLineSounds(), c.cues);
        EXPECT_EQ(box->getEndCode(), c.endCode);
    }
    // The first line's cue: every effect stops, then the call plays.
    audio().clear();
    story->addDialogue(101);
    EXPECT_EQ(audio().entries().at(0).op, "stopAllEffects");
    // The cue is stored as 0GameMusic/music_tel_yobidashi.mp3 but played without its first
    // character, so the leading 0 is not part of the file name.
    EXPECT_EQ(effects(), std::vector<std::string>{"GameMusic/music_tel_yobidashi.mp3"});
}

TEST_F(StorySceneTest, ContinueButtonActsOnceAndLeavesTheVideo) {
    GameStoryLayer* story = runStory();
    story->addDialogue(252);
    MenuItem* button = story->getContinueButton();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getTag(), 23);
    // Held so that its parent can still be checked after the story layer has let go of the video.
    RefPtr<GameMainVideoPlayer> video = story->getVideoPlayer();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->getParent(), story);
    audio().clear();
    host.clear();

    Vec2 at = world(button);
    EXPECT_NEAR(at.x, 320, 0.01);
    // The button's centre is at 11.5 % of the height, 130.64 here.
    EXPECT_NEAR(at.y, 1136 * 0.115, 0.01);
    tap(at.x, at.y);
    frames(1);
    EXPECT_EQ(story->getCurrentStep(), 300);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(story->getVideoPlayer(), nullptr);
    EXPECT_EQ(video->getParent(), nullptr);
    EXPECT_EQ(host.callsNamed("showIcon").at(0).args.at(0), "31");
    EXPECT_TRUE(story->isButtonFlagSet());

    GameDialogueLayer* box = story->getCurrentDialogue();
    // The button is hidden by now, so the callback is called directly to reach the guard. A second
    // run would build a new box and play the tap sound again; the same box and a count of 1 show
    // that neither happened.
    story->menuItemCallback(button);
    EXPECT_EQ(story->getCurrentDialogue(), box);
    EXPECT_EQ(story->getCurrentStep(), 300);
    EXPECT_EQ(effectCount("GameMusic/music_btn_tap.mp3"), 1);
}

TEST_F(StorySceneTest, AChapterPushedOverPlayPopsBackToIt) {
    auto* play = Scene::create();
    RefPtr<GameStoryScene> chapter = pushChapterOver(play, 111);
    ASSERT_EQ(running(), chapter.get());
    std::vector<int> visited{111};
    tapUntilStep(chapter->getStoryLayer(), 115, &visited, 20);
    frames(1);
    EXPECT_EQ(visited, (std::vector<int>{111, 112, 113, 114, 115}));
    EXPECT_EQ(running(), play);
    EXPECT_EQ(Stage::getInstance()->getSceneStackSize(), 1u);
}

TEST_F(StorySceneTest, ChapterEightShowsItsVideoThenRunsChapterNineAndThePopStopsIt) {
    auto* play = Scene::create();
    RefPtr<GameStoryScene> chapter = pushChapterOver(play, 650);
    GameStoryLayer* story = chapter->getStoryLayer();
    ASSERT_TRUE(tapUntilStep(story, 651, nullptr, 20));
    frames(5);
    ASSERT_EQ(running(), chapter.get());
    RefPtr<GameMainVideoPlayer> video = story->getVideoPlayer();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->getVideo()->getFileName(), "GameMain/GameVideoPlay/5.mp4");
    MenuItem* button = story->getContinueButton();
    EXPECT_EQ(button->getTag(), 27);
    tapOn(button);
    EXPECT_EQ(story->getCurrentStep(), 700);

    // A chapter popped while its video plays leaves nothing playing.
    story->addDialogue(651);
    RefPtr<GameMainVideoPlayer> second = story->getVideoPlayer();
    second->getVideo()->play();
    Stage::getInstance()->popScene();
    frames(2);
    EXPECT_EQ(running(), play);
    EXPECT_FALSE(second->getVideo()->isPlaying());
}

TEST_F(StorySceneTest, EveryStepHidesThePlayIcons) {
    GameStoryLayer* story = runStory();
    // Drops the calls made while the scene started. The exact list then checks the order too, and
    // that no other icon is hidden.
    host.clear();
    story->addDialogue(7);
    std::vector<std::string> hidden;
    for (const auto& call : host.callsNamed("hideIcon")) hidden.push_back(call.args.at(0));
    EXPECT_EQ(hidden, (std::vector<std::string>{"3", "5", "6"}));
}

} // namespace
