#include "game/data/RecordMaps.h"

#include "game/data/GameMainItem.h"
#include "game/data/GameMainRoom.h"

RoomMap* RecordMaps::rooms_ = nullptr;
ItemMap* RecordMaps::items_ = nullptr;

void RecordMaps::startEmpty() {
    if (!rooms_) rooms_ = new RoomMap();
    if (!items_) items_ = new ItemMap();
    rooms_->clear();
    items_->clear();
}
