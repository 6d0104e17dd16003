#pragma once
// Minimal play HUD: map button, rotating promotion button, inventory bar; menus, map, hints come later.

#include "engine/Engine.h"

class GameMainUILayer : public engine::Layer {
public:
    static constexpr int tagMapButton = 43;
    static constexpr int tagPromotionButton = 33;

    void onEnter() override;
    void onExit() override;
    bool init() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void menuItemCallback(engine::Ref* sender);

    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::LayerColor* hintVeil = nullptr;
    engine::MenuItemImage* mapButton = nullptr;
    engine::MenuItemImage* promotionButton = nullptr;
    // The hint panel; the room base layer reads its visibility.
    engine::Layer* hintLayer = nullptr;
    bool settingsOpen = false;
    engine::Sprite* mapSprite = nullptr;
    engine::Sprite* positionMarker = nullptr;
    engine::MenuItemImage* homeButton = nullptr;
    engine::MenuItemImage* helpButton = nullptr;
    engine::MenuItemImage* seOnButton = nullptr;
    engine::MenuItemImage* seOffButton = nullptr;
    engine::MenuItemImage* bgmOnButton = nullptr;
    engine::MenuItemImage* bgmOffButton = nullptr;
    engine::MenuItemImage* settingsButton = nullptr;
    bool mapOpen = false;
    int mapFloor = 0;
    engine::Layer* mapShield = nullptr;
};
