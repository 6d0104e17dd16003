#pragma once
// The item close-up: one item's big picture over the play screen, opened by
// the bar (SceneTags::itemShowLayer on the bar). A tap on the picture describes the item or
// changes it: combined with the item in hand, taken apart, turned into its
// next state (GameMainItemShowLayerRules.cpp). Item 12 flips to its back,
// item 18 changes when pinched, and shaking the device counts in two modes.
//
// While it is up, the play scene carries the close-up's touch shield
// (SceneTags::itemShowShield); every way out lowers it and stops listening to the accelerometer.

#include "engine/Engine.h"

#include <initializer_list>
#include <string>

class GameMainItem;
class GameMainItemView;

class GameMainItemShowLayer : public engine::Layer {
public:
    enum class ShakeMode { none, coin, drum };
    static constexpr int shakeGoal = 30;
    static constexpr int shakeSoundEvery = 10;
    static constexpr int shieldZOrder = 8;
    static constexpr int shieldKind = 5;

    // key >= 0: the item in that slot of the bar; key < 0: item -key itself.
    static GameMainItemShowLayer* createItemShowLayer(int key);
    bool init(int key);
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void chkPinchOut(float dt);
    // Ends the close-up without a sound: the bar's flag, the shield, the
    // layer (the close button adds its sound).
    void changeShowItem();
    // The close button.
    void menuCallClick(engine::Ref* sender);
    // The battery question's answer: the button's tag is the item or 0.
    void buttonCallback(engine::Node* button);
    // One acceleration sample, in g.
    void onShake(double x);

    engine::Sprite* itemPicture = nullptr;
    int shownItemID = 0;
    int shakeCountPlus = 0;
    int shakeCountMinus = 0;
    bool isShakeDone = false;
    engine::AccelerationListener* accelerationListener = nullptr;
    int openedByItemID = 0;
    bool isBackShown = false;
    bool canAskBattery = true;
    ShakeMode shakeMode = ShakeMode::none;

private:
    using engine::Layer::init;
    // ---- The tap rules (GameMainItemShowLayerRules.cpp) ----
    void tapPicture();
    void combineOrChange(int shown, int inHand);
    void useItemInHand(int shown, int inHand);
    // False when the bar had no room for the part.
    bool takeApart(int shown, int part);
    void changeInto(int next);
    void closingText(int shown);
    void flipFigure();
    void askBattery(int shown);

    void startShake(ShakeMode mode);
    void stopShake();
    void shakeResult();

    // A one-line box on the bar, or on the close-up itself.
    void sayOnBar(const char* key, int endCode = 0);
    void sayHere(std::initializer_list<const char*> keys, int endCode = 0);
    static GameMainItemView* bar();

    engine::TouchListenerSlot touchListener_;
};
