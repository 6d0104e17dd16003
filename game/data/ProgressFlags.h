#pragma once
// The progress flags: every key of the settings store the game uses, with its
// type and its new-game value, in one table (ProgressFlags.cpp). Code names a
// flag by its Flag enumerator and never spells the key text itself; the memo
// list "notelist" is read and written through DataCenter with key(Flag::notelist).
//
// Flags are read from the store whenever they are needed and written at once.

#include <string>

// Table order: within each new-game step, the order in which the reset writes.
enum class Flag {
    saveRoomKeyGameEnd,
    gameDataIsSave,
    isFirstGame,
    isOnHelpStory,
    isHelpStepNum,
    isAnotherLanguage,
    musicOnOrOff,
    voiceOnOrOff,
    lockStatus1,
    lockStatus2,
    hasTouchedItemKey,
    pencilCanUsed,
    isHavingGlassOne,
    isTvPoserLineOn,
    minigame01,
    minigame02,
    minigame03,
    minigame04,
    currentRoomId,
    specialFocusViewId,
    keyHintStatus,
    keyHintDialogIsDisplay,
    keyUnlockMenuTag,
    // The states of hint topics 1 to 15, in topic order (see hintTopic).
    keyHintNoScopeStatus,
    keyHintScopeStatus,
    keyHintTawaboIconStatus,
    keyHintTawaboBoxStatus,
    keyHintTicketStatus,
    keyHintCoffeeStatus,
    keyHintCoffeeClipStatus,
    keyHintTvNumStatus,
    keyHintTv10MoneyStatus,
    keyHintTvPenStatus,
    keyHintEmaStatus,
    keyHintPaperStatus,
    keyHintEbisusanStatus,
    keyHintBoardStatus,
    keyHintDjStatus,
    notelist,
    hideToTwitter,
    pendingStoryStep,
};

enum class FlagType { boolean, integer, text };

// Which new-game step sets a flag to its new-game value.
enum class NewGameStep {
    none,       // never set at a new game: the previous game's value stays
    everyReset, // set by every reset of the saved game (title, after the ending, dialogue 21)
    titleReset, // set only by the new game from the title (hint and scene flags)
    mainScene,  // set by the main play scene by its own rules when it starts a new game
};

struct FlagInfo {
    Flag flag;
    const char* key;
    FlagType type;
    NewGameStep step;
    int newGameValue; // booleans as 0/1; unused for text and for NewGameStep::none
};

namespace ProgressFlags {

const FlagInfo& info(Flag flag);
const char* key(Flag flag);
// Every flag in table order.
const FlagInfo* begin();
const FlagInfo* end();

bool getBool(Flag flag);
void setBool(Flag flag, bool value);
int getInt(Flag flag);
void setInt(Flag flag, int value);

// The state flag of hint topic 1 to 15.
Flag hintTopic(int topic);
constexpr int hintTopicCount = 15;
// The hint topic chosen for unlocking in keyUnlockMenuTag, or 0 when it holds
// no topic number.
int chosenHintTopic();

// Writes the new-game value of every boolean and integer flag of the given
// step (everyReset or titleReset; the main play scene sets its own flags).
void applyNewGameValues(NewGameStep step);

} // namespace ProgressFlags
