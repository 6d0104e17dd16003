#pragma once
// Where an item of the item map stands, asked the same way by rooms, close-up
// views, the item close-up and the dialogue: taken (its record's isEnable is
// 1: picked up or reserved), used (isUsed 1: it left the bar for good) and in
// hand (the bar's selected item). An id with no record is neither taken nor
// used. A caller that keeps a record asks about the record itself.

class GameMainItem;

namespace ItemState {

// The record of the item (item map key: the id in decimal), or nothing.
GameMainItem* record(int itemId);
bool isTaken(GameMainItem* item);
bool isTaken(int itemId);
bool isUsed(GameMainItem* item);
bool isUsed(int itemId);
// The id of the item in hand, 0 when none (or without a bar).
int held();
bool inHand(int itemId);

} // namespace ItemState
