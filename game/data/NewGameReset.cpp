#include "game/data/NewGameReset.h"

#include "engine/storage/UserDefault.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SaveDatabase.h"

namespace {

struct ResetRule {
    NewGameCaller caller;
    bool gameDataIsSave;
    bool resetsHintAndSceneFlags;
    bool flushes;
};

const ResetRule kRules[] = {
    {NewGameCaller::titleNewGame, true, true, false},
    {NewGameCaller::afterEnding, false, false, true},
    {NewGameCaller::endOfDialogue21, false, false, false},
};

const ResetRule& ruleFor(NewGameCaller caller) {
    for (const ResetRule& r : kRules)
        if (r.caller == caller) return r;
    return kRules[0];
}

} // namespace

void resetSavedGame(NewGameCaller caller) {
    sqlite3* db = openDB();
    createDBTable(db, true);
    closeDB(db);

    const ResetRule& rule = ruleFor(caller);
    ProgressFlags::applyNewGameValues(NewGameStep::everyReset);
    ProgressFlags::setBool(Flag::gameDataIsSave, rule.gameDataIsSave);
    if (rule.resetsHintAndSceneFlags) ProgressFlags::applyNewGameValues(NewGameStep::titleReset);
    if (rule.flushes) engine::UserDefault::getInstance()->flush();
}
