#pragma once
// The memos: their texts from the memo file of the game's language
// ("notes.plist", or its English twin "notesAnother.plist" when
// "isAnotherLaughage" is set, as for the text tables; both hold the same
// number of entries), and their states in "notelist" (one per memo, 4: not
// yet found).

#include <string>
#include <vector>

namespace MemoFile {

constexpr int notFound = 4;

const char* fileName();
std::vector<std::string> texts();
// The states as stored, entry by entry.
std::vector<int> states();
// The state of memo n: a state missing from a short or hand-edited list, or
// one without an icon picture (outside 1..5), reads as not found.
int stateOf(const std::vector<int>& states, size_t n);
// Writes memo n's state; an index the list does not hold changes nothing.
void setState(size_t n, int value);

} // namespace MemoFile
