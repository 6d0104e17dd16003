#include "game/data/ProgressFlags.h"

#include "engine/storage/SettingsStore.h"

#include <cassert>
#include <iterator>

namespace {

using enum FlagType;
using enum NewGameStep;

// Each reset step writes its flags in table order: "pencil_can_used" first,
// "specialFocusViewId" last. Hint topic states: 1 = hidden, 2 = shown
// locked, 3 = unlocked.
constexpr FlagInfo kFlags[] = {
    {Flag::saveRoomKeyGameEnd, "saveRoomKeyGameEnd", integer, none, 0},
    // Written by resetSavedGame per caller, once, so no kill leaves it wrong.
    {Flag::gameDataIsSave, "gameDataIsSave", boolean, none, 1},
    {Flag::isFirstGame, "isFirstGame", boolean, mainScene, 1},
    {Flag::isOnHelpStory, "isOnHelpStory", boolean, mainScene, 1},
    {Flag::isHelpStepNum, "isHelpStepNum", integer, mainScene, 1},
    {Flag::isAnotherLanguage, "isAnotherLaughage", boolean, none, 0},
    {Flag::musicOnOrOff, "musicOnOrOff", boolean, none, 0},
    {Flag::voiceOnOrOff, "voiceOnOrOff", boolean, none, 0},
    {Flag::lockStatus1, "1LockStatus", integer, mainScene, 1},
    {Flag::lockStatus2, "2LockStatus", integer, mainScene, 1},
    {Flag::hasTouchedItemKey, "hasTouchedItemKey", integer, none, 0},
    {Flag::pencilCanUsed, "pencil_can_used", boolean, everyReset, 0},
    {Flag::isHavingGlassOne, "isHavingGlassOne", boolean, everyReset, 0},
    {Flag::isTvPoserLineOn, "isTvPoserLineOn", boolean, titleReset, 0},
    {Flag::minigame01, "minigame_01", boolean, everyReset, 0},
    {Flag::minigame02, "minigame_02", boolean, everyReset, 0},
    {Flag::minigame03, "minigame_03", boolean, everyReset, 0},
    {Flag::minigame04, "minigame_04", boolean, everyReset, 0},
    {Flag::currentRoomId, "currentRoomId", integer, everyReset, 12},
    {Flag::specialFocusViewId, "specialFocusViewId", integer, everyReset, 0},
    {Flag::keyHintStatus, "keyHintStatus", integer, titleReset, 0},
    {Flag::keyHintDialogIsDisplay, "keyHintDialogIsDisplay", boolean, titleReset, 0},
    {Flag::keyUnlockMenuTag, "keyUnlockMenuTag", integer, none, 0},
    {Flag::keyHintNoScopeStatus, "keyHintNoScopeStatus", integer, titleReset, 2},
    {Flag::keyHintScopeStatus, "keyHintScopeStatus", integer, titleReset, 2},
    {Flag::keyHintTawaboIconStatus, "keyHintTawaboIconStatus", integer, titleReset, 1},
    {Flag::keyHintTawaboBoxStatus, "keyHintTawaboBoxStatus", integer, titleReset, 1},
    {Flag::keyHintTicketStatus, "keyHintTicketStatus", integer, titleReset, 1},
    {Flag::keyHintCoffeeStatus, "keyHintCoffeeStatus", integer, titleReset, 1},
    {Flag::keyHintCoffeeClipStatus, "keyHintCoffeeClipStatus", integer, titleReset, 1},
    {Flag::keyHintTvNumStatus, "keyHintTvNumStatus", integer, titleReset, 1},
    {Flag::keyHintTv10MoneyStatus, "keyHintTv10MoneyStatus", integer, titleReset, 1},
    {Flag::keyHintTvPenStatus, "keyHintTvPenStatus", integer, titleReset, 1},
    {Flag::keyHintEmaStatus, "keyHintEmaStatus", integer, titleReset, 1},
    {Flag::keyHintPaperStatus, "keyHintPaperStatus", integer, titleReset, 1},
    {Flag::keyHintEbisusanStatus, "keyHintEbisusanStatus", integer, titleReset, 1},
    {Flag::keyHintBoardStatus, "keyHintBoardStatus", integer, titleReset, 1},
    {Flag::keyHintDjStatus, "keyHintDjStatus", integer, titleReset, 1},
    // One 4 (not yet found) per memo, written by the main play scene.
    {Flag::notelist, "notelist", text, mainScene, 0},
    // Set where the hidden share trick shows its button; the play scene
    // reports the trick once and clears it.
    {Flag::hideToTwitter, "hideToTwitter", boolean, none, 0},
    // The first step of a story part that has started and not yet handed
    // back to play (the opening from a new game, a chapter over the play
    // scene), 0 when none; written by resetSavedGame per caller, by the story
    // chapters and by the play scene of a new game.
    {Flag::pendingStoryStep, "pendingStoryStep", integer, none, 0},
};

// Compares each row's enumerator with its index: Flag::isFirstGame has the value 2, so its row
// must be kFlags[2]. A new enumerator needs its row at the same position in the table.
constexpr bool tableInEnumOrder() {
    for (size_t i = 0; i < std::size(kFlags); ++i)
        if (size_t(kFlags[i].flag) != i) return false;
    return true;
}
// info() indexes the table without searching, so a row out of place would make a flag read and
// write another flag's key.
static_assert(tableInEnumOrder(), "the flag table must list the flags in enum order");
// hintTopic() computes a flag by offset, which works only while the topic flags are contiguous:
// positions 23 to 37 give 37 - 23 + 1 = 15. A flag inserted between them breaks the build here.
static_assert(size_t(Flag::keyHintDjStatus) - size_t(Flag::keyHintNoScopeStatus) + 1 ==
              ProgressFlags::hintTopicCount);

} // namespace

namespace ProgressFlags {

// The reference points into the constant table and stays valid for the whole run.
const FlagInfo& info(Flag flag) {
    return kFlags[size_t(flag)];
}

const char* key(Flag flag) {
    return info(flag).key;
}

const FlagInfo* begin() {
    return std::begin(kFlags);
}

const FlagInfo* end() {
    return std::end(kFlags);
}

bool getBool(Flag flag) {
    assert(info(flag).type == boolean);
    return engine::SettingsStore::getInstance()->getBool(key(flag));
}

void setBool(Flag flag, bool value) {
    assert(info(flag).type == boolean);
    engine::SettingsStore::getInstance()->setBool(key(flag), value);
}

int getInt(Flag flag) {
    assert(info(flag).type == integer);
    return engine::SettingsStore::getInstance()->getInteger(key(flag));
}

void setInt(Flag flag, int value) {
    assert(info(flag).type == integer);
    engine::SettingsStore::getInstance()->setInteger(key(flag), value);
}

// Topics count from 1, hence the - 1: topic 1 is keyHintNoScopeStatus itself and topic 6 is five
// further on, keyHintCoffeeStatus. A topic outside 1 to 15 would name a flag that is no topic
// state, so callers check the number first.
Flag hintTopic(int topic) {
    assert(topic >= 1 && topic <= hintTopicCount);
    return Flag(int(Flag::keyHintNoScopeStatus) + topic - 1);
}

// The stored number is range-checked because it may be no topic: 15 is returned as 15, while 0 or
// 16 gives 0. Test for 0 before passing the result to hintTopic(), which asserts on it.
int chosenHintTopic() {
    int topic = getInt(Flag::keyUnlockMenuTag);
    return topic >= 1 && topic <= hintTopicCount ? topic : 0;
}

// everyReset puts currentRoomId to 12 and the other flags of that step to 0 or false; titleReset
// puts hint topics 1 and 2 to 2 and the other thirteen to 1. Calling it with none would overwrite
// settings meant to survive, such as musicOnOrOff, with their filler 0. Text flags match neither
// branch and keep their stored value.
void applyNewGameValues(NewGameStep step) {
    for (const FlagInfo& f : kFlags) {
        if (f.step != step) continue;
        if (f.type == boolean)
            setBool(f.flag, f.newGameValue != 0);
        else if (f.type == integer)
            setInt(f.flag, f.newGameValue);
    }
}

} // namespace ProgressFlags
