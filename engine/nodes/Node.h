#pragma once
// The scene graph node: children ordered by z-order (ties by insertion order),
// transform, visibility, opacity with optional cascading, and the node's
// scheduled calls, actions and touch listeners.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Touch;

class Node : public Ref {
public:
    Node();
    static Node* create();
    virtual bool init();
    ~Node() override;

    // ---- Hierarchy ----
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Removing hands the parent's reference to the frame's pool, so a node
    // removed inside its own call-back lives until the frame ends.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T> T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    template <class T> T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    // Children in drawing order (z-order, then insertion order).
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // ---- Identity ----
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getLocalZOrder() const { return localZOrder_; }

    // ---- Geometry ----
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    bool isPlacedByCorner() const { return placedByCorner_; }
    Rect getBoundingBox() const;

    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // ---- Appearance ----
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    // True when this node hides the world point from the nodes inside it (a
    // clipping scroll view hides what lies outside its view).
    virtual bool clipsOut(const Vec2& world) const;
    // True when an ancestor hides the world point from this node: a touch
    // there must not reach it.
    bool isClippedOutAt(const Vec2& world) const;
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    // Opacity this node is drawn with: its own, times its parent's displayed
    // opacity when the parent cascades.
    uint8_t getDisplayedOpacity() const;
    // The same when the parent is drawn with parentOpacity.
    uint8_t displayedOpacityUnder(uint8_t parentOpacity) const {
        return parent_ && parent_->cascadeOpacity_ ? uint8_t(opacity_ * parentOpacity / 255) : opacity_;
    }
    void setCascadeOpacityEnabled(bool e) { cascadeOpacity_ = e; }
    virtual void setColor(const Rgb& c) { color_ = c; }

    // ---- Life cycle ----
    virtual void onEnter();
    virtual void onEntered();
    virtual void onLeaving();
    virtual void onExit();
    // Stops actions and scheduled calls of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // ---- Scheduling ----
    // Calls update(dt) every frame while running.
    void startUpdates();
    void stopUpdates();
    virtual void update(float dt);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    void pause();
    void resume();

    // ---- Actions ----
    Action* runAction(Action* action);
    void stopAllActions();
    size_t countActions() const;

    // ---- Drawing ----
    // Draws this node and its children; parentToWorld is the parent's transform.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity);
    virtual void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity);
    // Drawing order: child(c) for the children below z-order 0, then self(),
    // then child(c) for the rest.
    template <class Child, class Self> void forEachInDrawOrder(Child child, Self self) const {
        sortChildren();
        size_t i = 0;
        for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) child(children_[i]);
        self();
        for (; i < children_.size(); ++i) child(children_[i]);
    }

    // Order in which nodes were added (ties of z-order); also used by touch
    // dispatch to find the front-most listener.
    unsigned getOrderOfArrival() const { return orderOfArrival_; }

protected:
    void sortChildren() const;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
    int tag_ = -1;
    std::string name_;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool placedByCorner_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Rgb color_;
    bool running_ = false;
    bool updateScheduled_ = false;
};

} // namespace engine
