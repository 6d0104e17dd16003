#include "game/data/GameMainItem.h"

#include "game/data/SavePoint.h"

GameMainItem* GameMainItem::create() {
    auto* item = new GameMainItem();
    item->releaseLater();
    return item;
}

void GameMainItem::setSaved(int& field, int value) {
    if (field == value) return;
    field = value;
    SavePoint::noteChange();
}
