#pragma once
// Minimal inventory bar (slots kept in the item map, pick-up, removal, tap selection); the rest comes later.

#include "engine/Engine.h"

class GameMainItem;

class GameMainItemView : public engine::Layer {
public:
    static constexpr int slotCount = 20;

    static GameMainItemView* sharedItemView();
    static GameMainItemView* createItemView();
    ~GameMainItemView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Builds the 20 slots and shows the items whose scrollIndex is set.
    void setScrollViewItem();
    // Adds the item to the first free slot (nothing when the bar is full).
    void changeItemImage(int itemID);
    // Marks the item taken and reserves the next free slot number for it.
    void setItemIsEnable(GameMainItem* item);
    // Takes the item out of the bar and moves the later items one slot left.
    void removeItemImage(int itemID);
    void removeItemTouched();
    void ChangeItemImageScale(int key);
    void showItemIamgeSprite(float dt);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The item id shown in slot i, 0 when empty.
    int itemInSlot(int slot) const;

    bool isShowingItem = false;
    int selectedItemID = 0;
    engine::Node* itemScrollView = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    int touchedSlot = 0;
    float slotSize = 0;
    bool hasSelectedItem = false;

private:
    void setSlot(int slot, int itemID);
    void clearSlot(int slot);
    void showFrame(int slot, bool shown);

    engine::Sprite* slots_[slotCount] = {};
    engine::Sprite* frames_[slotCount] = {};
    int slotItems_[slotCount] = {};
    static GameMainItemView* shared_;
};
