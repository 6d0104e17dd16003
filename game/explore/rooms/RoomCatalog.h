#pragma once
// What every room photograph has by its id alone: where it stands in its
// area, the folder of its pictures, whether its picture state comes from its
// room record, and the locked arrow of the four rooms beside a closed part of
// the deck.

#include "game/data/ProgressFlags.h"

#include <span>
#include <string>

enum class RoomSide { left, center, right };

// An arrow of a room that stays visible but dimmed and speaks a line while
// its floor's lock flag is 1.
struct RoomLock {
    int roomId;
    Flag lockFlag;
    bool forward; // the forward (up) arrow, else the back (down) arrow
    const char* line;
};

namespace RoomCatalog {

// The 52 room ids (11, 12, 13, 22, 111 .. 283) in ascending order.
std::span<const int> roomIds();
bool isRoom(int roomId);

RoomSide side(int roomId);
// The center rooms of floors 1 and 2, which walk the ring forward and back.
bool isRingCenter(int roomId);
// The four rooms of the ground floor: 011, 012, 013 and 022.
bool isGroundFloor(int roomId);
// "GameMain/GameMainFloorOne/room_111": the picture path without state.
std::string picturePath(int roomId);
// Rooms 252, 253, 261, 262 and 263 show the picture of their record's status.
bool stateFromRecord(int roomId);

// The lock of the room, or nothing.
const RoomLock* lockOf(int roomId);
// True while the room's lock is closed.
bool isLocked(const RoomLock& lock);

} // namespace RoomCatalog
