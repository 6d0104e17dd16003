#pragma once
// The game's instructions: seven picture pages in a frame, turned by swiping
// sideways inside the page area, a row of dots marking the page, a close
// button and a host promotion icon over the frame. Opened from the title's
// help button and from the play HUD's.

#include "engine/Engine.h"

class GameHelpLayer : public engine::Layer {
public:
    static constexpr int pageCount = 7;
    // A swipe turns a page when it covers this many points.
    static constexpr float swipeLength = 80;

    static GameHelpLayer* createGameHelpLayer();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void menuItemCallback(engine::Ref* sender);

    int getCurrentPage() const { return currentPage_; }
    engine::Sprite* getPage(int n) const { return pages_[n]; }
    engine::Sprite* getDot(int n) const { return dots_[n]; }

private:
    // Whether the title scene is running (its UI layer is named "uilayer").
    static bool onTitle();
    void turnTo(int page);

    bool swiping_ = false;
    float swipeStartX_ = 0;
    float swipeEndX_ = 0;
    engine::Sprite* dots_[pageCount] = {};
    engine::Sprite* pages_[pageCount] = {};
    int currentPage_ = 0;
    engine::TouchListenerSlot touchListener_;
};
