#pragma once
// A scrolling viewport. Its content size is the visible rectangle; the
// children live in the scroll area, which is at least as large as the view
// and is moved by dragging (clamped to its edges) or by setting the offset.
// The scroll area's position is the offset: 0 at the left and bottom edges,
// negative when scrolled towards the right or the top edge.
//
// A drag that starts on a button (or any widget) inside takes the touch over
// once the finger has moved more than a few points: the button reports
// CANCELED and never fires; menus inside lose the touch the same way. Nothing
// inside is drawn outside the view (pictures partly outside are cut at its
// edges), and no widget or menu item inside can be touched outside the view.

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

    void setDirection(Direction d) { direction_ = d; }
    Node* getScrollArea() const { return inner_; }
    // Never smaller than the view; the top edge stays where it was.
    void setScrollAreaSize(const Size& size);
    const Size& getScrollAreaSize() const;
    // Clamped to the scrollable range.
    void setScrollOffset(const Vec2& position);
    const Vec2& getScrollOffset() const;
    void setContentSize(const Size& size) override;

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
    void moveInner(Vec2 p);
    void takeOverDrag();
    void layoutBackground();

    Node* inner_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    EventCallback eventCallback_;
    Node* background_ = nullptr;
    std::string backgroundFile_;
    bool backgroundNineSlice_ = false;

    RefPtr<Touch> dragTouch_;
    Vec2 dragStartInner_;
    bool dragging_ = false;
};

} // namespace engine::ui
