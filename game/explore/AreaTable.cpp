/*
 * Holds the two floors' rings as constant rows and answers lookups by linear search; neighbours
 * are derived from the rows' room codes.
 */
#include "game/explore/AreaTable.h"

namespace {

// A room code is its area times ten plus 1 for left, 2 for center or 3 for right.
constexpr AreaRooms areas[] = {
    {11, 112, 111, 113, 122, 182}, {12, 122, 121, 123, 132, 112}, {13, 132, 131, 133, 142, 122},
    {14, 142, 141, 143, 152, 132}, {15, 152, 151, 153, 162, 142}, {16, 162, 161, 163, 172, 152},
    {17, 172, 171, 173, 182, 162}, {18, 182, 181, 183, 112, 172}, {21, 212, 211, 213, 222, 282},
    {22, 222, 221, 223, 232, 212}, {23, 232, 231, 233, 242, 222}, {24, 242, 241, 243, 252, 232},
    {25, 252, 251, 253, 262, 242}, {26, 262, 261, 263, 272, 252}, {27, 272, 271, 273, 282, 262},
    {28, 282, 281, 283, 212, 272},
};

} // namespace

const AreaRooms* areaRooms(int area) {
    for (const AreaRooms& row : areas)
        if (row.area == area) return &row;
    return nullptr;
}

int neighbourArea(int area, int step) {
    const AreaRooms* row = areaRooms(area);
    if (!row) return 0;
    // Dropping the last digit turns a room into its area: from 18 a step of +1 reads 112 and gives
    // 11.
    return (step > 0 ? row->go : row->back) / 10;
}
