#include "game/hud/GameHelpLayer.h"
#include "game/app/BackKey.h"

#include "game/app/NativeInterface.h"
#include "game/data/Sound.h"
#include "game/hud/PanelBackdrop.h"

using namespace engine;

namespace {

constexpr const char* dotOff = "GameHelp/maru_01.png";
constexpr const char* dotOn = "GameHelp/maru_02.png";
// The page area where a swipe must start (layer coordinates).
constexpr float swipeLeft = 90, swipeRight = 555, swipeBottom = 250;

} // namespace

GameHelpLayer* GameHelpLayer::createGameHelpLayer() {
    return createPooled<GameHelpLayer>();
}

bool GameHelpLayer::onTitle() {
    Scene* scene = Stage::getInstance()->getRunningScene();
    return scene && scene->getChildByName("uilayer");
}

bool GameHelpLayer::init() {
    if (!Layer::init()) return false;
    const Size win = Stage::getInstance()->getDesignSize();
    if (onTitle()) {
        NativeInterface::hideIcon(1);
        NativeInterface::hideIcon(2);
    } else {
        addPanelBackdrop(this);
        hideHudIcons();
    }
    Sprite* frame = Sprite::create("GameHelp/frame_large.png");
    frame->setPosition(0.515f * win.width, 0.55f * win.height);
    addChild(frame, 1);

    auto* close = PictureItem::create("GameMain/GameMainMap/hart.png", "GameMain/GameMainMap/hart.png",
                                      [this](Ref* sender) { menuItemCallback(sender); });
    close->setPosition(556, 895);
    BackKey::closesWith(close);
    auto* menu = Menu::create({close});
    menu->setPosition(0, 0);
    frame->addChild(menu);

    for (int i = 0; i < pageCount; ++i) {
        pages_[i] = Sprite::create("GameHelp/contents_0" + std::to_string(i + 1) + ".png");
        pages_[i]->setPosition(0.462f * win.width, 0.392f * win.height);
        pages_[i]->setVisible(i == 0);
        frame->addChild(pages_[i]);
    }
    // The dots go over every page.
    for (int i = 0; i < pageCount; ++i) {
        dots_[i] = Sprite::create(i == 0 ? dotOn : dotOff);
        dots_[i]->setPosition((0.18f + 0.1f * i) * win.width, 0.11f * win.height);
        frame->addChild(dots_[i]);
    }
    currentPage_ = 0;

    Sprite* marker = Sprite::create("GameHelp/AD.png");
    marker->setVisible(false);
    marker->setPosition(0.18f * win.width, 0.74f * win.height);
    frame->addChild(marker);
    IconFrame f = iconFrame();
    Vec2 m = marker->getPosition();
    NativeInterface::showIcon(4, f.s * m.x, f.letterbox + f.s * m.y + 150, 85 * f.s,
                              85 * f.s * 0.8f * f.frameHeight / f.designHeight);
    return true;
}

void GameHelpLayer::onEnter() {
    Layer::onEnter();
    touchListener_.add(this, {.began = std::bind_front(&GameHelpLayer::onTouchBegan, this),
                              .moved = std::bind_front(&GameHelpLayer::onTouchMoved, this),
                              .ended = std::bind_front(&GameHelpLayer::onTouchEnded, this),
                              .swallow = true});
}

void GameHelpLayer::onExit() {
    touchListener_.remove();
    Layer::onExit();
}

bool GameHelpLayer::onTouchBegan(Touch* touch, Event*) {
    Vec2 at = convertTouchToNodeSpace(touch);
    // There is no upper limit, so a swipe may start anywhere above swipeBottom between the two
    // sides.
    swiping_ = at.x >= swipeLeft && at.x <= swipeRight && at.y >= swipeBottom;
    if (swiping_) swipeStartX_ = at.x;
    // Claims every touch, also outside the page area, so that with swallowing on none reaches the
    // screen below.
    return true;
}

void GameHelpLayer::onTouchMoved(Touch*, Event*) {}

void GameHelpLayer::onTouchEnded(Touch* touch, Event*) {
    if (!swiping_) return;
    swipeEndX_ = convertTouchToNodeSpace(touch).x;
    // Only the sideways distance counts. From 400 to 320 is exactly 80 and shows the next page, to
    // 321 does nothing, and from 320 to 400 goes back.
    if (swipeEndX_ - swipeStartX_ >= swipeLength)
        turnTo(currentPage_ - 1);
    else if (swipeStartX_ - swipeEndX_ >= swipeLength)
        turnTo(currentPage_ + 1);
    swiping_ = false;
    swipeEndX_ = 0;
}

// A swipe past the first or the last page shows the same page again.
void GameHelpLayer::turnTo(int page) {
    for (Sprite* p : pages_) p->setVisible(false);
    if (page >= 0 && page < pageCount) {
        // Must come before currentPage_ changes, as it darkens the dot of the page being left.
        dots_[currentPage_]->setTexture(dotOff);
        currentPage_ = page;
    }
    pages_[currentPage_]->setVisible(true);
    dots_[currentPage_]->setTexture(dotOn);
}

void GameHelpLayer::menuItemCallback(Ref*) {
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    // This may drop the last reference to the layer, so the lines after it use only static and
    // free functions, not members.
    removeFromParent();
    NativeInterface::hideIcon(4);
    if (onTitle()) {
        NativeInterface::showIcon(1, 0, 0, 0, 0);
        NativeInterface::showIcon(2, 0, 0, 0, 0);
    } else {
        showHudIcons();
    }
}
