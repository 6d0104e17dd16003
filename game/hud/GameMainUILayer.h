#pragma once
// The play HUD: the inventory bar, the buttons along the top edge (promotion,
// memo list, hint, settings), the settings menu that unfolds under the gear
// (sound effects, music, title, help), the map button with the floor map, the
// hint panel and the grey veil behind hint dialogues. The play scene holds it
// as its child SceneTags::hud.

#include "engine/Engine.h"

class GameMainHintLayer;

class GameMainUILayer : public engine::Layer {
public:
    // Button tags; 11 to 15 are the rotating promotion button's.
    static constexpr int tagHome = 31;
    static constexpr int tagHelp = 32;
    static constexpr int tagPromotionButton = 33;
    static constexpr int tagAppPromotion = 34;
    static constexpr int tagHint = 35;
    static constexpr int tagMemo = 36;
    static constexpr int tagSettings = 37;
    static constexpr int tagSeOn = 38;
    static constexpr int tagSeOff = 39;
    static constexpr int tagBgmOn = 40;
    static constexpr int tagBgmOff = 41;
    static constexpr int tagWeb = 42;
    static constexpr int tagMapButton = 43;
    static constexpr int tagMapClose = 44;
    static constexpr int firstPromotionTag = 11;
    static constexpr int lastPromotionTag = 15;
    // One step of the settings animation.
    static constexpr float settingsStep = 0.1f;

    void onEnter() override;
    void onExit() override;
    bool init() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void menuItemCallback(engine::Ref* sender);
    // Opens the hint panel for the chapter in "keyHintStatus".
    void hintDisplay();
    // Gives the promotion button the picture and the tag of promotion 11..15;
    // the pictures were loaded once, so a switch builds nothing.
    void showPromotion(int tag);

    // The settings animation: unfold starts at voiceItemMove, fold at
    // helpItemBack; the steps with a float run 0.1 s apart.
    void voiceItemMove();
    void musicItemMove(float dt);
    void homeItemMove(float dt);
    void helpItemMove(float dt);
    void helpItemBack();
    void homeItemBack(float dt);
    void musicItemBack(float dt);
    void voiceItemBack(float dt);
    void setSetTouchOn(float dt);
    void setSetTouchOFF();

    // ---- Map travel (GameMainUILayerMap.cpp) ----
    void openMap();
    void closeMap();
    // Jumps to the area of a map point; a closed area keeps the map open.
    void goToSomeWhereFromMap(int pointTag);
    // Turns the swallowing of the HUD's touch listener on or off.
    void setSwallowing(bool swallow);

    engine::TouchListenerSlot touchListener;
    engine::ColorLayer* hintVeil = nullptr;
    engine::PictureItem* mapButton = nullptr;
    engine::PictureItem* promotionButton = nullptr;
    GameMainHintLayer* hintLayer = nullptr;
    bool settingsOpen = false;
    engine::Sprite* mapSprite = nullptr;
    // The map's words: the floor's name and the areas' names.
    engine::Label* mapTitle = nullptr;
    engine::Label* mapAreaNames[8] = {};
    engine::Sprite* positionMarker = nullptr;
    engine::PictureItem* homeButton = nullptr;
    engine::PictureItem* helpButton = nullptr;
    engine::PictureItem* seOnButton = nullptr;
    engine::PictureItem* seOffButton = nullptr;
    engine::PictureItem* bgmOnButton = nullptr;
    engine::PictureItem* bgmOffButton = nullptr;
    engine::PictureItem* settingsButton = nullptr;
    bool mapOpen = false;
    int mapFloor = 0;
    engine::Layer* mapShield = nullptr;

private:
    void buildMap();
    void tapMap(engine::Touch* touch);
    // The showing one of a pair of switch buttons.
    static engine::PictureItem* shown(engine::PictureItem* a, engine::PictureItem* b);
    void runSettings(bool unfold);
    void placeHostIcons(engine::PictureItem* appPromotion, engine::PictureItem* web);
    void setSoundSwitch(int tag);

    // The promotion pictures 11..15, normal and selected.
    engine::RefPtr<engine::Sprite> promotionPictures_[lastPromotionTag - firstPromotionTag + 1][2];
};
