#pragma once
// The state of a new game: the 54 room rows and the 39 item rows the save
// database is seeded with, and their INSERT statements.

#include <span>
#include <string>
#include <vector>

struct ItemSeed {
    int itemID;
    int nextStatusItemID; // 0 = none (stored as '')
    int relationItemID;
    int decomposeItemID;
    const char* pictureStem;
};

// Room numbers in row order (row number = index + 1).
std::vector<int> roomSeedNumbers();
std::span<const ItemSeed> itemSeedRows();

std::vector<std::string> roomSeedStatements();
std::vector<std::string> itemSeedStatements();
