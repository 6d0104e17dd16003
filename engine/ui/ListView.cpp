#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

ListView* ListView::create() {
    return createPooled<ListView>();
}

bool ListView::init() {
    ScrollView::init();
    setDirection(Direction::VERTICAL);
    return true;
}

void ListView::pushBackCustomItem(Widget* item) {
    items_.pushBack(item);
    addChild(item);
    doLayout();
}

Widget* ListView::getItem(size_t index) const {
    return index < items_.size() ? items_.at(index) : nullptr;
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    doLayout();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    doLayout();
}

void ListView::doLayout() {
    float total = 0;
    for (Widget* item : items_) total += item->getContentSize().height * item->getScaleY();
    if (items_.size() > 1) total += margin_ * float(items_.size() - 1);
    setScrollAreaSize({contentSize_.width, total});
    float width = getScrollAreaSize().width;
    float top = getScrollAreaSize().height;
    for (Widget* item : items_) {
        float w = item->getContentSize().width * item->getScaleX();
        float h = item->getContentSize().height * item->getScaleY();
        Vec2 a = item->isPlacedByCorner() ? Vec2() : item->getAnchorPoint();
        float left = gravity_ == Gravity::LEFT ? 0 : gravity_ == Gravity::RIGHT ? width - w : (width - w) / 2;
        item->setPosition(left + a.x * w, top - h + a.y * h);
        top -= h + margin_;
    }
}

long ListView::itemAt(const Vec2& world) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        Widget* item = items_.at(i);
        // Testing in the item's own space accounts for its scale and for the scroll offset. A
        // point in a margin matches no item.
        Vec2 local = item->convertToNodeSpace(world);
        Size s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return long(i);
    }
    return -1;
}

void ListView::notifyItem(EventType type) {
    if (!itemCallback_) return;
    // The callback may drop the list or replace the listener, so both are held until the call
    // returns.
    RefPtr<ListView> hold(this);
    ItemEventCallback cb = itemCallback_;
    cb(this, type);
}

void ListView::pressed(Touch* touch) {
    ScrollView::pressed(touch);
    pressedItem_ = itemAt(touch->getLocation());
    if (pressedItem_ < 0) return;
    notifyItem(EventType::ON_SELECTED_ITEM_START);
}

void ListView::released(Touch* touch) {
    if (!isTracking(touch)) return;
    // Must be read before the base call, which clears the dragging flag. The check above lets only
    // the tracked touch end the press.
    bool tapped = !isDragging() && pressedItem_ >= 0;
    ScrollView::released(touch);
    pressedItem_ = -1;
    if (tapped) notifyItem(EventType::ON_SELECTED_ITEM_END);
}

} // namespace engine::ui
