#pragma once
// The end codes of the dialogue box: what a dialogue does at its last tap
// (give an item, set a flag, open a view, push a story chapter, chain further
// lines on the same box, record a memo), plus the few codes that act while
// their lines are tapped through. The tables live in DialogueEndCodes.cpp.

class GameDialogueLayer;

namespace DialogueEndCodes {

// Touch began with line `nextLine` about to be shown.
void beforeLine(GameDialogueLayer& box, int endCode, int nextLine);
// Touch began with every line shown (the tap that finishes the dialogue).
void allShown(GameDialogueLayer& box, int endCode);
// The closing tap: the row's action, then its follow-up. endCode and
// blocksScene are the values read before anything could remove the box.
void runEnd(GameDialogueLayer& box, int endCode, bool blocksScene);

// Memo entry `index` of "notelist" becomes `value` if it is still 4 (not yet
// found); the stamp of `value` is shown then, or when recordMemo owes it.
// Returns whether a stamp was shown.
bool unlockMemo(GameDialogueLayer& box, int index, int value);
// The same without the stamp, for a memo saved together with what earns it
// before the lines that tell of it: the stamp is owed to the unlock at their
// end. Returns whether the entry changed.
bool recordMemo(int index, int value);
// Memo codes unlocked from a pushed story scene: their stamp pops the scene.
bool popsAfterStamp(int endCode);

constexpr int memoFirst = 500000;
constexpr int memoLast = 599999;
constexpr int memoNotFound = 4;

} // namespace DialogueEndCodes
