#include "game/data/StoredValues.h"

#include "engine/base/Log.h"
#include "game/data/SeedRows.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace StoredValues {

namespace {

struct RoomStatusRange {
    int roomId;
    int highest;
};

// The rooms whose photograph follows their record's status, and the last
// picture each has; every other room has status 0 only.
constexpr RoomStatusRange kRoomStatuses[] = {{252, 2}, {253, 1}, {261, 2}, {262, 1}, {263, 2}};

} // namespace

bool parse(const char* cell, int& out) {
    if (!cell || !*cell) return false;
    const char* digits = cell + (*cell == '-' || *cell == '+');
    if (!*digits) return false;
    for (const char* p = digits; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(cell, &end, 10);
    if (errno == ERANGE || *end || value < INT_MIN || value > INT_MAX) return false;
    out = int(value);
    return true;
}

int highestRoomStatus(int roomId) {
    for (const RoomStatusRange& r : kRoomStatuses)
        if (r.roomId == roomId) return r.highest;
    return 0;
}

bool isKnownItem(int itemId) {
    for (const ItemSeed& seed : itemSeedRows())
        if (seed.itemID == itemId) return true;
    return false;
}

bool isKnownRoom(int roomId) {
    const std::vector<int> rooms = roomSeedNumbers();
    return std::find(rooms.begin(), rooms.end(), roomId) != rooms.end();
}

void warn(const std::string& what) {
    engine::logWarning("save", what);
}

} // namespace StoredValues
