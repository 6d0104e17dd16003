#include "game/title/GameHomeAlertLayer.h"

#include "engine/Engine.h"
#include "game/app/NativeInterface.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/panels/ModalBackdrop.h"
#include "game/panels/PictureButtons.h"
#include "game/title/GameHomeScene.h"
#include "game/title/GameHomeUILayer.h"

namespace {

// Placed in fractions of the window.
const PictureButton kButtons[] = {
    {GameHomeAlertLayer::tagConfirm,
     "GameHome/home_Alert_Confrim.png",
     "GameHome/home_Alert_Confrim_o.png",
     {0.31f, 0.38f}},
    {GameHomeAlertLayer::tagCancel,
     "GameHome/home_Alert_Cancel.png",
     "GameHome/home_Alert_Cancel_o.png",
     {0.69f, 0.38f}},
};

} // namespace

GameHomeAlertLayer* GameHomeAlertLayer::create() {
    return engine::createPooled<GameHomeAlertLayer>();
}

bool GameHomeAlertLayer::init() {
    if (!Layer::init()) return false;
    engine::Size win = engine::Stage::getInstance()->getDesignSize();
    touchListener_ = addModalBackdrop(this, 1);

    auto* bg = engine::Sprite::create("GameHome/home_Alert_Bg.png");
    bg->setPosition(win.width / 2, win.height / 2);
    addChild(bg, 2);

    addChild(createPictureMenu(kButtons, win, [this](engine::Ref* sender) { menuItemCallback(sender); }), 3);
    acted_ = false;
    return true;
}

void GameHomeAlertLayer::menuItemCallback(engine::Ref* sender) {
    // Set before the switch, so during the one-second wait after confirm neither a second confirm
    // nor a cancel gets through.
    if (acted_) return;
    acted_ = true;
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case tagConfirm:
        NativeInterface::reportProgress("オープニング表示");
        // The text table is loaded before the delay begins, so it is requested well ahead of the
        // story's first step.
        loadWordMap();
        scheduleOnce([this](float dt) { initialGameData(dt); }, GameHomeUILayer::handOverSeconds,
                     "initialGameData");
        break;
    case tagCancel:
        // This may release the layer, so no member is used afterwards.
        removeFromParent();
        break;
    default:
        break;
    }
}

void GameHomeAlertLayer::initialGameData(float) {
    // Not started (saving failed): the buttons answer again.
    if (!GameHomeScene::InitialData()) acted_ = false;
}
