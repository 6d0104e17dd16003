#include "game/title/GameHomeStartAlertLayer.h"

#include "engine/Engine.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/explore/GameMainScene.h"
#include "game/panels/ModalBackdrop.h"
#include "game/panels/PictureButtons.h"
#include "game/story/StoryChapter.h"
#include "game/title/GameHomeAlertLayer.h"
#include "game/title/GameHomeScene.h"
#include "game/title/StartItemSprite.h"
#include "game/title/TitleLanguage.h"

namespace {

// Placed in fractions of the panel picture, below the new-game button.
const PictureButton kButtons[] = {
    {GameHomeStartAlertLayer::tagResume,
     "GameHome/home_Resume.png",
     "GameHome/home_Resume_o.png",
     {0.5f, 0.5f}},
    {GameHomeStartAlertLayer::tagCancel,
     "GameHome/home_Cancel.png",
     "GameHome/home_Cancel_o.png",
     {0.5f, 0.3f}},
};

} // namespace

GameHomeStartAlertLayer* GameHomeStartAlertLayer::create() {
    return engine::createPooled<GameHomeStartAlertLayer>();
}

bool GameHomeStartAlertLayer::init() {
    if (!Layer::init()) return false;
    engine::Size win = engine::Stage::getInstance()->getDesignSize();
    touchListener_ = addModalBackdrop(this, 1);

    auto* panel = engine::Sprite::create("GameHome/home_Alert_Start_Bg.png");
    panel->setPosition(win.width / 2, win.height / 2);
    addChild(panel, 2);
    engine::Size size = panel->getContentSize();

    auto callback = [this](engine::Ref* sender) { menuItemCallback(sender); };
    auto* newGame = engine::PictureItem::create(StartItemSprite::create("GameHome/home_Play.png"),
                                                engine::Sprite::create("GameHome/home_Play_o.png"), callback);
    newGame->setTag(tagNewGame);
    newGame->setPosition(size.width * 0.5f, size.height * 0.7f);

    auto* menu = engine::Menu::create({newGame});
    addPictureButtons(menu, kButtons, size, callback);
    menu->setPosition(0, 0);
    panel->addChild(menu, 3);
    acted_ = false;
    return true;
}

void GameHomeStartAlertLayer::menuItemCallback(engine::Ref* sender) {
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case tagNewGame:
        // After the 30 s hold on this button the confirmation is already up.
        if (!TitleLanguage::isSwitched()) {
            if (auto* confirm = GameHomeAlertLayer::create()) {
                engine::Stage::getInstance()->getRunningScene()->addChild(confirm, 3);
                removeFromParent();
            }
        }
        playGameEffectMusic("GameMusic/music_btn_tap.mp3");
        break;
    case tagResume: {
        if (acted_) return;
        acted_ = true;
        playGameEffectMusic("GameMusic/music_btn_tap.mp3");
        loadWordMap();
        // Killed before the first room: the saved game holds no room yet, so
        // the opening starts again as a new game (unless that cannot be
        // saved: then the panel stays).
        if (ProgressFlags::getInt(Flag::pendingStoryStep) == StoryChapter::openingStep) {
            if (!GameHomeScene::InitialData()) acted_ = false;
        } else if (auto* play = GameMainScene::createGameMainScene(false)) {
            engine::Stage::getInstance()->replaceScene(play);
        }
        stopEffectMusic();
        playGameBgMusic("GameMusic/music_storyOP.mp3");
        break;
    }
    case tagCancel:
        if (acted_) return;
        acted_ = true;
        playGameEffectMusic("GameMusic/music_btn_tap.mp3");
        removeFromParent();
        break;
    default:
        break;
    }
}
