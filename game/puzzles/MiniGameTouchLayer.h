#pragma once
// A full-screen layer of a mini-game that claims every touch reaching it:
// its listener (scene-graph priority, swallowing) is registered on enter and
// removed on exit. Menus on it still take their own taps first.

#include "engine/Engine.h"

class MiniGameTouchLayer : public engine::Layer {
public:
    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    engine::TouchListenerSlot touchListener;
};
