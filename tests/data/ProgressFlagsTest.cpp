// Progress flags in the settings store: fresh-install values, the new-game
// reset of each of its three callers, and the "|"-joined lists of DataCenter.

#include "SaveFixture.h"

#include "game/data/DataCenter.h"
#include "game/data/NewGameReset.h"
#include "game/data/ProgressFlags.h"

#include <map>
#include <set>

namespace {

engine::SettingsStore& store() {
    return *engine::SettingsStore::getInstance();
}

using ProgressFlagsTest = SaveFixture;

TEST_F(ProgressFlagsTest, FreshInstallReadsNoSavedGameAndSoundOn) {
    EXPECT_FALSE(ProgressFlags::getBool(Flag::gameDataIsSave));
    EXPECT_FALSE(ProgressFlags::getBool(Flag::isFirstGame));
    // Nothing is stored yet, so false is the state a new player starts with, and the test's name
    // takes it as sound on.
    EXPECT_FALSE(ProgressFlags::getBool(Flag::musicOnOrOff));
    EXPECT_FALSE(ProgressFlags::getBool(Flag::voiceOnOrOff));
    EXPECT_EQ(ProgressFlags::getInt(Flag::currentRoomId), 0);
}

TEST_F(ProgressFlagsTest, EveryKeyIsNamedOnceAndHintTopicsAreInOrder) {
    std::set<std::string> keys;
    for (auto* f = ProgressFlags::begin(); f != ProgressFlags::end(); ++f)
        EXPECT_TRUE(keys.insert(f->key).second) << f->key;
    // Topics count from 1. The first, eighth and fifteenth are checked, so a key inserted or
    // dropped between them shifts a later one and fails.
    EXPECT_STREQ(ProgressFlags::key(ProgressFlags::hintTopic(1)), "keyHintNoScopeStatus");
    EXPECT_STREQ(ProgressFlags::key(ProgressFlags::hintTopic(8)), "keyHintTvNumStatus");
    EXPECT_STREQ(ProgressFlags::key(ProgressFlags::hintTopic(15)), "keyHintDjStatus");
}

// The reset writes "gameDataIsSave" once, with its caller's value; a reset step
// that also wrote it would leave a window in which a killed process offers a
// saved game that was already cleared.
TEST_F(ProgressFlagsTest, ResetStepsLeaveTheSavedGameFlagToTheirCaller) {
    for (NewGameStep step : {NewGameStep::everyReset, NewGameStep::titleReset, NewGameStep::mainScene})
        for (bool saved : {false, true}) {
            // Both values are tried with each step: a step that wrote false would go unnoticed if
            // the flag were false beforehand.
            ProgressFlags::setBool(Flag::gameDataIsSave, saved);
            ProgressFlags::applyNewGameValues(step);
            EXPECT_EQ(ProgressFlags::getBool(Flag::gameDataIsSave), saved) << int(step);
        }
}

// What each caller of the new-game reset leaves in the store, by key. Keys
// missing from a caller's column keep the value of the game before.
struct ResetCase {
    NewGameCaller caller;
    const char* name;
    // The value the flag must have after the reset, whatever it was before.
    bool gameDataIsSave;
    // False means that the hint and scene flags must keep their old values, which the test checks
    // as well.
    bool resetsHints;
};

// SaveFixture already is a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class NewGameResetTest : public SaveFixture, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(NewGameResetTest, SetsItsFlagsAndKeepsTheRest) {
    const std::map<std::string, int> everyReset = {
        {"pencil_can_used", 0}, {"isHavingGlassOne", 0}, {"minigame_01", 0},    {"minigame_02", 0},
        {"minigame_03", 0},     {"minigame_04", 0},      {"currentRoomId", 12}, {"specialFocusViewId", 0}};
    const std::map<std::string, int> hintAndScene = {
        {"isTvPoserLineOn", 0},         {"keyHintStatus", 0},       {"keyHintDialogIsDisplay", 0},
        {"keyHintNoScopeStatus", 2},    {"keyHintScopeStatus", 2},  {"keyHintTawaboIconStatus", 1},
        {"keyHintTawaboBoxStatus", 1},  {"keyHintTicketStatus", 1}, {"keyHintCoffeeStatus", 1},
        {"keyHintCoffeeClipStatus", 1}, {"keyHintTvNumStatus", 1},  {"keyHintTv10MoneyStatus", 1},
        {"keyHintTvPenStatus", 1},      {"keyHintEmaStatus", 1},    {"keyHintPaperStatus", 1},
        {"keyHintEbisusanStatus", 1},   {"keyHintBoardStatus", 1},  {"keyHintDjStatus", 1}};
    const char* const kept[] = {"isFirstGame",       "isAnotherLaughage",  "musicOnOrOff",
                                "voiceOnOrOff",      "saveRoomKeyGameEnd", "keyUnlockMenuTag",
                                "hasTouchedItemKey", "isOnHelpStory",      "isHelpStepNum",
                                "1LockStatus",       "2LockStatus"};

    launch();
    // A game in progress: every flag holds a value no reset writes.
    for (auto* f = ProgressFlags::begin(); f != ProgressFlags::end(); ++f)
        if (f->type == FlagType::integer)
            store().setInteger(f->key, 3);
        else if (f->type == FlagType::boolean)
            store().setBool(f->key, true);

    const engine::Dict before = store().values();

    resetSavedGame(GetParam().caller);
    engine::SettingsStore::destroyInstance(); // read back from the file
    const engine::Dict& after = store().values();

    for (auto& [key, value] : everyReset) EXPECT_EQ(store().getInteger(key), value) << key;
    EXPECT_EQ(store().getBool("gameDataIsSave"), GetParam().gameDataIsSave);
    for (auto& [key, value] : hintAndScene)
        if (GetParam().resetsHints)
            EXPECT_EQ(store().getInteger(key), value) << key;
        else
            EXPECT_TRUE(after.at(key) == before.at(key)) << key;
    for (const char* key : kept) EXPECT_TRUE(after.at(key) == before.at(key)) << key;
}

// Only the title's new game ends with a saved game on offer and fresh hints; the other two callers
// clear the saved game and leave the hints alone.
INSTANTIATE_TEST_SUITE_P(Callers, NewGameResetTest,
                         ::testing::Values(ResetCase{NewGameCaller::titleNewGame, "title", true, true},
                                           ResetCase{NewGameCaller::afterEnding, "afterEnding", false, false},
                                           ResetCase{NewGameCaller::endOfDialogue21, "dialogue21", false,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stored string and the values that must be read from it.
struct SplitCase {
    const char* stored;
    std::vector<std::string> read;
};

using DataCenterTest = SaveFixture;

TEST_F(DataCenterTest, JoinsWithBarsAndSplitsAtEveryBar) {
    const SplitCase cases[] = {
        {"", {""}},        {"4", {"4"}},    {"4|1|4", {"4", "1", "4"}},
        {"4|", {"4", ""}}, {"|", {"", ""}}, {"||7", {"", "", "7"}},
    };
    for (const SplitCase& c : cases) {
        store().setString("notelist", c.stored);
        engine::List values = DataCenter::getInstance()->getValueVectorByKey("notelist");
        std::vector<std::string> texts;
        for (auto& v : values) texts.push_back(v.asString());
        EXPECT_EQ(texts, c.read) << '"' << c.stored << '"';
    }
}

TEST_F(DataCenterTest, StoresIntegersAsTextThatReadsBackAsIntegers) {
    const char* key = ProgressFlags::key(Flag::notelist);
    DataCenter* center = DataCenter::getInstance();
    EXPECT_EQ(center, DataCenter::getInstance());

    center->setValueVectorForKey({engine::Value(4), engine::Value(2), engine::Value(4)}, key);
    EXPECT_EQ(store().getString(key), "4|2|4");
    center->setValueVectorForKey({engine::Value(3)}, key);
    EXPECT_EQ(store().getString(key), "3");
    center->setValueVectorForKey({}, key);
    EXPECT_EQ(store().getString(key), "");

    center->setValueVectorForKey({engine::Value(1), engine::Value(4)}, key);
    store().save();
    engine::SettingsStore::destroyInstance();
    engine::List read = center->getValueVectorByKey(key);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].asInt(), 1);
    EXPECT_EQ(read[1].asInt(), 4);

    // A key never written: one empty value, reading as 0.
    engine::List never = center->getValueVectorByKey("neverWritten");
    ASSERT_EQ(never.size(), 1u);
    EXPECT_EQ(never[0].asInt(), 0);
}

} // namespace
