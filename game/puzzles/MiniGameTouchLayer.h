#pragma once
// A full-screen layer of a mini-game that claims every touch reaching it:
// its listener (scene-graph priority, swallowing) is registered on enter and
// removed on exit. Menus on it still take their own taps first. It also
// builds the parts every puzzle screen has: the picture behind it, its
// buttons and its black text, placed by fractions of the window.

#include "engine/Engine.h"

class MiniGameTouchLayer : public engine::Layer {
public:
    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    // The point at fractions (x, y) of the window.
    static engine::Vec2 atWindow(double x, double y);
    // The puzzle's picture, under everything (z-order 0).
    void addBackground(const char* picture);
    // A button in a menu of its own at fractions (x, y) of the window
    // (z-order 1), named so that scripts and tests find it.
    void addButton(const char* picture, const char* name, double x, double y, engine::MenuCallback callback);
    // An empty line of black text, centred, in the mini-games' font.
    static engine::Label* blackText(float fontSize);

    engine::TouchListenerSlot touchListener;
};
