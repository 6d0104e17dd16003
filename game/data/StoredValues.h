#pragma once
// Numbers read back from the save database, checked: a cell is a decimal
// integer in the range of its field or it is repaired, each with one warning
// (tag "save"). The ranges are tables here; the loaders of SaveDatabase read
// every cell through them. parse() is the one checked number parser of the
// game's stored texts (the dialogue's end codes too).

#include <string>

namespace StoredValues {

// Slots of the inventory bar, numbered 1 to barSlots in the records (0: the
// item is in no slot).
constexpr int barSlots = 20;

// The cell as a decimal int (optional sign, digits only, within int), or
// false for NULL, text, a fraction or a number out of range.
bool parse(const char* cell, int& out);

// The highest picture status a room's record may hold (0 for rooms that show
// one picture).
int highestRoomStatus(int roomId);

// True for the item and room numbers of the seed rows.
bool isKnownItem(int itemId);
bool isKnownRoom(int roomId);

// The repaired value of a field that failed its check, said once.
void warn(const std::string& what);

} // namespace StoredValues
