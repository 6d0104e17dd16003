#include "game/story/GameStoryLayer.h"
#include "game/story/StoryChapter.h"

#include "game/app/NativeInterface.h"
#include "game/app/SceneTags.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/InsulatingLayer.h"
#include "game/story/GameMainVideoPlayer.h"
#include "game/story/StoryStep.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kShieldKind = 3;
constexpr int kShieldZOrder = 8;
constexpr float kHeroineFade = 1.5f;
// The end marker: a dark band with a line of text over the continue button's
// place, shown once the clip has played to its end.
constexpr float kEndMarkerWidth = 360;
constexpr float kEndMarkerHeight = 72;
constexpr float kEndMarkerTextSize = 32;
const Rgba kEndMarkerBand(0, 0, 0, 190);

// The step that each continue button leads to.
struct ContinueTarget {
    int tag;
    int step;
};
const ContinueTarget kContinueTargets[] = {{23, 300}, {24, 400}, {25, 500}, {26, 600}, {27, 700}};

bool musicOn() {
    // The flag reads the other way round: true means the music is off.
    return !ProgressFlags::getBool(Flag::musicOnOrOff);
}

Size designSize() {
    return Stage::getInstance()->getDesignSize();
}

} // namespace

GameStoryLayer* GameStoryLayer::create() {
    return createPooled<GameStoryLayer>();
}

bool GameStoryLayer::init() {
    if (!Layer::init()) return false;
    stopEffectMusic();
    playGameBgMusic("GameMusic/music_storyOP.mp3");
    buttonFlag_ = false;
    fadeState_ = fadeNone;
    musicLevel_ = fullMusicLevel;

    Size win = designSize();
    background_ = Sprite::create();
    background_->setPosition(win.width / 2, win.height / 2);
    addChild(background_, 0);

    buildEnding();

    continueButton_ = PictureItem::create("GameMain/whitePoint.png", "GameMain/whitePoint.png",
                                          [this](Ref* sender) { menuItemCallback(sender); });
    continueButton_->setScale(300, 80);
    continueButton_->setPosition(win.width * 0.5f, win.height * 0.115f);
    continueButton_->setVisible(false);
    auto* menu = Menu::create({continueButton_});
    menu->setPosition(0, 0);
    background_->addChild(menu, 1);
    return true;
}

ColorLayer* GameStoryLayer::createEndMarker() {
    Size win = designSize();
    auto* band = ColorLayer::create(kEndMarkerBand, kEndMarkerWidth, kEndMarkerHeight);
    band->setPosition(win.width * 0.5f - kEndMarkerWidth / 2, win.height * 0.115f - kEndMarkerHeight / 2);
    auto* text = Label::create(wordText("videoTapToGoOn"), "Arial", kEndMarkerTextSize,
                               Size(kEndMarkerWidth, kEndMarkerHeight), TextHAlignment::CENTER,
                               TextVAlignment::CENTER);
    text->setAnchorPoint(Vec2(0, 0));
    band->addChild(text);
    band->setVisible(false);
    return band;
}

void GameStoryLayer::onEnter() {
    Layer::onEnter();
    startUpdates();
    // Once a clip has ended, a tap anywhere goes on, as the continue button does.
    endTapListener_.add(this, {.began = [this](Touch*, Event*) { return videoEnded_ && !buttonFlag_; },
                               .ended = [this](Touch*, Event*) { goOnAfterVideo(); },
                               .swallow = true});
}

void GameStoryLayer::onExit() {
    endTapListener_.remove();
    stopUpdates();
    currentDialogue_.reset();
    // A popped chapter takes its video with it: nothing of it plays on.
    if (videoPlayer_ && videoPlayer_->getVideo()) videoPlayer_->getVideo()->stop();
    Layer::onExit();
}

void GameStoryLayer::addDialogue(int step) {
    NativeInterface::hideIcon(3);
    NativeInterface::hideIcon(5);
    NativeInterface::hideIcon(6);
    setStepPicture(step);
    // Recorded before the action runs, because update looks up this step's row to decide on
    // advancing. A number without a row still becomes the current step but starts nothing.
    currentStep_ = step;
    if (const StoryStep* row = StoryStep::find(step)) runStep(*row);
}

void GameStoryLayer::setStepPicture(int step) {
    if (step >= 101) {
        background_->setTexture(StoryStep::picture(step));
        return;
    }
    // Steps 3 and 5 go on over the picture of the step before.
    if (step == 3 || step == 5) return;
    background_->setTexture("GameStory/story_bg_" + std::to_string(step) + ".jpg");
}

void GameStoryLayer::runStep(const StoryStep& row) {
    switch (row.action) {
    case StoryAction::none:
        startLines(row);
        break;
    case StoryAction::hopPicture:
        hopPicture();
        break;
    case StoryAction::showHeroine:
        showHeroine();
        startLines(row);
        break;
    case StoryAction::fadeOutHeroine:
        fadeOutHeroine();
        break;
    case StoryAction::liftBlackCover:
        liftBlackCover();
        startLines(row);
        break;
    case StoryAction::endingReset:
        resetDBForNewGame();
        finalPicture_->setVisible(true);
        startLines(row);
        break;
    case StoryAction::endingMusic:
        startEndingMusic();
        startLines(row);
        break;
    case StoryAction::ringSound:
        playGameEffectMusic("GameMusic/ENDING_YUBIWA.mp3");
        startLines(row);
        break;
    case StoryAction::finalSequence:
        runFinalSequence();
        break;
    case StoryAction::playVideo:
        playVideo(row);
        break;
    case StoryAction::popScene:
        StoryChapter::returnToPlay();
        break;
    }
}

void GameStoryLayer::startLines(const StoryStep& row) {
    auto* box = GameDialogueLayer::create();
    if (!box) return;
    // Replaces the finished box before the next update, which could otherwise advance again on the
    // strength of the old one.
    currentDialogue_ = box;
    std::vector<std::string> texts;
    for (const char* key : row.lines) texts.push_back(wordText(key));
    // A numeric last record is never shown: it becomes the end code.
    if (row.lastRecord) texts.push_back(std::to_string(row.lastRecord));
    DialogueLines lines = dialogueLinesFromTexts(texts);
    if (row.cues.empty()) {
        box->makeDialogue(lines, false, row.endCode);
    } else {
        LineSoundMap sounds;
        for (const StoryCue& cue : row.cues) sounds[cue.line] = std::string("0") + cue.sound;
        box->makeDlgFXM(lines, false, row.endCode, sounds);
    }
    addChild(box, GameDialogueLayer::boxZOrder);
}

void GameStoryLayer::update(float dt) {
    // A finished box stays current through steps that open none, so such a step must not be marked
    // autoNext: it would be left on the next frame.
    if (currentDialogue_ && currentDialogue_->isFinished()) {
        const StoryStep* row = StoryStep::find(currentStep_);
        if (row && row->autoNext) {
            currentStep_ = currentStep_ + 1;
            addDialogue(currentStep_);
        }
    }
    // The level is counted in seconds, so a full fade lasts 1.5 s. After 0.6 s of a fade-out it is
    // 0.9, which bgMusicVolume turns into a volume of 0.6.
    if (fadeState_ == fadeIn) {
        if (musicLevel_ >= fullMusicLevel) {
            fadeState_ = fadeNone;
            musicLevel_ = fullMusicLevel;
        } else {
            musicLevel_ = std::min(fullMusicLevel, musicLevel_ + dt);
        }
        bgMusicVolume();
    } else if (fadeState_ == fadeOut) {
        if (musicLevel_ > 0) {
            musicLevel_ = std::max(0.0f, musicLevel_ - dt);
        } else {
            musicLevel_ = 0;
            fadeState_ = fadeNone;
        }
        bgMusicVolume();
    }
}

void GameStoryLayer::bgMusicVolume() {
    if (musicOn()) Audio::getInstance()->setMusicVolume(musicLevel_ / fullMusicLevel);
}

void GameStoryLayer::hopPicture() {
    addChild(InsulatingLayer::createInsulatingLayer(kShieldKind), kShieldZOrder, SceneTags::dialogueShield);
    auto* hop = Sequence::create({MoveBy::create(0.25f, Vec2(0, 20)), MoveBy::create(0.05f, Vec2(0, -20))});
    background_->runAction(
        Sequence::create({Together::create({ScaleTo::create(0.9f, 1.7f), Repeat::create(hop, 2)}),
                          Call::create([this] { callForAWord(); })}));
}

void GameStoryLayer::callForAWord() {
    // Only the lines are started here; going through addDialogue would begin the zoom again.
    if (const StoryStep* row = StoryStep::find(2)) startLines(*row);
    removeChildByTag(SceneTags::dialogueShield);
}

void GameStoryLayer::showHeroine() {
    Size win = designSize();
    heroine_ = Sprite::create("GameStory/mika.png");
    heroine_->setAnchorPoint(Vec2(0.5f, 0));
    heroine_->setPosition(win.width * 0.5f, 0);
    addChild(heroine_, 1);
    blackCover_ = Sprite::create("GameMain/GameViewPoint/story_black_bg.jpg");
    blackCover_->setPosition(win.width / 2, win.height / 2);
    blackCover_->setOpacity(0);
    addChild(blackCover_, 2);
}

void GameStoryLayer::fadeOutHeroine() {
    addChild(InsulatingLayer::createInsulatingLayer(kShieldKind), kShieldZOrder, SceneTags::dialogueShield);
    if (heroine_) heroine_->runAction(FadeOut::create(kHeroineFade));
    if (blackCover_)
        blackCover_->runAction(
            Sequence::create({FadeIn::create(kHeroineFade), Call::create([this] { removeMiKa(); })}));
    if (musicOn()) {
        musicLevel_ = fullMusicLevel;
        fadeState_ = fadeOut;
    }
}

void GameStoryLayer::removeMiKa() {
    removeChildByTag(SceneTags::dialogueShield);
    if (heroine_) heroine_->removeFromParent();
    heroine_ = nullptr;
    addDialogue(6);
    if (musicOn()) {
        // The fade-out may be a frame short of its end, so the level is forced to 0 and the rise
        // starts from silence.
        musicLevel_ = 0;
        fadeState_ = fadeIn;
    }
}

void GameStoryLayer::liftBlackCover() {
    if (!blackCover_) return;
    blackCover_->runAction(Sequence::create({FadeOut::create(kHeroineFade), Call::create([this] {
                                                 blackCover_->removeFromParent();
                                                 blackCover_ = nullptr;
                                             })}));
}

void GameStoryLayer::playVideo(const StoryStep& row) {
    continueButton_->setTag(row.buttonTag);
    continueButton_->setVisible(true);
    videoEnded_ = false;
    videoPlayer_ = GameMainVideoPlayer::createGameMainVideoPlayer(row.video, 176, 144);
    if (!videoPlayer_) return;
    addChild(videoPlayer_);
    endMarker_ = createEndMarker();
    addChild(endMarker_, kShieldZOrder);
    if (auto* video = videoPlayer_->getVideo())
        video->addEventListener([this](Ref*, ui::VideoPlayer::EventType type) {
            if (type == ui::VideoPlayer::EventType::COMPLETED) showVideoEnd();
        });
    else
        showVideoEnd();
}

void GameStoryLayer::showVideoEnd() {
    videoEnded_ = true;
    if (endMarker_) endMarker_->setVisible(true);
}

void GameStoryLayer::goOnAfterVideo() {
    if (!videoEnded_ || buttonFlag_) return;
    buttonFlag_ = true;
    continueAfterVideo(continueButton_->getTag());
}

void GameStoryLayer::menuItemCallback(Ref* sender) {
    int tag = static_cast<Node*>(sender)->getTag();
    // Set by the first accepted tap and cleared only in init, so a quick second tap cannot start
    // the next step twice.
    if (buttonFlag_) return;
    if (tag == tagTitleArea) {
        buttonFlag_ = true;
        backToTitle();
    } else if (tag >= tagFirstContinue && tag <= tagLastContinue) {
        buttonFlag_ = true;
        continueAfterVideo(tag);
    }
}

void GameStoryLayer::continueAfterVideo(int tag) {
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    continueButton_->setVisible(false);
    videoEnded_ = false;
    if (endMarker_) removeChild(endMarker_);
    endMarker_ = nullptr;
    if (videoPlayer_) removeChild(videoPlayer_);
    videoPlayer_.reset();
    NativeInterface::showIcon(31, 0, 0, 0, 0);
    for (const ContinueTarget& target : kContinueTargets)
        if (target.tag == tag) addDialogue(target.step);
}
