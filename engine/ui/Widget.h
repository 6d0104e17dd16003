#pragma once
// The base of the touchable widgets. A widget with touch enabled claims a
// touch that lands on its box (in world space, and inside every clipping
// scroll view around it) while it and its ancestors are visible and it is
// enabled; it reports BEGAN, MOVED, then ENDED when the finger is lifted over
// it or CANCELED otherwise. Each phase is also handed to the nearest widget
// around it, so that a scroll view can take a drag over from a button.

#include "engine/input/Touch.h"
#include "engine/nodes/Node.h"

#include <functional>

namespace engine {
class TouchListener;
}

namespace engine::ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    // A plain widget: a container of a given content size (list rows).
    static Widget* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Off by default for the base and containers, on for buttons and scroll
    // views.
    void setTouchEnabled(bool enabled);
    // On by default: a claimed touch goes no further.
    void setSwallowing(bool swallow);
    bool isSwallowing() const { return swallow_; }
    // A disabled widget ignores touches (buttons show their disabled picture).
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    // True while a claimed touch is over the widget.
    bool isHighlighted() const { return highlighted_; }

    // True when the world point is on this widget and not clipped away.
    virtual bool hitTest(const Vec2& world) const;
    // Gives the current touch up: CANCELED is reported at once and the rest
    // of the touch is ignored (it is still handed to the widget around).
    void cancelTouch();

    // The touch handlers, public so containers and tests can drive them.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // Receives the touches of the widgets inside; the default hands them on.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    // The nearest widget among the ancestors, or nullptr.
    Widget* getParentWidget() const;

protected:
    // Called when the highlight changes (buttons swap pictures).
    virtual void onPressStateChanged() {}
    void setHighlighted(bool highlighted);
    void report(TouchEventType type);
    void handOn(TouchEventType type, Touch* touch);

    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool enabled_ = true;
    bool highlighted_ = false;
    // The touch this widget claimed, and whether it gave it up.
    RefPtr<Touch> touch_;
    bool gaveUp_ = false;
    TouchCallback touchCallback_;

private:
    void updateListener();
    TouchListener* listener_ = nullptr;
};

} // namespace engine::ui
