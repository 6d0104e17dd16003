#include "game/data/GameMainItem.h"

GameMainItem* GameMainItem::create() {
    auto* item = new GameMainItem();
    item->autorelease();
    return item;
}
