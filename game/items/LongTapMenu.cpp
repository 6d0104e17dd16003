#include "game/items/LongTapMenu.h"

#include "game/explore/GameMainBaseLayer.h"

using namespace engine;

LongTapMenu* LongTapMenu::createLongTapMenu(const std::string& normal, const std::string& selected,
                                            MenuCallback callback, GameMainBaseLayer* owner) {
    auto* item = new LongTapMenu();
    if (!item->init(normal, selected, std::move(callback), owner)) {
        delete item;
        return nullptr;
    }
    item->releaseLater();
    return item;
}

bool LongTapMenu::init(const std::string& normal, const std::string&, MenuCallback callback,
                       GameMainBaseLayer* owner) {
    if (!initWithSprites(normal.empty() ? nullptr : Sprite::create(normal), nullptr, nullptr,
                         std::move(callback)))
        return false;
    ownerLayer = owner;
    if (ownerLayer) ownerLayer->touchState = 0;
    return true;
}

void LongTapMenu::onEnter() {
    PictureItem::onEnter();
    touchListener.add(this, {.began = std::bind_front(&LongTapMenu::onTouchBegan, this),
                             .moved = std::bind_front(&LongTapMenu::onTouchMoved, this),
                             .ended = std::bind_front(&LongTapMenu::onTouchEnded, this),
                             .cancelled = std::bind_front(&LongTapMenu::onTouchCancelled, this)});
}

void LongTapMenu::onExit() {
    touchListener.remove();
    PictureItem::onExit();
}

bool LongTapMenu::isInside(Touch* touch) const {
    if (!ownerLayer || !ownerLayer->background) return false;
    return getBoundingBox().containsPoint(ownerLayer->background->convertTouchToNodeSpace(touch));
}

bool LongTapMenu::onTouchBegan(Touch* touch, Event* event) {
    setEnabled(true);
    beganInside_ = isInside(touch);
    if (beganInside_) {
        ownerLayer->pressActive = true;
        ownerLayer->onTouchBegan(touch, event);
        ownerLayer->touchState = 1;
    }
    // Claimed without swallowing, so the menu still sees the touch.
    return true;
}

void LongTapMenu::onTouchMoved(Touch* touch, Event* event) {
    // A moving finger can no longer fire the hotspot; the room pans instead.
    setEnabled(false);
    if (isInside(touch)) ownerLayer->onTouchMoved(touch, event);
}

void LongTapMenu::onTouchEnded(Touch* touch, Event* event) {
    setEnabled(true);
    if (ownerLayer && ownerLayer->held) {
        // A held press belongs to the room; the menu must not fire. Only the
        // item it began on hands the end over: the menu swallowed that touch,
        // while a press beside every item reaches the room's own listener.
        if (beganInside_) ownerLayer->onTouchEnded(touch, event);
        setEnabled(false);
    } else if (isInside(touch)) {
        ownerLayer->touchState = 2;
        ownerLayer->held = false;
    }
    beganInside_ = false;
    if (ownerLayer) ownerLayer->pressActive = false;
}

void LongTapMenu::onTouchCancelled(Touch* touch, Event*) {
    if (isInside(touch)) ownerLayer->touchState = 2;
}
