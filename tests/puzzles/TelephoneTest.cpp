// The telephone keypad: dialling and calling at the places of the pad, and
// the delayed reward of the right number, also when the player leaves.

#include "game/data/WordMap.h"
#include "game/explore/TimedSequence.h"
#include "game/puzzles/MiniGameLayer4.h"
#include "game/story/StoryChapter.h"
#include "tests/puzzles/MiniGameFixture.h"

#include <map>

using namespace engine;

namespace puzzletest {
namespace {

// The pad as drawn: each key's place as fractions of the screen.
const std::map<char, std::pair<double, double>> pad = {
    {'1', {0.25, 0.74}}, {'2', {0.5, 0.74}},  {'3', {0.75, 0.74}}, {'4', {0.25, 0.62}},
    {'5', {0.5, 0.62}},  {'6', {0.75, 0.62}}, {'7', {0.25, 0.5}},  {'8', {0.5, 0.5}},
    {'9', {0.75, 0.5}},  {'#', {0.25, 0.38}}, {'0', {0.5, 0.38}},  {'*', {0.75, 0.38}},
};
const char* const callSound = "GameMusic/SE-useRentalscope.mp3";

class TelephoneTest : public MiniGameTest {
protected:
    static void dial(const std::string& keys) {
        for (char c : keys) tapAt(pad.at(c).first, pad.at(c).second);
    }
    static void call() { tapAt(0.7, 0.26); }
    static MiniGameLayer4* keypad(MiniGameLayer* frame) {
        return dynamic_cast<MiniGameLayer4*>(frame->getPuzzle());
    }
    // Room 121 with the 10-yen coin in the bar and the keypad open on it.
    MiniGameLayer* openKeypad() {
        GameMainBaseLayer* room = continueAt(121);
        bar()->changeItemImage(MiniGameLayer4::coinItem);
        return open(room, "minigame_04", 1000);
    }
};

TEST_F(TelephoneTest, OnlyTheSevenRightDigitsGetThrough) {
    struct Case {
        const char* keys;
        const char* shown; // what the display says before the call
        bool right;
    };
    const Case cases[] = {
        {"5645542", "5645542", true},   {"56455421", "5645542", true}, // the eighth key does nothing
        {"564554", "564554", false},                                   // six digits
        {"1645542", "1645542", false},                                 // a wrong first digit
        {"15645542", "1564554", false}, {"564554#", "564554#", false},
        {"*645542", "*645542", false},  {"", "", false},
    };
    for (const Case& c : cases) {
        RefPtr<MiniGameLayer> frame(openKeypad());
        ProgressFlags::setBool(Flag::minigame04, !c.right);
        dial(c.keys);
        EXPECT_EQ(keypad(frame.get())->dialled(), c.shown) << c.keys;
        EXPECT_EQ(effects(),
                  std::vector<std::string>(std::string(c.shown).size(), "GameMusic/music_tel_in.mp3"))
            << c.keys << ": a sound per dialled character, none after the seventh";
        audio().clear();
        call();
        EXPECT_EQ(frame->getParent(), nullptr) << c.keys;
        EXPECT_EQ(ProgressFlags::getBool(Flag::minigame04), c.right) << c.keys;
        EXPECT_EQ(inBar(MiniGameLayer4::coinItem), !c.right) << c.keys << ": the coin is used up at once";
        EXPECT_EQ(effects(), std::vector<std::string>{callSound}) << c.keys;
        GameDialogueLayer* box = openBox();
        if (c.right) {
            EXPECT_EQ(box, nullptr) << c.keys;
        } else {
            ASSERT_NE(box, nullptr) << c.keys;
            EXPECT_EQ(box->getParent(), shownRoom());
            EXPECT_EQ(linesOf(box), std::vector<std::string>{wordText("12L1A")});
            EXPECT_NE(shield(), nullptr) << "the failure box keeps its own shield";
        }
        seconds(1);
        EXPECT_EQ(inBar(MiniGameLayer4::batteryItem), c.right) << c.keys;
        closeGame();
        launchGame("halvard-puzzles");
    }
}

TEST_F(TelephoneTest, TheBatteryAndTheChapterArriveLater) {
    openKeypad();
    dial("5645542");
    audio().clear();
    call();
    EXPECT_EQ(effects(), std::vector<std::string>{callSound});
    audio().clear();
    // The battery is reserved at the call, shown when the reward comes; the
    // chapter is pending from the call on.
    EXPECT_EQ(item(MiniGameLayer4::batteryItem)->getIsEnable(), 1);
    EXPECT_EQ(StoryChapter::unfinished(), MiniGameLayer4::rewardChapter);
    EXPECT_FALSE(inBar(MiniGameLayer4::batteryItem));
    EXPECT_EQ(TimedSequence::runningCount(), 1);
    seconds(0.7f);
    EXPECT_FALSE(inBar(MiniGameLayer4::batteryItem));
    EXPECT_EQ(storyStep(), 0);
    seconds(0.15f);
    EXPECT_TRUE(inBar(MiniGameLayer4::batteryItem));
    EXPECT_EQ(storyStep(), MiniGameLayer4::rewardChapter);
    std::vector<std::string> later = effects();
    ASSERT_GE(later.size(), 2u);
    EXPECT_EQ(later[0], callSound);
    EXPECT_EQ(later[1], "GameMusic/music_getItem.mp3");
}

// The room that opened the keypad may be gone when the reward comes.
TEST_F(TelephoneTest, TheRewardComesAlsoWhenThePlayerLeavesTheRoomAtOnce) {
    openKeypad();
    dial("5645542");
    call();
    GameMainBaseLayer* room = shownRoom();
    room->arrowRight->activate();
    frames(2);
    ASSERT_NE(shownRoom(), room);
    seconds(1);
    EXPECT_TRUE(inBar(MiniGameLayer4::batteryItem));
    EXPECT_EQ(storyStep(), MiniGameLayer4::rewardChapter);
}

// Home within the delay drops the chapter with the play scene, but the
// battery was the player's from the call on, and the chapter is still
// pending for the continued game.
TEST_F(TelephoneTest, GoingHomeBeforeTheRewardKeepsTheBattery) {
    openKeypad();
    dial("5645542");
    call();
    Stage::getInstance()->replaceScene(Scene::create());
    seconds(1);
    EXPECT_EQ(storyStep(), 0);
    EXPECT_EQ(item(MiniGameLayer4::batteryItem)->getIsEnable(), 1);
    EXPECT_GT(item(MiniGameLayer4::batteryItem)->getScrollIndex(), 0);
    EXPECT_EQ(StoryChapter::unfinished(), MiniGameLayer4::rewardChapter);
    EXPECT_EQ(TimedSequence::runningCount(), 0);
}

} // namespace
} // namespace puzzletest
