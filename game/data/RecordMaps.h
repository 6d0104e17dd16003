#pragma once
// The two process-wide registries of the live game state: the room map and
// the item map, keyed by the decimal number ("11", "211"; "1" to "44"). They
// are made by the launch handler and live for the whole process; the save
// database fills them and is their persistent copy. Screens reach them
// through GameApplication; the save database reaches them here, below the
// application.

#include "engine/base/RefMap.h"

class GameMainItem;
class GameMainRoom;

using RoomMap = engine::RefMap<GameMainRoom*>;
using ItemMap = engine::RefMap<GameMainItem*>;

class RecordMaps {
public:
    // Both maps, empty: made on the first call, emptied on a later one (a
    // second launch in the same process, in tests).
    static void startEmpty();
    // nullptr before the first launch.
    static RoomMap* rooms() { return rooms_; }
    static ItemMap* items() { return items_; }

private:
    static RoomMap* rooms_;
    static ItemMap* items_;
};
