/*
 * Keeps no state of its own: each answer is read at call time from the item map or the inventory
 * bar, and the id overloads pass their looked-up record to the record overloads, where null gives
 * false.
 */
#include "game/items/ItemState.h"

#include "game/app/GameApplication.h"
#include "game/data/GameMainItem.h"
#include "game/items/GameMainItemView.h"

#include <string>

namespace ItemState {

GameMainItem* record(int itemId) {
    ItemMap* items = GameApplication::getItemMapInstance();
    return items ? items->at(std::to_string(itemId)) : nullptr;
}

bool isTaken(GameMainItem* item) {
    return item && item->getIsEnable() == 1;
}

bool isTaken(int itemId) {
    return isTaken(record(itemId));
}

bool isUsed(GameMainItem* item) {
    return item && item->getIsUsed() == 1;
}

bool isUsed(int itemId) {
    return isUsed(record(itemId));
}

int held() {
    GameMainItemView* bar = GameMainItemView::sharedItemView();
    return bar ? bar->selectedItemID : 0;
}

// Id 0 is refused first, because held() also returns 0 for an empty hand.
bool inHand(int itemId) {
    return itemId != 0 && held() == itemId;
}

} // namespace ItemState
