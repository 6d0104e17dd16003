/*
 * Builds the rows of a new game from two constant tables: the floors are expanded into room
 * numbers, the items are taken as listed. The statement builders work from the same data as the
 * plain accessors, so both views of a new game agree. Nothing here touches the database; callers
 * run the returned statements.
 */
#include "game/data/SeedRows.h"

#include <cstdio>

namespace {

// Floors in row order with the number of areas on each; every area has a
// left, centre and right room.
struct FloorSeed {
    int floor;
    int areas;
};
// The order fixes the room rows: floor 2 fills rows 1 to 24, floor 1 rows 25 to 48 and floor 0
// rows 49 to 54.
const FloorSeed kFloors[] = {{2, 8}, {1, 8}, {0, 2}};

// Links are item IDs, not positions, and the rows are not sorted by ID. Item 29, for example, has
// 30 as its next status and 26 as its relation, while 30 leads back to 29 and decomposes to 26.
// Two items may share a picture stem, as 33 and 35 do.
const ItemSeed kItems[] = {
    {1, 0, 0, 0, "item_rentalscope"},
    {2, 29, 0, 0, "item_blacklight_1"},
    {29, 30, 26, 0, "item_blacklight_2"},
    {30, 29, 0, 26, "item_blacklight_3"},
    {3, 5, 8, 0, "item_box_1"},
    {5, 0, 0, 9, "item_box_2"},
    {7, 0, 0, 0, "item_drinkticket"},
    {8, 0, 0, 0, "item_medal"},
    {9, 0, 0, 0, "item_key_1"},
    {36, 10, 39, 0, "pen"},
    {10, 42, 26, 0, "pen02"},
    {42, 10, 0, 26, "pen03"},
    {11, 0, 0, 0, "itemu_ema"},
    {12, 0, 0, 0, "item_ebisusan"},
    {14, 15, 0, 0, "item_icecoffee_1"},
    {15, 16, 0, 0, "item_icecoffee_2"},
    {16, 17, 0, 0, "item_icecoffee_3"},
    {17, 0, 0, 18, "item_icecoffee_4"},
    {18, 0, 0, 0, "item_clip_1"},
    {19, 0, 0, 0, "item_clip_2"},
    {25, 0, 0, 0, "item_TVcable"},
    {24, 0, 0, 0, "item_stepladder"},
    {22, 0, 0, 0, "item_tambourine"},
    {27, 0, 0, 0, "item_10yen"},
    {26, 0, 0, 0, "item_battery"},
    {28, 0, 0, 0, "item_pencil"},
    {40, 0, 0, 0, "item_board_1"},
    {31, 32, 0, 33, "item_board_2_1"},
    {32, 0, 0, 0, "item_board_2_2"},
    {13, 0, 0, 0, "item_board_3"},
    {33, 34, 30, 0, "item_paper_1"},
    {34, 0, 0, 0, "item_paper_2"},
    {35, 37, 28, 0, "item_paper_1"},
    {37, 0, 0, 0, "item_paper_3"},
    {38, 39, 0, 0, "item_nazopen"},
    {39, 0, 0, 0, "item_driver"},
    {41, 0, 0, 0, "item_ticket"},
    {43, 0, 0, 0, "item_specialticket"},
    {44, 0, 0, 0, "item_5yen"},
};

// A link as it appears in the statement: the number, or '' for none.
std::string link(int id) {
    // Since 0 stands for no link, no item may have the ID 0.
    return id ? std::to_string(id) : "''";
}

} // namespace

std::vector<int> roomSeedNumbers() {
    std::vector<int> rooms;
    // Floor 2, area 6, room 1 becomes 261. The area has one digit: a tenth area on floor 2 would
    // give 301 and run into floor 3.
    for (const FloorSeed& f : kFloors)
        for (int area = 1; area <= f.areas; ++area)
            for (int room = 1; room <= 3; ++room) rooms.push_back(f.floor * 100 + area * 10 + room);
    return rooms;
}

std::span<const ItemSeed> itemSeedRows() {
    return kItems;
}

std::vector<std::string> roomSeedStatements() {
    std::vector<std::string> statements;
    int row = 0;
    for (int number : roomSeedNumbers()) {
        int floor = number / 100;
        // The ground floor's pictures lie with those of floor 2.
        const char* folder = floor == 1 ? "GameMainFloorOne" : "GameMainFloorTwo";
        char sql[160];
        // The padding turns room 11 into 011 and room_011.jpg; SQLite reads the unquoted 011 as
        // the number 11.
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO room VALUES (%d, %03d, %d, 0,'GameMain/%s/room_%03d.jpg')", ++row, number,
                      floor, folder, number);
        statements.emplace_back(sql);
    }
    return statements;
}

std::vector<std::string> itemSeedStatements() {
    std::vector<std::string> statements;
    for (const ItemSeed& i : kItems) {
        // No column list is given, so the values must follow the table's column order; the ID
        // fills the first two. The stem goes in unescaped and must not contain a single quote.
        statements.push_back("INSERT INTO item VALUES(" + std::to_string(i.itemID) + ", " +
                             std::to_string(i.itemID) + ", " + link(i.nextStatusItemID) + ", " +
                             link(i.relationItemID) + ", '', " + link(i.decomposeItemID) +
                             ", 0, 'GameMain/GameMainItem/" + i.pictureStem +
                             "_item.png', 'GameMain/GameMainItem/" + i.pictureStem + "_big.png', 0, 0)");
    }
    return statements;
}
