#pragma once
// The picture of the start panel's new-game button. Holding the finger on it
// for 30 s switches to the other language and opens the new-game
// confirmation; the menu still receives the touch, and because the language
// flag is then set its release only plays the button sound.

#include "engine/nodes/Sprite.h"

#include "engine/input/TouchListenerSlot.h"

class StartItemSprite : public engine::Sprite {
public:
    static StartItemSprite* create(const std::string& file);
    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void changeLanguage(float dt);

private:
    engine::TouchListenerSlot touchListener_;
};
