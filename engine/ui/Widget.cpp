#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/stage/Stage.h"

namespace engine::ui {

Widget* Widget::create() {
    return createPooled<Widget>();
}

bool Widget::init() {
    anchor_ = {0.5f, 0.5f};
    return true;
}

void Widget::onEnter() {
    Node::onEnter();
    updateListener();
}

void Widget::onExit() {
    if (touch_) onTouchCancelled(touch_);
    if (listener_) Stage::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
    Node::onExit();
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateListener();
}

void Widget::setSwallowing(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowing(swallow);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) setHighlighted(false);
}

// The listener exists while the widget is running with touch enabled.
void Widget::updateListener() {
    auto* dispatcher = Stage::getInstance()->getEventDispatcher();
    bool want = touchEnabled_ && running_;
    if (want == (listener_ != nullptr)) return;
    if (!want) {
        if (touch_) onTouchCancelled(touch_);
        dispatcher->removeEventListener(listener_);
        listener_ = nullptr;
        return;
    }
    listener_ = TouchListener::create();
    listener_->setSwallowing(swallow_);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    dispatcher->listenInSceneOrder(listener_, this);
}

Widget* Widget::getParentWidget() const {
    for (Node* n = parent_; n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    return nullptr;
}

bool Widget::hitTest(const Vec2& world) const {
    // The point is moved into the widget's own space, so the plain box test also holds for a
    // scaled or rotated widget.
    Vec2 local = convertToNodeSpace(world);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local) && !isClippedOutAt(world);
}

void Widget::setHighlighted(bool highlighted) {
    // Each move of a touch can call this with the same value; the early return keeps
    // onPressStateChanged() to real changes.
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

void Widget::report(TouchEventType type) {
    if (!touchCallback_) return;
    // The call-back may remove this widget; keep it until the call returns.
    RefPtr<Widget> hold(this);
    TouchCallback cb = touchCallback_;
    cb(this, type);
}

void Widget::handOn(TouchEventType type, Touch* touch) {
    if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget*, Touch* touch) {
    handOn(type, touch);
}

bool Widget::onTouchBegan(Touch* touch) {
    // A second finger is refused while a touch is claimed. False leaves the touch unclaimed, so
    // the dispatcher can offer it to other listeners.
    if (touch_ || !touchEnabled_ || !enabled_ || !isVisibleInTree() || !hitTest(touch->getLocation()))
        return false;
    // The call-back in report() may release the widget, and handOn() still needs it afterwards.
    RefPtr<Widget> hold(this);
    touch_ = touch;
    gaveUp_ = false;
    setHighlighted(true);
    report(TouchEventType::BEGAN);
    handOn(TouchEventType::BEGAN, touch);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    if (touch != touch_.get()) return;
    RefPtr<Widget> hold(this);
    if (!gaveUp_) {
        // Sliding off the widget drops the highlight and sliding back restores it, without giving
        // the touch up. Whether it ends as ENDED or CANCELED depends only on where the finger is
        // lifted.
        setHighlighted(hitTest(touch->getLocation()));
        report(TouchEventType::MOVED);
    }
    handOn(TouchEventType::MOVED, touch);
}

void Widget::onTouchEnded(Touch* touch) {
    if (touch != touch_.get()) return;
    RefPtr<Widget> hold(this);
    // touch_ is cleared before anything is reported, so a call-back that removes the widget or
    // calls cancelTouch() does not cause a second CANCELED. keep holds the touch for the hit test
    // and the handing on that follow.
    RefPtr<Touch> keep(touch);
    touch_.reset();
    if (!gaveUp_) {
        bool inside = hitTest(touch->getLocation());
        setHighlighted(false);
        report(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
    }
    handOn(TouchEventType::ENDED, touch);
}

void Widget::onTouchCancelled(Touch* touch) {
    if (touch != touch_.get()) return;
    RefPtr<Widget> hold(this);
    RefPtr<Touch> keep(touch);
    touch_.reset();
    if (!gaveUp_) {
        setHighlighted(false);
        report(TouchEventType::CANCELED);
    }
    handOn(TouchEventType::CANCELED, touch);
}

void Widget::cancelTouch() {
    if (!touch_ || gaveUp_) return;
    RefPtr<Widget> hold(this);
    // touch_ stays set so that later phases still reach the ancestors. Setting the flag before the
    // report makes a nested cancelTouch() from the call-back return at once.
    gaveUp_ = true;
    setHighlighted(false);
    report(TouchEventType::CANCELED);
}

} // namespace engine::ui
