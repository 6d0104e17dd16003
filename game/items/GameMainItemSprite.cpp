#include "game/items/GameMainItemSprite.h"

#include "game/data/GameMainItem.h"
#include "game/items/ItemState.h"

using namespace engine;

namespace {

// An item in the bar is taken and not used up, also one that comes back (a
// part taken out again, an item changed back into what it was).
void holdItem(GameMainItem* item, int scrollIndex) {
    item->setIsEnable(1);
    item->setIsUsed(0);
    item->setScrollIndex(scrollIndex);
}

} // namespace

GameMainItemSprite* GameMainItemSprite::createItemSprite(const char* picture) {
    auto* slot = new GameMainItemSprite();
    if (!slot->initWithFile(picture ? picture : "") || !slot->getTexture()) {
        delete slot;
        return nullptr;
    }
    slot->releaseLater();
    slot->initItem();
    return slot;
}

void GameMainItemSprite::initItem() {
    isOccupied = false;
    slotItemID = 0;
    pickedSprite = Sprite::create(framePicture);
    const Size& size = getContentSize();
    pickedSprite->setPosition(0.435f * size.width, 0.43f * size.height);
    pickedSprite->setVisible(false);
    addChild(pickedSprite);
}

GameMainItem* GameMainItemSprite::slotItem() const {
    return slotItemID ? ItemState::record(slotItemID) : nullptr;
}

// scrollIndex is the slot's position plus one: slot 0 is stored as 1, because 0 in a record means
// no slot. An unknown id leaves the slot as it was.
void GameMainItemSprite::setItem(int itemID, int scrollIndex) {
    GameMainItem* item = ItemState::record(itemID);
    if (!item) return;
    isOccupied = true;
    slotItemID = itemID;
    setTexture(item->getImgName());
    holdItem(item, scrollIndex);
}

void GameMainItemSprite::reserveItem(int itemID, int scrollIndex) {
    GameMainItem* item = ItemState::record(itemID);
    if (!item) return;
    isOccupied = false;
    slotItemID = itemID;
    setTexture(emptyPicture);
    holdItem(item, scrollIndex);
}

void GameMainItemSprite::setSelectedItemSprite() {
    pickedSprite->setVisible(true);
}

void GameMainItemSprite::setCanceledItemSprite() {
    pickedSprite->setVisible(false);
}

void GameMainItemSprite::resetItem() {
    isOccupied = false;
    slotItemID = 0;
    pickedSprite->setVisible(false);
}

std::string GameMainItemSprite::showItemSprite() const {
    GameMainItem* item = slotItem();
    return item ? item->getImgBigName() : std::string();
}

// Leaves picture and frame as they are, so clearSlot follows. The order matters: clearSlot forgets
// the id, and the record could no longer be found.
void GameMainItemSprite::removeItem() {
    if (GameMainItem* item = slotItem()) {
        item->setScrollIndex(0);
        item->setIsUsed(1);
    }
    isOccupied = false;
    slotItemID = 0;
}

// Doesn't touch the record, so a slot can be cleared after its item has moved to another one.
void GameMainItemSprite::clearSlot() {
    resetItem();
    setTexture(emptyPicture);
}
