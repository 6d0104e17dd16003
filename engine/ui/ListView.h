#pragma once
// A vertical scroll view that stacks its items from the top down, the given
// margin apart, and grows its scroll area to hold them. Items are widgets. A
// tap (a touch that did not turn into a drag) on an item reports its
// selection. Items are removed through the list, not from their parent.

#include "engine/base/RefMap.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

class ListView : public ScrollView {
public:
    // Where items sit across the list. A vertical list has one cross axis,
    // so both centre values centre the items.
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, CENTER_VERTICAL };
    enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
    using ItemEventCallback = std::function<void(Ref* sender, EventType type)>;

    static ListView* create();
    bool init() override;

    void pushBackCustomItem(Widget* item);
    // nullptr when the index is out of range.
    Widget* getItem(size_t index) const;
    const RefVector<Widget>& getItems() const { return items_; }

    void setItemsMargin(float margin);
    void setGravity(Gravity gravity);

    using ScrollView::addEventListener;
    void addEventListener(ItemEventCallback callback) { itemCallback_ = std::move(callback); }

    // Places the items again (after an item changed its size).
    void doLayout();
    void setContentSize(const Size& size) override;

protected:
    void pressed(Touch* touch) override;
    void released(Touch* touch) override;

private:
    long itemAt(const Vec2& world) const;
    void notifyItem(EventType type);

    RefVector<Widget> items_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    long pressedItem_ = -1;
    ItemEventCallback itemCallback_;
};

} // namespace engine::ui
