#include "game/title/GameHomeUILayer.h"

#include "engine/Engine.h"
#include "game/app/NativeInterface.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/hud/GameHelpLayer.h"
#include "game/panels/PictureButtons.h"
#include "game/panels/SiteAddress.h"
#include "game/title/GameHomeScene.h"
#include "game/title/GameHomeStartAlertLayer.h"
#include "game/title/TitleLanguage.h"

namespace {

// Scheduling and cancelling must use the same key, or a short tap would leave the timer running
// and switch the language 30 seconds later.
const char* const kChangeLanguageKey = "changeLanguage";
const char* const kHandOverKey = "initialGameData";

// Placed in fractions of the window.
const PictureButton kSideButtons[] = {
    {GameHomeUILayer::tagOfficialSite, "GameHome/home_Url.png", nullptr, {0.72f, 0.17f}},
    {GameHomeUILayer::tagHelp, "GameHome/home_help.png", nullptr, {0.281f, 0.17f}},
    {GameHomeUILayer::tagHostPage, "GameHome/home_cute.png", nullptr, {0.72f, 0.27f}},
    {GameHomeUILayer::tagHostMenu, "GameHome/home_funny.png", nullptr, {0.28f, 0.27f}},
};

} // namespace

std::span<const PictureButton> GameHomeUILayer::sideButtons() {
    return kSideButtons;
}

GameHomeUILayer* GameHomeUILayer::create() {
    return engine::createPooled<GameHomeUILayer>();
}

bool GameHomeUILayer::init() {
    if (!Layer::init()) return false;
    engine::Size win = engine::Stage::getInstance()->getDesignSize();
    addChild(createPictureMenu(kSideButtons, win, [this](engine::Ref* sender) { menuItemCallback(sender); }),
             1);
    languageSwitched_ = false;
    playGameBgMusic("GameMusic/music_home.mp3");
    return true;
}

void GameHomeUILayer::onEnter() {
    Layer::onEnter();
    // The handlers are bound to this layer's raw pointer, so onExit has to remove them before the
    // layer goes away.
    touchListener_.add(this, {.began = std::bind_front(&GameHomeUILayer::onTouchBegan, this),
                              .moved = std::bind_front(&GameHomeUILayer::onTouchMoved, this),
                              .ended = std::bind_front(&GameHomeUILayer::onTouchEnded, this)});
    NativeInterface::showIcon(1, 0, 0, 0, 0);
    NativeInterface::showIcon(2, 0, 0, 0, 0);
}

void GameHomeUILayer::onExit() {
    touchListener_.remove();
    NativeInterface::hideIcon(1);
    NativeInterface::hideIcon(2);
    Layer::onExit();
}

bool GameHomeUILayer::onTouchBegan(engine::Touch*, engine::Event*) {
    if (!ProgressFlags::getBool(Flag::gameDataIsSave)) {
        scheduleOnce([this](float dt) { changeLanguage(dt); }, languageHoldSeconds, kChangeLanguageKey);
        TitleLanguage::useDeviceLanguage();
    }
    return true;
}

void GameHomeUILayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void GameHomeUILayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!ProgressFlags::getBool(Flag::gameDataIsSave)) unschedule(kChangeLanguageKey);
    startGame();
}

void GameHomeUILayer::changeLanguage(float) {
    if (languageSwitched_) return;
    engine::logLine("title", "touch more than 30s");
    TitleLanguage::useOtherLanguage();
    startGame();
    languageSwitched_ = true;
}

void GameHomeUILayer::startGame() {
    if (ProgressFlags::getBool(Flag::gameDataIsSave)) {
        // The panel's z-order 3 puts it above the side buttons at 1; the help page uses 9 and
        // covers both.
        if (auto* panel = GameHomeStartAlertLayer::create()) addChild(panel, 3);
        return;
    }
    loadWordMap();
    scheduleOnce([this](float dt) { initialGameData(dt); }, handOverSeconds, kHandOverKey);
}

void GameHomeUILayer::initialGameData(float) {
    GameHomeScene::InitialData();
}

void GameHomeUILayer::menuItemCallback(engine::Ref* sender) {
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case tagOfficialSite:
        engine::Platform::urls().openUrl(SiteAddresses::get(SiteAddress::officialSite));
        break;
    case tagHelp:
        if (GameHelpLayer* help = GameHelpLayer::createGameHelpLayer()) addChild(help, 9);
        break;
    case tagHostPage:
        NativeInterface::openWebView("");
        break;
    case tagHostMenu:
        NativeInterface::showIcon(21, 0, 0, 0, 0);
        break;
    default:
        break;
    }
}
