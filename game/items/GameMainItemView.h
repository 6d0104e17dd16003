#pragma once
// The inventory bar along the bottom of the play screen: 20 slots in a
// horizontal scroll view. Which item sits in which slot lives in the item
// records (isEnable, isUsed, scrollIndex), so a continued game rebuilds the
// bar from the item map. A short tap selects the item in hand, a press held
// for 0.5 s opens its close-up (tag 123 on the bar).
//
// A slot can be reserved for an item that counts as taken at once but is
// shown later (a dialogue's end gives it, or it is still flying in): a
// reserved slot is not free, moves with the others when a gap closes, and is
// where the item appears when it is given.

#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "game/data/StoredValues.h"

#include <string>

class GameMainItem;
class GameMainItemSprite;

class GameMainItemView : public engine::Layer {
public:
    static constexpr int slotCount = StoredValues::barSlots;
    static constexpr int flyingItemZOrder = 200;
    static constexpr const char* flyingItemName = "NewActionItem";

    static GameMainItemView* sharedItemView();
    static GameMainItemView* createItemView();
    ~GameMainItemView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Builds the 20 slots and shows the items whose scrollIndex is set.
    void setScrollViewItem();
    // Shows the item in its reserved slot, else in the first free one; with
    // a full bar only the sound plays.
    void changeItemImage(int itemID);
    // Marks the item taken and holds the first free slot for it.
    void setItemIsEnable(GameMainItem* item);
    // Takes the item out of the bar (used up) and moves the later items one
    // slot left; any selection is dropped.
    void removeItemImage(int itemID);
    // Drops the selection; the item stays in the bar.
    void removeItemTouched();
    // Opens the item close-up for a slot index, or for an item id given
    // negated.
    void ChangeItemImageScale(int key);
    // End of the long press.
    void showItemImageSprite(float dt);

    // The picture of a newly gained item flies from the middle of the screen
    // into the bar, then the item is added. The item's slot is reserved at
    // once, so nothing that happens during the flight (the close-up that
    // started it closing, another flight) can lose it. False (and nothing
    // flies) when the bar has no free slot for it.
    bool flyItemIn(int itemID, const std::string& picture);
    // End of a flight: gives the flying picture's item and removes it.
    void getItemActionCallFunc(engine::Node* flying);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The item shown in slot i, 0 when empty or only reserved.
    int itemInSlot(int slot) const;
    // The slot showing or holding the item, -1 when none.
    int slotOf(int itemID) const;
    bool hasFreeSlot() const;
    // Scrolls so the slot is wholly in view.
    void scrollToSlot(int slot);
    GameMainItemSprite* slot(int i) const;

    bool isShowingItem = false;
    int selectedItemID = 0;
    engine::ui::ScrollView* itemScrollView = nullptr;
    engine::TouchListenerSlot touchListener;
    int touchedSlot = 0;
    float slotSize = 0;
    bool hasSelectedItem = false;

private:
    int firstFreeSlot() const;
    // The scrollable width covers every slot up to the last one held.
    void widenToHeldSlots();
    void showItemAt(int slot, int itemID);

    // The selection as it was when the touch on a slot began, put back when
    // the touch becomes a scroll.
    struct SelectionBefore {
        bool valid = false;
        bool hadSelection = false;
        int itemID = 0;
        int storedSlot = 0;
    };
    SelectionBefore beforeTouch_;
    GameMainItemSprite* slots_[slotCount] = {};
    static GameMainItemView* shared_;
};
