#pragma once
// The title's menu (official site, help, two host pages) and the start
// gesture: a tap anywhere else starts a game; holding the finger down for 30 s
// (without a saved game) switches to the other language first.

#include "engine/nodes/Scene.h"

#include "engine/input/TouchListenerSlot.h"
#include "game/panels/PictureButtons.h"

#include <span>

class GameHomeUILayer : public engine::Layer {
public:
    static constexpr float languageHoldSeconds = 30.0f;
    static constexpr float handOverSeconds = 1.0f;
    enum ButtonTag { tagOfficialSite = 13, tagHostPage = 14, tagHelp = 15, tagHostMenu = 16 };

    // The side buttons: tag, pictures and place in fractions of the window.
    static std::span<const PictureButton> sideButtons();

    static GameHomeUILayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The start decision: the start panel when a game is saved, else the
    // text table is loaded and the new game starts after one second.
    void startGame();
    // The finger stayed down for 30 s.
    void changeLanguage(float dt);
    void initialGameData(float dt);
    void menuItemCallback(engine::Ref* sender);

private:
    engine::TouchListenerSlot touchListener_;
    bool languageSwitched_ = false;
};
