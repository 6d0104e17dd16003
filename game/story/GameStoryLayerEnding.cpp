// The ending's parts of the story layer: the final picture with its title
// area, the reset of the saved game, the ending music, the final sequence and
// the way back to the title.

#include "game/data/NewGameReset.h"
#include "game/data/Sound.h"
#include "game/story/GameStoryLayer.h"
#include "game/title/GameHomeScene.h"

using namespace engine;

void GameStoryLayer::buildEnding() {
    Size win = Stage::getInstance()->getDesignSize();
    // One window width right of the centre until the final sequence slides it in.
    finalPicture_ = Sprite::create("GameStory/story_bg_20.jpg");
    finalPicture_->setVisible(false);
    finalPicture_->setPosition(win.width * 1.5f, win.height * 0.5f);
    addChild(finalPicture_);

    titleArea_ = PictureItem::create("GameMain/whitePoint.png", "GameMain/whitePoint.png",
                                     [this](Ref* sender) { menuItemCallback(sender); });
    titleArea_->setTag(tagTitleArea);
    titleArea_->setPosition(win.width * 0.5f, win.height * 0.3f);
    titleArea_->setScale(600, 700);
    // Only a place to tap: drawn, it would hide most of the thank-you picture.
    titleArea_->setOpacity(0);
    titleArea_->setVisible(false);
    auto* menu = Menu::create({titleArea_});
    menu->setPosition(0, 0);
    finalPicture_->addChild(menu, 1);
}

void GameStoryLayer::resetDBForNewGame() {
    resetSavedGame(NewGameCaller::afterEnding);
}

void GameStoryLayer::startEndingMusic() {
    stopBgMusic();
    playGameBgMusic("GameMusic/MUSIC_ENDING.mp3");
}

void GameStoryLayer::runFinalSequence() {
    float width = Stage::getInstance()->getDesignSize().width;
    background_->runAction(MoveBy::create(3.0f, Vec2(-width, 0)));
    auto* thankYou = Animation::create();
    thankYou->addFrameFromFile("GameStory/thankyou.jpg");
    thankYou->setDelayPerUnit(1.0f);
    finalPicture_->runAction(Sequence::create({
        MoveBy::create(3.0f, Vec2(-width, 0)),
        FadeIn::create(0.25f),
        Wait::create(0.5f),
        FadeOut::create(0.5f),
        Animate::create(thankYou),
        FadeIn::create(0.5f),
        Call::create([this] { titleArea_->setVisible(true); }),
    }));
}

void GameStoryLayer::backToTitle() {
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    stopBgMusic();
    Stage::getInstance()->replaceScene(GameHomeScene::createHomeScene());
}
