#pragma once
// The menu item of every word hotspot. It lies on a room's photograph, yet the
// player must still pan the photograph by dragging across it and may press and
// hold without triggering it: it forwards its touches to the room or view that
// declared it and lets its menu fire only for a short, still tap.

#include "engine/Engine.h"

#include <string>

class GameMainBaseLayer;

class LongTapMenu : public engine::PictureItem {
public:
    // normal may be empty (no picture); no selected picture is set.
    static LongTapMenu* createLongTapMenu(const std::string& normal, const std::string& selected,
                                          engine::MenuCallback callback, GameMainBaseLayer* owner);
    virtual bool init(const std::string& normal, const std::string& selected, engine::MenuCallback callback,
                      GameMainBaseLayer* owner);

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onEnter() override;
    void onExit() override;

    // The room or view that declared the hotspot (not owned).
    GameMainBaseLayer* ownerLayer = nullptr;
    engine::TouchListenerSlot touchListener;

private:
    using engine::PictureItem::init;
    // The touch lies on this item, measured in the owner's photograph.
    bool isInside(engine::Touch* touch) const;
    // The current touch began on this item.
    bool beganInside_ = false;
};
