#include "game/hud/GameMainUILayer.h"

#include "game/data/Sound.h"
#include "game/items/GameMainItemView.h"

using namespace engine;

bool GameMainUILayer::init() {
    if (!Layer::init()) return false;
    settingsOpen = false;
    const Size win = Director::getInstance()->getWinSize();
    auto button = [this](const char* picture, int tag, Vec2 at) {
        auto* item =
            MenuItemImage::create(picture, picture, [this](Ref* sender) { menuItemCallback(sender); });
        item->setTag(tag);
        item->setAnchorPoint(Vec2(0.5f, 1));
        item->setPosition(at);
        return item;
    };
    promotionButton = button("GameMain/GameMainButton/wall_gamefeat.png", tagPromotionButton,
                             Vec2(0.15f * win.width, win.height - 2.5f));
    mapButton = button("GameMain/GameMainButton/main_Map.png", tagMapButton,
                       Vec2(0.92f * win.width, 0.085f * win.height));
    if (GameMainItemView* bar = GameMainItemView::createItemView()) addChild(bar, 1);
    auto* menu = Menu::create({promotionButton, mapButton});
    menu->setPosition(0, 0);
    addChild(menu, 2);
    return true;
}

void GameMainUILayer::onEnter() {
    Layer::onEnter();
    touchListener = EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener->setSwallowTouches(false);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener,
                                                                                          this);
}

void GameMainUILayer::onExit() {
    if (touchListener) Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
    touchListener = nullptr;
    Layer::onExit();
}

bool GameMainUILayer::onTouchBegan(Touch*, Event*) {
    return true;
}

void GameMainUILayer::onTouchMoved(Touch*, Event*) {}

void GameMainUILayer::onTouchEnded(Touch*, Event*) {}

void GameMainUILayer::menuItemCallback(Ref*) {
    playGameEffectMusic("GameMusic/others/directtap.mp3");
}
