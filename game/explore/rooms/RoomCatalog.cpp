/*
 * Answers questions about a room from its id and a few constant tables, with no state of its own.
 * The hundreds digit gives the floor folder and the last digit the side. Only isLocked depends on
 * the game's progress, through the flag named in the lock that lockOf returns.
 */
#include "game/explore/rooms/RoomCatalog.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// Must stay in ascending order, because isRoom searches it by halves.
constexpr int kRooms[] = {
    11,  12,  13,  22,  111, 112, 113, 121, 122, 123, 131, 132, 133, 141, 142, 143, 151, 152,
    153, 161, 162, 163, 171, 172, 173, 181, 182, 183, 211, 212, 213, 221, 222, 223, 231, 232,
    233, 241, 242, 243, 251, 252, 253, 261, 262, 263, 271, 272, 273, 281, 282, 283,
};

constexpr int kStateFromRecord[] = {252, 253, 261, 262, 263};

// Two rooms share each flag, so one change of the flag affects both arrows.
const RoomLock kLocks[] = {
    {142, Flag::lockStatus1, false, "LOCK14C"},
    {172, Flag::lockStatus1, true, "LOCK17C"},
    {212, Flag::lockStatus2, false, "LOCK21C"},
    {232, Flag::lockStatus2, true, "LOCK23C"},
};

constexpr const char* kFloorFolders[] = {"GameMainFloorZero", "GameMainFloorOne", "GameMainFloorTwo"};

} // namespace

namespace RoomCatalog {

std::span<const int> roomIds() {
    return kRooms;
}

bool isRoom(int roomId) {
    return std::binary_search(std::begin(kRooms), std::end(kRooms), roomId);
}

RoomSide side(int roomId) {
    // Room 141 is left, 143 right and 142 center.
    switch (roomId % 10) {
    case 1:
        return RoomSide::left;
    case 3:
        return RoomSide::right;
    default:
        return RoomSide::center;
    }
}

bool isRingCenter(int roomId) {
    return roomId > 100 && side(roomId) == RoomSide::center && isRoom(roomId);
}

bool isGroundFloor(int roomId) {
    return roomId < 100 && isRoom(roomId);
}

std::string picturePath(int roomId) {
    // Also guards the folder index below. Room 11 gives 11 / 100 = 0 and the name room_011.
    if (!isRoom(roomId)) return "";
    char path[64];
    std::snprintf(path, sizeof path, "GameMain/%s/room_%03d", kFloorFolders[roomId / 100], roomId);
    return path;
}

bool stateFromRecord(int roomId) {
    return std::find(std::begin(kStateFromRecord), std::end(kStateFromRecord), roomId) !=
           std::end(kStateFromRecord);
}

// The pointer leads into the constant table, so it stays valid and must not be freed.
const RoomLock* lockOf(int roomId) {
    for (const RoomLock& lock : kLocks)
        if (lock.roomId == roomId) return &lock;
    return nullptr;
}

bool isLocked(const RoomLock& lock) {
    return ProgressFlags::getInt(lock.lockFlag) == 1;
}

} // namespace RoomCatalog
