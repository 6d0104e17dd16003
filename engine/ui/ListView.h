#pragma once
// A vertical scroll view that stacks its items from the top down, the given
// margin apart, and grows its inner container to hold them. Items are
// widgets; pushBackDefaultItem adds a clone of the item model. A tap (a touch
// that did not turn into a drag) on an item selects it. Items are removed
// through the list, not from their parent.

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

    // The model is kept (retained) and cloned for each default item.
    void setItemModel(Widget* model);
    Widget* getItemModel() const { return model_.get(); }
    // Does nothing while no model is set.
    void pushBackDefaultItem();
    void pushBackCustomItem(Widget* item);
    void removeItem(size_t index);
    void removeAllItems();
    // nullptr when the index is out of range.
    Widget* getItem(size_t index) const;
    const RefVector<Widget>& getItems() const { return items_; }
    // -1 when the widget is not an item.
    long getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity gravity);
    // Index of the item last tapped, -1 before any.
    long getCurSelectedIndex() const { return selected_; }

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

    RefPtr<Widget> model_;
    RefVector<Widget> items_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    long selected_ = -1;
    long pressedItem_ = -1;
    ItemEventCallback itemCallback_;
};

} // namespace engine::ui
