// The end-code table: what the closing tap of a dialogue does for each code,
// and the codes that act while their lines are tapped through.

#include "DialogueFixture.h"
#include "game/app/SceneTags.h"

#include "game/data/WordMap.h"

using namespace engine;
using namespace dialoguetest;

namespace {

// Opens dialogue boxes with a given end code, taps them through and compares the effects with what
// the code should do: recorded collaborator calls, sounds, flags, scenes and the input shield.
// Most single-line cases go through closeOneLine, while the large table covers the basic outcomes
// and the later tests take codes that need time, several lines or another scene. A code either
// closes the box or refills the same box with new lines and a new code, so codes can form a chain.
// Tests that loop over cases share one fixture and must clear its records and leftover nodes
// between rows.
class DialogueEndCodeTest : public DialogueTest {
protected:
    // A one-line box with the code; a ground shield stands in when the box
    // puts up none of its own.
    GameDialogueLayer* closeOneLine(int code, bool blocksScene) {
        if (!blocksScene) play->addChild(Layer::create(), 8, SceneTags::dialogueShield);
        GameDialogueLayer* box = openBox({"A"}, blocksScene, code);
        tap();
        return box;
    }
    int effectsPlayed(const std::string& file) const {
        int n = 0;
        // The comparison adds 1 for a matching file and 0 otherwise.
        for (const std::string& f : audio.files("playEffect")) n += f == file;
        return n;
    }
    static constexpr const char* scope = "GameMusic/SE-useRentalscope.mp3";
};

// A closed box is hidden and out of its parent; a chained one stays visible in the room with its
// next lines and code.
enum class Outcome { closed, chained };

TEST_F(DialogueEndCodeTest, ClosingTapRunsTheRowsActionThenItsFollowUp) {
    struct Case {
        int code;
        bool blocksScene;
        std::vector<std::string> log; // collaborator calls, in order
        std::vector<std::string> ga;  // analytics actions
        Outcome outcome;
        bool shieldAfter;
        std::vector<std::string> chained = {}; // lines of the chained dialogue
        int chainedCode = 0;
    } cases[] = {
        {0, true, {}, {}, Outcome::closed, false},
        {0, false, {}, {}, Outcome::closed, true},
        {4242, true, {}, {}, Outcome::closed, false},
        {1, false, {"openingStep4"}, {}, Outcome::closed, true},
        {20, true, {}, {}, Outcome::closed, false},
        {701, true, {}, {}, Outcome::closed, false},
        {999, true, {"veilOff"}, {}, Outcome::closed, false},
        {131, true, {"give 38"}, {}, Outcome::chained, true, {"[13L3A]"}, 0},
        {151, true, {"give 14"}, {"アイスコーヒーゲット表示"}, Outcome::closed, false},
        {171, true, {}, {}, Outcome::chained, true, {"[17F4B]", "[17F4C]", "[17F4D]", "[17F4E]"}, 1711},
        {1711,
         true,
         {"give 40"},
         {"ナゾの板１ゲット（バンド）表示"},
         Outcome::chained,
         true,
         {"[17F4F]"},
         1712},
        {1712, true, {"give 24"}, {}, Outcome::chained, true, {"[17F4G]"}, 1715},
        {1713,
         true,
         {},
         {},
         Outcome::chained,
         true,
         {"[17F2N]", "[17F2O]", "[17F2P]", "[17F2Q]", "[17F2R]", "[17F2S]"},
         1714},
        {1714, true, {"give 43"}, {"ラジオDJイベントクリア表示"}, Outcome::closed, false},
        {2212, true, {"give 1"}, {}, Outcome::closed, false},
        {2213, true, {"viewPoint 2213,0,221", "fadeIn view 2213"}, {}, Outcome::closed, false},
        {2321, true, {"remove 8"}, {}, Outcome::closed, false},
        {2411,
         true,
         {"give 35", "give 12", "hide kadobito_atari"},
         {"角の人イベントクリア表示"},
         Outcome::closed,
         false},
        {2412, true, {"hide kadobito_bazure"}, {}, Outcome::closed, false},
        {1001,
         true,
         {"give 3"},
         {},
         Outcome::chained,
         true,
         {"[MINI01_W4]", "[MINI01_W5]", "[MINI01_W6]"},
         10005},
        {10001, true, {}, {}, Outcome::chained, true, {"[24FS2A]"}, 10002},
        {10003, false, {"give 7", "closeUp -7"}, {}, Outcome::closed, false},
        {10004, false, {"give 35", "story 650"}, {"角の人イベントクリア表示"}, Outcome::closed, false},
        {10005, false, {"story 350"}, {}, Outcome::closed, false},
        {30201, false, {"story 201"}, {}, Outcome::closed, true},
        {30435, false, {"story 435"}, {}, Outcome::closed, true},
        {30550, true, {"story 550"}, {}, Outcome::closed, false},
        {30460,
         true,
         {"viewPoint 1711,1711,171", "fadeIn view 1711", "closeUpFlagOff"},
         {},
         Outcome::closed,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        log.clear();
        host.clear();
        GameDialogueLayer* box = closeOneLine(c.code, c.blocksScene);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(gaActions(), c.ga);
        EXPECT_EQ(shield() != nullptr, c.shieldAfter);
        if (c.outcome == Outcome::closed) {
            EXPECT_EQ(box->getParent(), nullptr);
            EXPECT_FALSE(box->isVisible());
        } else {
            ASSERT_EQ(box->getParent(), room);
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->getEndCode(), c.chainedCode);
            EXPECT_TRUE(box->getBlocksScene());
            ASSERT_EQ(box->getLines().size(), c.chained.size());
            for (size_t i = 0; i < c.chained.size(); ++i)
                EXPECT_EQ(box->getLines().at(i)->getDialogueStr(), c.chained[i]);
            box->removeFromParent();
        }
        play->removeChildByTag(SceneTags::dialogueShield);
        for (Node* child : std::vector<Node*>(room->getChildren())) child->removeFromParent();
        frames(1);
    }
}

TEST_F(DialogueEndCodeTest, ThePuzzleBoxCodePlaysTheScopeSound) {
    closeOneLine(1001, true);
    EXPECT_EQ(effectsPlayed(scope), 1);
}

TEST_F(DialogueEndCodeTest, MemoCodesRecordTheMemoShowItsStampAndSomeReturnToPlay) {
    enum class Pops { never, afterStamp, atOnce };
    struct Case {
        int code;
        int index, before;
        int after; // the entry afterwards
        int stamp; // stamp number shown, 0 for none
        Pops pops;
        std::vector<std::string> log = {};
    } cases[] = {
        {500072, 7, 4, 2, 2, Pops::afterStamp},
        {500361, 36, 4, 1, 1, Pops::never},
        {500223, 22, 4, 3, 3, Pops::afterStamp},
        // Already found: no stamp, and a chapter's last memo hands back to
        // play at once rather than waiting for a stamp that never plays.
        {500072, 7, 5, 5, 0, Pops::atOnce},
        {500361, 36, 1, 1, 0, Pops::never},
        {2212, 9, 4, 3, 3, Pops::never, {"give 1"}},
        {10002, 34, 4, 2, 2, Pops::never, {"give 12", "closeUp -12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        log.clear();
        freshNotes();
        std::vector<int> want = notes();
        List values = DataCenter::getInstance()->getValueVectorByKey(ProgressFlags::key(Flag::notelist));
        values[c.index] = Value(c.before);
        DataCenter::getInstance()->setValueVectorForKey(values, ProgressFlags::key(Flag::notelist));
        want[c.index] = c.after;

        // Memo lines are often read over a story scene pushed over play.
        Scene* story = Scene::create();
        Stage::getInstance()->pushScene(story);
        frames(1);
        Layer* storyLayer = Layer::create();
        story->addChild(storyLayer);
        GameDialogueLayer* box = GameDialogueLayer::create();
        box->makeDialogue(dialogueLinesFromTexts({"A", std::to_string(c.code)}), false, 0);
        storyLayer->addChild(box, 100);
        EXPECT_EQ(box->getEndCode(), c.code);
        tap();
        EXPECT_EQ(notes(), want);
        EXPECT_EQ(log, c.log);
        Sprite* stamp = box->getMemoStamp();
        if (c.stamp == 0) {
            EXPECT_EQ(stamp, nullptr);
        } else {
            ASSERT_NE(stamp, nullptr);
            EXPECT_EQ(stamp->getFileName(),
                      "GameMain/GameMemo/dialouge_saveNote_" + std::to_string(c.stamp) + ".png");
            EXPECT_EQ(stamp->getParent(), story);
            // Clear of the box, above it: the line stays readable under the stamp.
            const Sprite* frame = box->getBox();
            EXPECT_GT(stamp->getPosition().y - 0.5f * stamp->getContentSize().height,
                      frame->getPosition().y + 0.5f * frame->getContentSize().height);
        }
        frames(150); // 2.5 s: the stamp is still fading out
        EXPECT_EQ(Stage::getInstance()->getRunningScene(), c.pops == Pops::atOnce ? play : story);
        frames(20);
        EXPECT_EQ(Stage::getInstance()->getRunningScene(), c.pops == Pops::never ? story : play);
        if (c.pops == Pops::never) {
            Stage::getInstance()->popScene();
            frames(1);
        }
        ASSERT_EQ(Stage::getInstance()->getRunningScene(), play);
    }
}

// The tap only starts a wait: the old line stays up, the pending action holds 10 and there is no
// shield. The new lines must still be absent after 47 frames and present after 49, so the wait is
// about 0.8 seconds.
TEST_F(DialogueEndCodeTest, CodeTenWaitsThenTellsTheOpeningLinesOnTheSameBox) {
    GameDialogueLayer* box = openBox({"A"}, false, 10);
    tap();
    EXPECT_EQ(effectsPlayed(scope), 1);
    EXPECT_EQ(box->getParent(), room);
    EXPECT_EQ(box->getPendingAction(), 10);
    EXPECT_EQ(shield(), nullptr);
    frames(47);
    EXPECT_EQ(shownText(box), "A");
    frames(2);
    EXPECT_EQ(box->getPendingAction(), 0);
    EXPECT_EQ(box->getEndCode(), 0);
    // Keys begining13 to begining19, seven lines in all, replace the single one, and the shield
    // returns with them.
    ASSERT_EQ(box->getLines().size(), 7u);
    EXPECT_EQ(shownText(box), "[begining13]");
    EXPECT_EQ(box->getLines().at(6)->getDialogueStr(), "[begining19]");
    EXPECT_NE(shield(), nullptr);

    // A stale continuation does nothing.
    box->playASound(0);
    // No action is pending any more, so the repeated call must not restart the lines.
    EXPECT_EQ(shownText(box), "[begining13]");
}

TEST_F(DialogueEndCodeTest, CoinFliesIntoTheBar) {
    GameDialogueLayer* box = closeOneLine(20001, false);
    EXPECT_EQ(box->getParent(), nullptr);
    // The box did not block, so this is the ground shield from closeOneLine, which the code has to
    // lift as well.
    EXPECT_EQ(shield(), nullptr);
    EXPECT_EQ(effectsPlayed("GameMusic/others/coindrop.mp3"), 1);
    EXPECT_EQ(log, std::vector<std::string>{"flyIn 44 GameMain/GameMainItem/item_5yen_small.png"});
}

TEST_F(DialogueEndCodeTest, NewGameReplacesTheStoryByThePlaySceneAndLeavesTheBoxUp) {
    GameDialogueLayer* box = openBox({"A"}, false, 60001);
    tap();
    EXPECT_EQ(log, std::vector<std::string>{"newGameScene"});
    EXPECT_EQ(box->getParent(), room);
    EXPECT_EQ(box->getEndCode(), 0);
    frames(1);
    EXPECT_NE(Stage::getInstance()->getRunningScene(), play);
}

TEST_F(DialogueEndCodeTest, PoppingCodesReturnToPlayAndPushTheirChapter) {
    for (int code : {30600, 30700}) {
        Scene* story = Scene::create();
        Stage::getInstance()->pushScene(story);
        frames(1);
        log.clear();
        GameDialogueLayer* box = GameDialogueLayer::create();
        box->makeDialogue(DialogueRecord::createWithStr("A"), false, code);
        story->addChild(box, 100);
        tap();
        EXPECT_EQ(log, std::vector<std::string>{"story " + std::to_string(code - 30000)});
        frames(1);
        EXPECT_EQ(Stage::getInstance()->getRunningScene(), play);
    }
}

TEST_F(DialogueEndCodeTest, LineHooksActWhileTheLinesAreTappedThrough) {
    struct Case {
        int code;
        int scopeAtTap; // the tap (1-based) that plays the scope sound, 0 for none
    } cases[] = {{20, 4}, {701, 4}, {21, 3}, {0, 0}, {1710, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        audio.clear();
        // Six lines and five taps, so the closing tap is never reached and any sound comes from a
        // line in between.
        GameDialogueLayer* box = openBox({"A", "B", "C", "D", "E", "F"}, false, c.code);
        for (int t = 1; t <= 5; ++t) {
            int before = effectsPlayed(scope);
            tap();
            // Counting the difference for each tap catches a sound that comes too early, too late
            // or twice.
            EXPECT_EQ(effectsPlayed(scope) - before, t == c.scopeAtTap ? 1 : 0) << "tap " << t;
        }
        box->removeFromParent();
        frames(1);
    }
}

TEST_F(DialogueEndCodeTest, BandDialogueDarkensThenShowsTheApplauseAndChains) {
    GameDialogueLayer* box = openBox({"A", "B", "C", "D"}, true, 1710);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"bandEnd", "remove 22", "reserve 40", "reserve 24"}));
    EXPECT_EQ(ProgressFlags::getInt(Flag::pendingStoryStep), 490);
    tap();
    EXPECT_EQ(box->getChildByTag(SceneTags::darkLayer), nullptr);
    tap();
    auto* dark = box->getChildByTag<ColorLayer*>(SceneTags::darkLayer);
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getLocalZOrder(), -2);
    EXPECT_EQ(dark->getOpacity(), 0);
    frames(13);
    EXPECT_EQ(dark->getOpacity(), 255);

    tap();
    EXPECT_EQ(log.back(), "picture GameMain/GameViewPoint/viewPoint_1711_6.jpg");
    EXPECT_EQ(box->getEndCode(), 171);
    EXPECT_EQ(shownText(box), "[17F4A]");
    frames(32);
    EXPECT_EQ(box->getChildByTag(SceneTags::darkLayer), nullptr);
}

// The line that ends the band's performance saves the band's thanks with
// the opened lock: the stepladder (24) is reserved then, so the hint moves
// on when board 31 is held already, and chapter 490 is pending before its
// lines are read.
TEST_F(DialogueEndCodeTest, TheBandsThanksAreSavedWhenItsPerformanceEnds) {
    struct Case {
        int enabled31;
        int hint;
    } cases[] = {{1, 7}, {0, 4}};
    for (const Case& c : cases) {
        ProgressFlags::setInt(Flag::keyHintStatus, 4);
        ProgressFlags::setInt(Flag::pendingStoryStep, 0);
        GameApplication::getItemMapInstance()->at("31")->setIsEnable(c.enabled31);
        GameApplication::getItemMapInstance()->at("24")->setIsEnable(0);
        GameDialogueLayer* box = openBox({"A", "B"}, true, 1710);
        tap();
        EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), c.hint) << c.enabled31;
        EXPECT_EQ(ProgressFlags::getInt(Flag::pendingStoryStep), 490);
        box->removeFromParent();
        play->removeChildByTag(SceneTags::dialogueShield);
        frames(1);
    }
}

TEST_F(DialogueEndCodeTest, DialogueTwentyOneResetsTheSavedGameOnItsLastTap) {
    ProgressFlags::setInt(Flag::currentRoomId, 231);
    ProgressFlags::setBool(Flag::gameDataIsSave, true);
    ProgressFlags::setBool(Flag::minigame01, true);
    ProgressFlags::setBool(Flag::isFirstGame, true);
    GameApplication::getItemMapInstance()->at("1")->setIsEnable(1);
    GameDialogueLayer* box = openBox({"A"}, false, 21);
    // Only the press is sent here: the reset must be complete before the finger lifts, and the
    // release then closes the box. Room 231 becomes 12 and item 1 is taken away, but isFirstGame
    // keeps its value.
    touch(Phase::BEGAN);
    EXPECT_EQ(ProgressFlags::getInt(Flag::currentRoomId), 12);
    EXPECT_FALSE(ProgressFlags::getBool(Flag::gameDataIsSave));
    EXPECT_FALSE(ProgressFlags::getBool(Flag::minigame01));
    EXPECT_TRUE(ProgressFlags::getBool(Flag::isFirstGame));
    EXPECT_EQ(GameApplication::getItemMapInstance()->at("1")->getIsEnable(), 0);
    touch(Phase::ENDED);
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(DialogueEndCodeTest, MiniGameCodesOpenAndCloseTheFrame) {
    // 2211 opens mini-game 1 over the opener and keeps the shield for it.
    closeOneLine(2211, true);
    Node* game = room->getChildByName("minigame_01");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLocalZOrder(), 1000);
    EXPECT_NE(shield(), nullptr);

    // Without a frame to lift it the shield must not stay up.
    dialogueCollaborators().createMiniGame = [](const char*) { return static_cast<Node*>(nullptr); };
    closeOneLine(2211, true);
    EXPECT_EQ(shield(), nullptr);
    // Puts the recording collaborators back in place of the failing factory. The shield is then
    // added by hand, because the failed opening left none.
    recordCollaborators();
    play->addChild(Layer::create(), 8, SceneTags::dialogueShield);

    // 3001 is said from the keyboard inside the frame: the frame goes, the
    // shield comes down and chapter 251 follows.
    Layer* keyboard = Layer::create();
    game->addChild(keyboard);
    GameDialogueLayer* box = openBox({"A"}, true, 3001, keyboard);
    tap();
    EXPECT_EQ(game->getParent(), nullptr);
    // The box is not detached from the keyboard; it leaves the scene along with the frame that
    // holds them both.
    EXPECT_EQ(box->getParent(), keyboard);
    EXPECT_EQ(shield(), nullptr);
    EXPECT_EQ(log.back(), "story 251");
}

TEST_F(DialogueEndCodeTest, TelescopeViewOpensWithOneCodeAndClosesWithTheNext) {
    closeOneLine(2614, true);
    EXPECT_EQ(effectsPlayed(scope), 1);
    // Code 2614 names the view after the code that will close it, 2615.
    Node* view = room->getChildByName("view 2615");
    ASSERT_NE(view, nullptr);
    GameDialogueLayer* box = openBox({"A"}, true, 2615);
    tap();
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(box->getEndCode(), 30550);
    EXPECT_EQ(shownText(box), "[26F5K]");
    // Both entries come from opening; closing removes the view without another collaborator call.
    // The box is left with 30550, which opens chapter 550 when its line is tapped away.
    std::vector<std::string> want = {"viewPoint 2615,0,261", "fadeIn view 2615"};
    EXPECT_EQ(log, want);
}

TEST_F(DialogueEndCodeTest, ShareCodeSharesAndAlwaysLiftsTheShield) {
    GameDialogueLayer* box = closeOneLine(1002, false);
    auto shares = host.callsNamed("shareTwitter");
    ASSERT_EQ(shares.size(), 1u);
    // Compared with wordText, not with a fixed string, so the check holds whatever text the table
    // gives for the key.
    EXPECT_EQ(shares[0].args.at(0), wordText("shareSecretText"));
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_EQ(shield(), nullptr);
}

TEST_F(DialogueEndCodeTest, ClosingTheItemCloseUpFromADialogueDropsItsShield) {
    // This is a different shield from the dialogue's own, under a different tag. Code 30460 ends
    // the item close-up, so it must remove this one too.
    play->addChild(Layer::create(), 8, SceneTags::itemShowShield);
    closeOneLine(30460, true);
    EXPECT_EQ(play->getChildByTag(SceneTags::itemShowShield), nullptr);
}

} // namespace
