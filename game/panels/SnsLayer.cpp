#include "game/panels/SnsLayer.h"

#include "engine/Engine.h"
#include "game/app/NativeInterface.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/explore/GameMainScene.h"
#include "game/panels/ModalBackdrop.h"
#include "game/panels/PictureButtons.h"

namespace {

// By hint topic number, 1 to 15.
const char* const kHintLabels[] = {
    "ヒントNO_SCOPE",        "ヒントSCOPE",           "ヒントTAWABO_ICON",  "ヒントTAWABO_BOX",
    "ヒントKEY_TICKET",      "ヒントKEY_COFFEE",      "ヒントCOFFEE_CLIP",  "ヒントTV_NUM",
    "ヒントTV_10_MONEY",     "ヒントTV_PEN",          "ヒントBOARD2_EMA",   "ヒントBOARD2_PAPER",
    "ヒントBOARD2_EBISUSAN", "ヒントBOARD_ALL_BOARD", "ヒントBOARD_ALL_DJ",
};
// Ties the table to the topic count, so the range check in hintLabel() also keeps its array index
// within bounds.
static_assert(std::size(kHintLabels) == ProgressFlags::hintTopicCount);

// Placed in fractions of the window.
const PictureButton kButtons[] = {
    {SnsLayer::tagLine, "GameMain/SNS/SNS_line.png", nullptr, {0.3f, 0.41f}},
    {SnsLayer::tagTwitter, "GameMain/SNS/SNS_twitter.png", nullptr, {0.7f, 0.41f}},
    {SnsLayer::tagClose, "GameMain/GameMainMap/hart.png", nullptr, {0.823f, 0.718f}},
};

} // namespace

const char* SnsLayer::hintLabel(int topic) {
    // Topics count from 1 and the array from 0: topic 1 reads entry 0, topic 15 entry 14.
    return topic >= 1 && topic <= ProgressFlags::hintTopicCount ? kHintLabels[topic - 1] : "";
}

SnsLayer* SnsLayer::createSNSLayer(const std::string& text) {
    return engine::createPooled<SnsLayer>(text);
}

bool SnsLayer::init(const std::string& text) {
    if (!Layer::init()) return false;
    text_ = text;
    engine::Size win = engine::Stage::getInstance()->getDesignSize();
    touchListener_ = addModalBackdrop(this, 1);

    auto* bg = engine::Sprite::create("GameMain/SNS/SNS_bg.png");
    bg->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(bg, 2);
    auto* words = engine::Sprite::create("GameMain/SNS/SNS_word.png");
    words->setPosition(win.width * 0.5f, win.height * 0.55f);
    addChild(words, 3);

    addChild(createPictureMenu(kButtons, win, [this](engine::Ref* sender) { menuItemCallback(sender); }), 4);
    return true;
}

void SnsLayer::menuItemCallback(engine::Ref* sender) {
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    // A topic of 0 skips the analytics event, while the share itself still goes ahead.
    int topic = ProgressFlags::chosenHintTopic();
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case tagTwitter:
        if (topic)
            NativeInterface::startGAEvent("ヒント表示", "twitter投稿ボタンタップ表示", hintLabel(topic));
        NativeInterface::shareTwitter(text_);
        break;
    case tagLine:
        if (topic) NativeInterface::startGAEvent("ヒント表示", "LINE投稿ボタンタップ", hintLabel(topic));
        // The hint is granted without waiting for the post; this panel may be
        // removed here, and stays alive until the frame ends.
        GameMainScene::snsSuccess();
        NativeInterface::shareTwitter(text_);
        break;
    case tagClose:
        removeFromParent();
        break;
    default:
        break;
    }
}
