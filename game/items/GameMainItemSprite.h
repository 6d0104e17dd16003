#pragma once
// One slot of the inventory bar: the empty-slot picture or the small picture
// of the item it holds, with a selection frame. A slot may also be reserved
// for an item that counts as taken but is shown only later (it arrives by a
// dialogue or a fly-in); a reserved slot shows nothing yet but is not free.
// The slot remembers the item by id and looks its record up when needed, so a
// reloaded item map never leaves it pointing at an old record.

#include "engine/Engine.h"

#include <string>

class GameMainItem;

class GameMainItemSprite : public engine::Sprite {
public:
    static constexpr const char* emptyPicture = "GameMain/GameMainItem/main_Item_Bg.png";
    static constexpr const char* framePicture = "GameMain/GameMainItem/main_Item_Picked.png";

    static GameMainItemSprite* createItemSprite(const char* picture);
    void initItem();

    // Shows the item here and records the slot in the item's record.
    void setItem(int itemID, int scrollIndex);
    // Holds the slot number for an item shown later.
    void reserveItem(int itemID, int scrollIndex);
    void setSelectedItemSprite();
    void setCanceledItemSprite();
    // Forgets the item; the record and the picture are left alone.
    void resetItem();
    // The big picture of the item shown.
    std::string showItemSprite() const;
    // Empties the slot and retires its item (used up, out of the bar).
    void removeItem();
    // Back to the empty-slot picture, frame hidden, nothing held.
    void clearSlot();

    GameMainItem* slotItem() const;
    // The item shown or reserved here, 0 when the slot is free.
    int heldItemID() const { return slotItemID; }
    bool isFree() const { return slotItemID == 0; }
    bool isReserved() const { return slotItemID != 0 && !isOccupied; }

    bool isOccupied = false;
    int slotItemID = 0;
    engine::Sprite* pickedSprite = nullptr;
};
