#pragma once
// A scrolling viewport. Its content size is the visible rectangle; the
// children live in the inner container, which is at least as large as the
// view and is moved by dragging (clamped to its edges, or pulled a little
// beyond them and sprung back when bounce is on) or by the scroll calls. The
// inner container's position is the offset: 0 at the left and bottom edges,
// negative when scrolled towards the right or the top edge.
//
// A drag that starts on a button (or any widget) inside takes the touch over
// once the finger has moved more than a few points: the button reports
// CANCELED and never fires; menus inside lose the touch the same way. With
// clipping on, nothing inside is drawn outside the view (pictures partly
// outside are cut at its edges), and no widget or menu item inside can be
// touched outside the view.

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
class NineSliceSprite;
} // namespace engine

namespace engine::ui {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLLING_BEGAN, // a drag took over
        SCROLLING,       // the inner container moved
        SCROLLING_ENDED, // the drag or the scroll animation finished
        SCROLL_TO_TOP,   // an edge was reached
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
    };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;
    // Movement (in points) after which a touch becomes a drag.
    static constexpr float kDragThreshold = 10;

    static ScrollView* create();
    bool init() override;
    void onEnter() override;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    Node* getScrollArea() const { return inner_; }
    // Never smaller than the view; the top edge stays where it was.
    void setScrollAreaSize(const Size& size);
    const Size& getScrollAreaSize() const;
    // Clamped to the scrollable range.
    void setScrollOffset(const Vec2& position);
    const Vec2& getScrollOffset() const;
    void setContentSize(const Size& size) override;

    // A time of 0 jumps. Percent 0 is the top (vertical) or the left edge
    // (horizontal), 100 the bottom or the right edge.
    void scrollTo(const Vec2& innerPosition, float time);
    void scrollToPercentVertical(float percent, float time);
    void scrollToPercentHorizontal(float percent, float time);
    void scrollToTop(float time) { scrollToPercentVertical(0, time); }
    void scrollToBottom(float time) { scrollToPercentVertical(100, time); }
    void scrollToLeft(float time) { scrollToPercentHorizontal(0, time); }
    void scrollToRight(float time) { scrollToPercentHorizontal(100, time); }
    // True while dragging or animating.
    bool isScrolling() const { return dragging_ || animating_; }

    // Off by default: dragging stops at the edges.
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    // On by default.
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // A picture behind the content that does not scroll: shown at its own
    // size in the centre, or stretched over the view in nine-slice mode.
    void setBackgroundPicture(const std::string& file);
    void setBackgroundNineSlice(bool enabled);

    // Children go into (and are looked up in) the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildren(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T> T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    template <class T> T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override;

    bool clipsOut(const Vec2& world) const override;

protected:
    // The three steps of a touch on the view, whether it came to the view
    // itself or from a widget inside.
    virtual void pressed(Touch* touch);
    virtual void moved(Touch* touch);
    virtual void released(Touch* touch);
    void notify(EventType type);
    bool isDragging() const { return dragging_; }
    bool isTracking(const Touch* touch) const { return touch && touch == dragTouch_.get(); }

private:
    // Lowest positions of the inner container (highest are 0).
    Vec2 minOffset() const;
    Vec2 clampOffset(Vec2 p) const;
    Vec2 dragOffset(Vec2 fingerTravel) const;
    void moveInner(Vec2 p);
    void takeOverDrag();
    void layoutBackground();

    Node* inner_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool clipping_ = true;
    EventCallback eventCallback_;
    Node* background_ = nullptr;
    std::string backgroundFile_;
    bool backgroundNineSlice_ = false;

    RefPtr<Touch> dragTouch_;
    Vec2 dragStartInner_;
    bool dragging_ = false;

    bool animating_ = false;
    Vec2 animFrom_, animTo_;
    float animTime_ = 0, animElapsed_ = 0;
};

} // namespace engine::ui
