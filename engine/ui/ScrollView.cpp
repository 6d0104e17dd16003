#include "engine/ui/ScrollView.h"

#include "engine/nodes/Menu.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Draws a subtree like Node::visit, but only the nodes whose box meets the
// clip rectangle (world space); their children are looked at one by one.
void visitClipped(Node* n, Renderer& r, const Affine& parentToWorld, uint8_t parentOpacity,
                  const Rect& clip) {
    if (!n->isVisible()) return;
    if (dynamic_cast<ScrollView*>(n)) { // a nested view clips by itself
        n->visit(r, parentToWorld, parentOpacity);
        return;
    }
    Affine toWorld = parentToWorld.concat(n->getNodeToParentTransform());
    uint8_t shown = n->displayedOpacityUnder(parentOpacity);
    const Size& s = n->getContentSize();
    // A node outside the clip skips only its own drawing. Its children are still visited, since a
    // child can reach beyond its parent's box into the view.
    bool inside = toWorld.applyToRect(Rect(0, 0, s.width, s.height)).intersectsRect(clip);
    auto drawSelf = [&] {
        if (inside) n->draw(r, toWorld, shown);
    };
    n->forEachInDrawOrder([&](Node* c) { visitClipped(c, r, toWorld, shown, clip); }, drawSelf);
}

// Every touch-holding widget and menu under the node gives the touch up.
void cancelTouchesBelow(Node* n, Touch* touch) {
    // Starts with the children, so the node passed in gets no cancel itself.
    for (Node* c : n->getChildren()) {
        if (auto* w = dynamic_cast<Widget*>(c)) w->cancelTouch();
        if (auto* m = dynamic_cast<Menu*>(c)) m->onTouchCancelled(touch);
        cancelTouchesBelow(c, touch);
    }
}
} // namespace

ScrollView* ScrollView::create() {
    return createPooled<ScrollView>();
}

bool ScrollView::init() {
    Widget::init();
    anchor_ = {0, 0};
    touchEnabled_ = true;
    cascadeOpacity_ = true;
    inner_ = Node::create();
    // With the anchor at the lower left corner, the container's position is directly the scroll
    // offset.
    inner_->setAnchorPoint({0, 0});
    inner_->setCascadeOpacityEnabled(true);
    // The view's own addChild would try to put the container into itself.
    Node::addChild(inner_, 0);
    return true;
}

// ---- Geometry ----

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    setScrollAreaSize(inner_->getContentSize());
    layoutBackground();
}

void ScrollView::setScrollAreaSize(const Size& size) {
    Size old = inner_->getContentSize();
    Vec2 pos = inner_->getPosition();
    float top = pos.y + old.height;
    Size s(std::max(size.width, contentSize_.width), std::max(size.height, contentSize_.height));
    inner_->setContentSize(s);
    inner_->setPosition(clampOffset({pos.x, top - s.height}));
}

const Size& ScrollView::getScrollAreaSize() const {
    return inner_->getContentSize();
}

void ScrollView::setScrollOffset(const Vec2& position) {
    inner_->setPosition(clampOffset(position));
}

const Vec2& ScrollView::getScrollOffset() const {
    return inner_->getPosition();
}

Vec2 ScrollView::minOffset() const {
    const Size& s = inner_->getContentSize();
    // A view 300 high over content 500 high gives -200. The limit of 0 keeps the low bound from
    // exceeding the high one, which std::clamp requires.
    return {std::min(0.f, contentSize_.width - s.width), std::min(0.f, contentSize_.height - s.height)};
}

Vec2 ScrollView::clampOffset(Vec2 p) const {
    Vec2 lo = minOffset();
    return {std::clamp(p.x, lo.x, 0.f), std::clamp(p.y, lo.y, 0.f)};
}

void ScrollView::moveInner(Vec2 p) {
    Vec2 before = inner_->getPosition();
    // Dragging on against a hard edge leaves the position unchanged and sends no events.
    if (p == before) return;
    inner_->setPosition(p);
    notify(EventType::SCROLLING);
    Vec2 lo = minOffset();
    // Fires on arrival only, not while resting at the edge. Exact comparison works because
    // clampOffset returns the edge value itself.
    auto reached = [&](float now, float was, float edge) { return now == edge && was != edge; };
    // The lowest y shows the top of the content. If the content is no taller than the view, both
    // vertical edges are 0 and one arrival sends both events.
    if (reached(p.y, before.y, lo.y)) notify(EventType::SCROLL_TO_TOP);
    if (reached(p.y, before.y, 0)) notify(EventType::SCROLL_TO_BOTTOM);
    if (reached(p.x, before.x, 0)) notify(EventType::SCROLL_TO_LEFT);
    if (reached(p.x, before.x, lo.x)) notify(EventType::SCROLL_TO_RIGHT);
}

void ScrollView::notify(EventType type) {
    if (!eventCallback_) return;
    // The callback may release the view or set another listener, so the view and a copy of the
    // callback are kept for the call.
    RefPtr<ScrollView> hold(this);
    EventCallback cb = eventCallback_;
    cb(this, type);
}

// ---- Touches ----

bool ScrollView::onTouchBegan(Touch* touch) {
    // A widget inside may already have handed this touch over.
    if (dragTouch_ || !Widget::onTouchBegan(touch)) return false;
    pressed(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Widget::onTouchMoved(touch);
    moved(touch);
}

void ScrollView::onTouchEnded(Touch* touch) {
    Widget::onTouchEnded(touch);
    released(touch);
}

void ScrollView::onTouchCancelled(Touch* touch) {
    Widget::onTouchCancelled(touch);
    released(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget*, Touch* touch) {
    // A view that takes no touches doesn't scroll and hands the event on instead.
    if (!touchEnabled_ || !enabled_) {
        handOn(type, touch);
        return;
    }
    switch (type) {
    case TouchEventType::BEGAN:
        // A second finger doesn't replace the one already being tracked.
        if (!dragTouch_) pressed(touch);
        break;
    case TouchEventType::MOVED:
        moved(touch);
        break;
    default:
        // Ended and cancelled touches both finish the drag the same way.
        released(touch);
        break;
    }
}

void ScrollView::pressed(Touch* touch) {
    dragTouch_ = touch;
    dragStartInner_ = inner_->getPosition();
    dragging_ = false;
}

void ScrollView::moved(Touch* touch) {
    if (touch != dragTouch_.get() || direction_ == Direction::NONE) return;
    Vec2 travel = touch->getLocation() - touch->getStartLocation();
    if (direction_ == Direction::VERTICAL) travel.x = 0;
    if (direction_ == Direction::HORIZONTAL) travel.y = 0;
    if (!dragging_) {
        if (std::hypot(travel.x, travel.y) <= kDragThreshold) return;
        takeOverDrag();
    }
    moveInner(clampOffset(dragStartInner_ + travel));
}

// Runs once per drag, because moved calls it only while dragging_ is false.
void ScrollView::takeOverDrag() {
    dragging_ = true;
    cancelTouchesBelow(inner_, dragTouch_.get());
    notify(EventType::SCROLLING_BEGAN);
}

void ScrollView::released(Touch* touch) {
    if (touch != dragTouch_.get()) return;
    dragTouch_.reset();
    if (!dragging_) return;
    dragging_ = false;
    notify(EventType::SCROLLING_ENDED);
}

bool ScrollView::clipsOut(const Vec2& world) const {
    return !Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(convertToNodeSpace(world));
}

// ---- Background ----

void ScrollView::setBackgroundPicture(const std::string& file) {
    backgroundFile_ = file;
    if (background_) Node::removeChild(background_, true);
    background_ = nullptr;
    if (file.empty()) return;
    background_ =
        backgroundNineSlice_ ? static_cast<Node*>(NineSliceSprite::create(file)) : Sprite::create(file);
    Node::addChild(background_, -1);
    layoutBackground();
}

void ScrollView::setBackgroundNineSlice(bool enabled) {
    if (backgroundNineSlice_ == enabled) return;
    backgroundNineSlice_ = enabled;
    setBackgroundPicture(backgroundFile_);
}

void ScrollView::layoutBackground() {
    if (!background_) return;
    background_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
    if (backgroundNineSlice_) background_->setContentSize(contentSize_);
}

// ---- Children ----

void ScrollView::addChild(Node* child) {
    inner_->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder) {
    inner_->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    inner_->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The view's direct children, such as the background, are removed from the view itself; other
    // nodes are looked for in the container.
    if (child && child->getParent() == this)
        Node::removeChild(child, cleanup);
    else
        inner_->removeChild(child, cleanup);
}

void ScrollView::removeChildByTag(int tag, bool cleanup) {
    inner_->removeChildByTag(tag, cleanup);
}

void ScrollView::removeChildByName(const std::string& name, bool cleanup) {
    inner_->removeChildByName(name, cleanup);
}

Node* ScrollView::getChildByTag(int tag) const {
    return inner_->getChildByTag(tag);
}

Node* ScrollView::getChildByName(const std::string& name) const {
    return inner_->getChildByName(name);
}

const std::vector<Node*>& ScrollView::getChildren() const {
    return inner_->getChildren();
}

size_t ScrollView::getChildrenCount() const {
    return inner_->getChildrenCount();
}

// ---- Drawing ----

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
    if (!visible_) return;
    Affine toWorld = parentToWorld.concat(getNodeToParentTransform());
    uint8_t shown = displayedOpacityUnder(parentOpacity);
    Rect clip = toWorld.applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
    forEachInDrawOrder(
        [&](Node* c) {
            if (c == inner_) {
                renderer.pushClip(clip);
                visitClipped(c, renderer, toWorld, shown, clip);
                renderer.popClip();
            } else
                c->visit(renderer, toWorld, shown);
        },
        [&] { draw(renderer, toWorld, shown); });
}

} // namespace engine::ui
