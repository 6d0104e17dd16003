#include "game/data/NewGameReset.h"

#include "engine/storage/SettingsStore.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SavePoint.h"

namespace {

struct ResetRule {
    NewGameCaller caller;
    bool gameDataIsSave;
    int pendingStoryStep; // the opening's first step after a new game from the title
    bool resetsHintAndSceneFlags;
    bool flushes;
};

const ResetRule kRules[] = {
    {NewGameCaller::titleNewGame, true, 1, true, false},
    {NewGameCaller::afterEnding, false, 0, false, true},
    {NewGameCaller::endOfDialogue21, false, 0, false, false},
};

const ResetRule& ruleFor(NewGameCaller caller) {
    for (const ResetRule& r : kRules)
        if (r.caller == caller) return r;
    return kRules[0];
}

} // namespace

bool resetSavedGame(NewGameCaller caller) {
    // The flags change in memory first, so the reseed and they land in one
    // commit: no kill leaves "gameDataIsSave" saying otherwise than the rows,
    // and a game killed before its first room is known by its pending opening.
    // When that commit fails the flags go back, beside the records kept.
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    const std::string before = store->serialize();
    const ResetRule& rule = ruleFor(caller);
    ProgressFlags::applyNewGameValues(NewGameStep::everyReset);
    ProgressFlags::setBool(Flag::gameDataIsSave, rule.gameDataIsSave);
    ProgressFlags::setInt(Flag::pendingStoryStep, rule.pendingStoryStep);
    if (rule.resetsHintAndSceneFlags) ProgressFlags::applyNewGameValues(NewGameStep::titleReset);
    if (SavePoint::reset(rule.flushes)) return true;
    store->restore(before);
    return false;
}
