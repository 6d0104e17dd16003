#include "game/hud/GameMainUILayer.h"

#include "game/app/GameHooks.h"
#include "game/app/NativeInterface.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/dialogue/GameMemoListViewLayer.h"
#include "game/hud/GameHelpLayer.h"
#include "game/hud/GameMainHintLayer.h"
#include "game/hud/PanelBackdrop.h"
#include "game/items/GameMainItemView.h"
#include "game/panels/CaptionPlate.h"
#include "game/panels/SiteAddress.h"

using namespace engine;

namespace {

// Positions are fractions of the window; a y of 1 with an offset counts from
// the top edge. field: the HUD's pointer to the button, when it keeps one.
// caption: the text key of the word the button shows, drawn by the game in
// the player's language over the button's face (nullptr: a picture only).
struct HudButton {
    int tag;
    const char* normal;
    const char* selected;
    float x, y, yOffset;
    PictureItem* GameMainUILayer::*field;
    const char* caption;
};

constexpr HudButton buttons[] = {
    {GameMainUILayer::tagHome, "GameMain/GameMainButton/main_Home.png",
     "GameMain/GameMainButton/main_Home_o.png", 0.69f, 0.76f, 0, &GameMainUILayer::homeButton, "hudTitle"},
    {GameMainUILayer::tagHelp, "GameMain/GameMainButton/main_Help.png",
     "GameMain/GameMainButton/main_Help_o.png", 0.69f, 0.69f, 0, &GameMainUILayer::helpButton, "hudHelp"},
    {GameMainUILayer::tagPromotionButton, "GameMain/GameMainButton/wall_gamefeat.png", nullptr, 0.15f, 1,
     -2.5f, &GameMainUILayer::promotionButton, nullptr},
    {GameMainUILayer::tagAppPromotion, "GameMain/GameMainButton/wall_aplipromotion.png", nullptr, 0.87f, 1,
     -2.5f, nullptr, nullptr},
    {GameMainUILayer::tagHint, "GameMain/GameMainButton/main_Prompt.png",
     "GameMain/GameMainButton/main_Prompt_o.png", 0.51f, 1, -2.5f, nullptr, nullptr},
    {GameMainUILayer::tagMemo, "GameMain/GameMainButton/note.png", "GameMain/GameMainButton/note_o.png",
     0.33f, 1, -2.5f, nullptr, nullptr},
    {GameMainUILayer::tagSettings, "GameMain/GameMainButton/main_Setting.png", nullptr, 0.69f, 1, -2.5f,
     &GameMainUILayer::settingsButton, nullptr},
    {GameMainUILayer::tagSeOn, "GameMain/GameMainButton/main_SE.png", nullptr, 0.69f, 0.9f, 0,
     &GameMainUILayer::seOnButton, "hudSoundOn"},
    {GameMainUILayer::tagSeOff, "GameMain/GameMainButton/main_SE_o.png", nullptr, 0.69f, 0.9f, 0,
     &GameMainUILayer::seOffButton, "hudSoundOff"},
    {GameMainUILayer::tagBgmOn, "GameMain/GameMainButton/main_BGM.png", nullptr, 0.69f, 0.83f, 0,
     &GameMainUILayer::bgmOnButton, "hudMusicOn"},
    {GameMainUILayer::tagBgmOff, "GameMain/GameMainButton/main_BGM_o.png", nullptr, 0.69f, 0.83f, 0,
     &GameMainUILayer::bgmOffButton, "hudMusicOff"},
    {GameMainUILayer::tagWeb, "GameMain/GameMainButton/main_Porlen.png", nullptr, 0.78f, 0.085f, 0, nullptr,
     nullptr},
    {GameMainUILayer::tagMapButton, "GameMain/GameMainButton/main_Map.png", nullptr, 0.92f, 0.085f, 0,
     &GameMainUILayer::mapButton, nullptr},
};

// Store pages of the maker's other games (promotion tags 14 and 15).
SiteAddress storePageOf(int tag) {
    return tag == 14 ? SiteAddress::storePageFirst : SiteAddress::storePageSecond;
}

// The first step of a run happens at once and has no key, so entry 0 names the second step. Both
// lists end in settingsOn, the timer that gives the gear back.
constexpr const char* unfoldKeys[] = {"musicItemMove", "homeItemMove", "helpItemMove", "settingsOn"};
constexpr const char* foldKeys[] = {"homeItemBack", "musicItemBack", "voiceItemBack", "settingsOn"};

} // namespace

bool GameMainUILayer::init() {
    if (!Layer::init()) return false;
    settingsOpen = false;
    const Size win = Stage::getInstance()->getDesignSize();
    std::vector<MenuItem*> items;
    for (const HudButton& b : buttons) {
        const char* selected = b.selected ? b.selected : b.normal;
        auto* item =
            PictureItem::create(b.normal, selected, [this](Ref* sender) { menuItemCallback(sender); });
        item->setTag(b.tag);
        item->setAnchorPoint(Vec2(0.5f, 1));
        item->setPosition(b.x * win.width, b.y * win.height + b.yOffset);
        if (b.caption) addCaptionPlate(item, wordText(b.caption));
        items.push_back(item);
        if (b.field) this->*b.field = item;
    }
    auto* menu = Menu::createWithArray(items);
    menu->setPosition(0, 0);
    auto* appPromotion = menu->getChildByTag<PictureItem*>(tagAppPromotion);
    auto* web = menu->getChildByTag<PictureItem*>(tagWeb);
    appPromotion->setVisible(false);
    if (GameMainItemView* bar = GameMainItemView::createItemView()) addChild(bar, 1);
    placeHostIcons(appPromotion, web);
    web->setVisible(false);

    bool voiceOff = ProgressFlags::getBool(Flag::voiceOnOrOff);
    bool musicOff = ProgressFlags::getBool(Flag::musicOnOrOff);
    seOnButton->setVisible(!voiceOff);
    seOffButton->setVisible(voiceOff);
    bgmOnButton->setVisible(!musicOff);
    bgmOffButton->setVisible(musicOff);
    for (PictureItem* folded : {seOnButton, seOffButton, bgmOnButton, bgmOffButton, homeButton, helpButton})
        folded->setScale(1, 0);

    addChild(menu, 2);

    for (int i = 0; i <= lastPromotionTag - firstPromotionTag; ++i) {
        std::string file = "GameMain/GameMainButton/ad" + std::to_string(firstPromotionTag + i) + ".png";
        promotionPictures_[i][0] = Sprite::create(file);
        promotionPictures_[i][1] = Sprite::create(file);
    }

    hintLayer = GameMainHintLayer::create();
    if (hintLayer) {
        hintLayer->setVisible(false);
        addChild(hintLayer, 3);
    }
    hintVeil = ColorLayer::create(Rgba(144, 144, 144, 200));
    Sprite* ryo = Sprite::create("GameMain/GameMainHint/hinto_ryo.png");
    ryo->setPosition(0.5f * win.width, 0.6f * win.height);
    hintVeil->addChild(ryo);
    hintVeil->setVisible(false);
    addChild(hintVeil, 3);

    buildMap();
    return true;
}

void GameMainUILayer::placeHostIcons(PictureItem* appPromotion, PictureItem* web) {
    IconFrame f = iconFrame();
    Vec2 a = appPromotion->getPosition(), w = web->getPosition();
    NativeInterface::showIcon(5, f.s * (a.x - 12), f.letterbox + f.s * (a.y - 102), 120 * f.s, 120 * f.s);
    NativeInterface::showIcon(6, f.s * (w.x - 12), f.letterbox + f.s * (w.y - 24), 120 * f.s, 120 * f.s);
}

void GameMainUILayer::onEnter() {
    Layer::onEnter();
    // Coming back to the scene (from the web page the hint panel opens, a
    // story chapter) the open hint panel blocks the screen beneath again.
    touchListener.add(this, {.began = std::bind_front(&GameMainUILayer::onTouchBegan, this),
                             .moved = std::bind_front(&GameMainUILayer::onTouchMoved, this),
                             .ended = std::bind_front(&GameMainUILayer::onTouchEnded, this),
                             .swallow = hintLayer && hintLayer->isVisible()});
}

void GameMainUILayer::onExit() {
    touchListener.remove();
    Layer::onExit();
}

void GameMainUILayer::setSwallowing(bool swallow) {
    if (touchListener.get()) touchListener.get()->setSwallowing(swallow);
}

bool GameMainUILayer::onTouchBegan(Touch* touch, Event*) {
    // The map answers when the finger goes down, not on release, so the moved and ended handlers
    // have nothing to do.
    if (mapOpen) tapMap(touch);
    return true;
}

void GameMainUILayer::onTouchMoved(Touch*, Event*) {}

void GameMainUILayer::onTouchEnded(Touch*, Event*) {}

// Until the first call the button carries tagPromotionButton, for which menuItemCallback has no
// case, so a tap only makes the sound. Afterwards the tag decides both picture and action: 13
// takes pictures[2] and reaches the case of 13. Asking for the promotion already shown, or for a
// tag outside 11..15, changes nothing.
void GameMainUILayer::showPromotion(int tag) {
    if (!promotionButton || tag < firstPromotionTag || tag > lastPromotionTag) return;
    if (promotionButton->getTag() == tag) return;
    auto& pictures = promotionPictures_[tag - firstPromotionTag];
    promotionButton->setNormalImage(pictures[0].get());
    promotionButton->setSelectedImage(pictures[1].get());
    promotionButton->setTag(tag);
}

void GameMainUILayer::menuItemCallback(Ref* sender) {
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    int tag = static_cast<Node*>(sender)->getTag();
    switch (tag) {
    case 11:
    case 12:
    case 13:
        NativeInterface::showIcon(tag, 0, 0, 0, 0);
        break;
    case 14:
    case 15:
        Platform::urls().openUrl(SiteAddresses::get(storePageOf(tag)));
        break;
    case tagHome:
        stopBgMusic();
        Stage::getInstance()->replaceScene(GameHooks::createFirstScene());
        hideHudIcons();
        break;
    case tagHelp:
        helpItemBack();
        settingsOpen = false;
        if (GameHelpLayer* help = GameHelpLayer::createGameHelpLayer()) addChild(help, 3);
        break;
    case tagHint:
        NativeInterface::startGAEvent("外部サイト誘導", "ヒント表示", "タップ");
        hintDisplay();
        break;
    case tagMemo:
        if (auto* memo = GameMemoListViewLayer::create()) addChild(memo, 4);
        break;
    case tagSettings:
        if (settingsOpen)
            helpItemBack();
        else
            voiceItemMove();
        settingsOpen = !settingsOpen;
        break;
    case tagSeOn:
    case tagSeOff:
    case tagBgmOn:
    case tagBgmOff:
        setSoundSwitch(tag);
        break;
    case tagWeb:
        NativeInterface::openWebView("");
        break;
    case tagMapButton:
        openMap();
        break;
    case tagMapClose:
        closeMap();
        break;
    default:
        break;
    }
}

void GameMainUILayer::setSoundSwitch(int tag) {
    bool voice = tag == tagSeOn || tag == tagSeOff;
    bool off = tag == tagSeOn || tag == tagBgmOn;
    ProgressFlags::setBool(voice ? Flag::voiceOnOrOff : Flag::musicOnOrOff, off);
    if (!voice) {
        if (off)
            pauseBgMusic();
        else
            resumeBgMusic();
    }
    PictureItem* on = voice ? seOnButton : bgmOnButton;
    PictureItem* offButton = voice ? seOffButton : bgmOffButton;
    for (PictureItem* b : {on, offButton}) b->setScale(1, 1);
    on->setVisible(!off);
    offButton->setVisible(off);
}

// ---- Hint panel ----

void GameMainUILayer::hintDisplay() {
    int chapter = ProgressFlags::getInt(Flag::keyHintStatus);
    if (!hintLayer || chapter < 1 || chapter > 7) return;
    // The panel waits for the words on screen: a hint read over them would
    // be a second box, and closing it would lift the first one's shield.
    if (GameDialogueLayer::showsLines(getParent())) return;
    hintLayer->revealChapter(chapter);
    setSwallowing(true);
    hintLayer->setVisible(true);
    NativeInterface::showIcon(8, 0, 0, 0, 0);
    hideHudIcons();
    ProgressFlags::setBool(Flag::keyHintDialogIsDisplay, true);
}

// ---- Settings animation ----

PictureItem* GameMainUILayer::shown(PictureItem* a, PictureItem* b) {
    return a->isVisible() ? a : b;
}

static void scaleStep(PictureItem* button, bool unfold) {
    button->stopAllActions();
    button->runAction(ScaleTo::create(GameMainUILayer::settingsStep, 1, unfold ? 1 : 0));
}

// Unfolding goes from the top down: effects at 0 s, music at 0.1, title at 0.2, help at 0.3.
// Folding takes the reverse order, and in both the gear works again at 0.4 s.
void GameMainUILayer::runSettings(bool unfold) {
    // Timers of both directions are dropped, because a fold can begin before an unfold is over:
    // help starts to open at 0.3 s, and a tap on it before 0.4 s calls helpItemBack. A leftover
    // timer would then stretch a button again or enable the gear too early.
    for (const char* key : unfoldKeys) unschedule(key);
    for (const char* key : foldKeys) unschedule(key);
    setSetTouchOFF();
    const char* const* keys = unfold ? unfoldKeys : foldKeys;
    // Wraps a member step as the plain callback that scheduleOnce takes.
    auto later = [this](void (GameMainUILayer::*step)(float)) {
        return [this, step](float dt) { (this->*step)(dt); };
    };
    if (unfold) {
        scaleStep(shown(seOnButton, seOffButton), true);
        scheduleOnce(later(&GameMainUILayer::musicItemMove), settingsStep, keys[0]);
        scheduleOnce(later(&GameMainUILayer::homeItemMove), 2 * settingsStep, keys[1]);
        scheduleOnce(later(&GameMainUILayer::helpItemMove), 3 * settingsStep, keys[2]);
    } else {
        scaleStep(helpButton, false);
        scheduleOnce(later(&GameMainUILayer::homeItemBack), settingsStep, keys[0]);
        scheduleOnce(later(&GameMainUILayer::musicItemBack), 2 * settingsStep, keys[1]);
        scheduleOnce(later(&GameMainUILayer::voiceItemBack), 3 * settingsStep, keys[2]);
    }
    scheduleOnce(later(&GameMainUILayer::setSetTouchOn), 4 * settingsStep, keys[3]);
}

void GameMainUILayer::voiceItemMove() {
    runSettings(true);
}

void GameMainUILayer::musicItemMove(float) {
    scaleStep(shown(bgmOnButton, bgmOffButton), true);
}

void GameMainUILayer::homeItemMove(float) {
    scaleStep(homeButton, true);
}

void GameMainUILayer::helpItemMove(float) {
    scaleStep(helpButton, true);
}

void GameMainUILayer::helpItemBack() {
    runSettings(false);
}

void GameMainUILayer::homeItemBack(float) {
    scaleStep(homeButton, false);
}

void GameMainUILayer::musicItemBack(float) {
    scaleStep(shown(bgmOnButton, bgmOffButton), false);
}

void GameMainUILayer::voiceItemBack(float) {
    scaleStep(shown(seOnButton, seOffButton), false);
}

void GameMainUILayer::setSetTouchOn(float) {
    settingsButton->setEnabled(true);
}

void GameMainUILayer::setSetTouchOFF() {
    settingsButton->setEnabled(false);
}
