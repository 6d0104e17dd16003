// The code keyboard: typing, deleting and checking both word puzzles, tapped
// at the places where the keyboard's table draws its keys.

#include "game/data/WordMap.h"
#include "game/explore/InsulatingLayer.h"
#include "game/puzzles/MiniGameLayer13.h"
#include "tests/puzzles/MiniGameFixture.h"

#include <cstring>

using namespace engine;

namespace puzzletest {
namespace {

// The keyboard's rows as drawn: the keys, the first key's place and the height.
struct Row {
    const char* keys;
    double firstX, y;
};
const Row rows[] = {{"QWERTYUIOP", 0.09, 0.55},
                    {"ASDFGHJKL", 0.14, 0.49},
                    {"ZXCVBNM", 0.23, 0.43},
                    {"!#$%&*", 0.18 + 0.09, 0.37}};

class CodeKeyboardTest : public MiniGameTest {
protected:
    // Taps the keys of text in turn; '<' is the delete button.
    static void type(const std::string& text) {
        for (char c : text) {
            if (c == '<') {
                tapAt(0.3, 0.28);
                continue;
            }
            bool found = false;
            for (const Row& row : rows)
                if (const char* at = std::strchr(row.keys, c)) {
                    tapAt(row.firstX + 0.09 * double(at - row.keys), row.y);
                    found = true;
                }
            ASSERT_TRUE(found) << "no key " << c;
        }
    }
    static void confirm() { tapAt(0.7, 0.28); }

    static MiniGameLayer13* keyboard(MiniGameLayer* frame) {
        return dynamic_cast<MiniGameLayer13*>(frame->getPuzzle());
    }
    static std::vector<std::string> texts(std::initializer_list<const char*> keys) {
        std::vector<std::string> out;
        for (const char* key : keys) out.push_back(wordText(key));
        return out;
    }
    // The play scene with the scope (item 1) in the bar and view 231's room.
    GameMainBaseLayer* play() {
        GameMainBaseLayer* room = continueAt(231);
        bar()->changeItemImage(1);
        return room;
    }
};

TEST_F(CodeKeyboardTest, TypingAndDeletingFillTheSlotsAsTheCursorMoves) {
    struct Case {
        const char* name;
        const char* typed; // '<' deletes
        const char* answer;
        int cursor;
    };
    const Case cases[] = {
        {"minigame_01", "KIRUTO", "KIRUTO", 5},
        {"minigame_01", "KIRUTOX", "KIRUTX", 5}, // seven letters: the last slot is overwritten
        {"minigame_01", "<", "", 0},             // delete at the first slot empties it, cursor stays
        {"minigame_01", "AB<", "AB", 1},         // steps back over an empty slot; B stays
        {"minigame_01", "AB<<C", "C", 1},        // the second delete empties B; A is overwritten
        {"minigame_01", "KIRUTO<<", "KIRU", 3},
        {"minigame_03", "MIKA&LYO", "MIKA&LYO", 7},
        {"minigame_03", "!#$%&*QA", "!#$%&*QA", 7},
        {"minigame_03", "MIKA&LYOZ", "MIKA&LYZ", 7},
    };
    GameMainBaseLayer* room = play();
    for (const Case& c : cases) {
        RefPtr<MiniGameLayer> frame(open(room, c.name, 104));
        type(c.typed);
        MiniGameLayer13* keys = keyboard(frame.get());
        EXPECT_EQ(keys->answer(), c.answer) << c.name << " " << c.typed;
        EXPECT_EQ(keys->getCursor(), c.cursor) << c.name << " " << c.typed;
        // The cursor's box is drawn a tenth larger than the others.
        const float plain = keys->answerField(c.cursor == 0 ? 1 : 0)->getScale();
        for (int i = 0; i < keys->slotCount(); ++i)
            EXPECT_FLOAT_EQ(keys->answerField(i)->getScale(), i == c.cursor ? 1.1f * plain : plain)
                << c.typed << i;
        EXPECT_EQ(effects().size(), std::strlen(c.typed)) << "one sound per key or delete";
        frame->removeFromParent();
    }
}

TEST_F(CodeKeyboardTest, TheAnswerBoxesStayInsideThePanelAndApart) {
    // Every answer box lies inside the puzzle's panel (its title picture's
    // width), apart from the next one, with its letter in the middle; the
    // cursor's larger box too.
    GameMainBaseLayer* room = play();
    for (const char* name : {"minigame_01", "minigame_03"}) {
        RefPtr<MiniGameLayer> frame(open(room, name, 104));
        MiniGameLayer13* keys = keyboard(frame.get());
        float panelLeft = 640, panelRight = 0;
        for (Node* child : keys->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(child);
                s && s->getFileName().find("_monji") != std::string::npos) {
                panelLeft = s->getBoundingBox().getMinX();
                panelRight = s->getBoundingBox().getMaxX();
            }
        ASSERT_LT(panelLeft, panelRight) << name;
        float previousRight = panelLeft;
        for (int i = 0; i < keys->slotCount(); ++i) {
            const Rect box = keys->answerField(i)->getBoundingBox();
            EXPECT_GE(box.getMinX(), previousRight) << name << " box " << i;
            EXPECT_LE(box.getMaxX(), panelRight) << name << " box " << i;
            EXPECT_FLOAT_EQ(keys->getChildByTag(MiniGameLayer13::firstSlotTag + i)->getPositionX(),
                            box.getMidX())
                << name << " box " << i;
            previousRight = box.getMaxX();
        }
        EXPECT_EQ(keys->getChildByTag(MiniGameLayer13::firstSlotTag + keys->slotCount()), nullptr);
        frame->removeFromParent();
    }
}

TEST_F(CodeKeyboardTest, EveryAttemptAtTheFirstPuzzleEndsIt) {
    struct Case {
        const char* typed;
        bool flagBefore, flagAfter;
        std::vector<std::string> lines;
        int endCode;
        const char* sound; // nullptr: none
        bool solved;
    };
    const Case cases[] = {
        {"KIRUTO", false, true, texts({"MINI01_W1", "MINI01_W2", "MINI01_W3"}), 1001,
         "GameMusic/music_game_success.mp3", true},
        {"KIRUT", true, false, texts({"MINI01_F1", "MINI01_F2"}), 0, "GameMusic/music_game_fail.mp3", false},
        {"OTURIK", false, false, texts({"MINI01_F1", "MINI01_F2"}), 0, "GameMusic/music_game_fail.mp3",
         false},
        {"", true, false, texts({"MINI01_F1", "MINI01_F2"}), 0, "GameMusic/music_game_fail.mp3", false},
        // The hidden word neither solves nor fails: the flag keeps its value.
        {"GLIMVE", true, true, texts({"MINI01_S1"}), 1002, nullptr, false},
        {"GLIMVE", false, false, texts({"MINI01_S1"}), 1002, nullptr, false},
    };
    for (const Case& c : cases) {
        GameMainBaseLayer* room = play();
        ProgressFlags::setBool(Flag::minigame01, c.flagBefore);
        RefPtr<MiniGameLayer> frame(open(room, "minigame_01", 1000));
        type(c.typed);
        audio().clear();
        confirm();
        EXPECT_EQ(frame->getParent(), nullptr) << c.typed;
        EXPECT_EQ(ProgressFlags::getBool(Flag::minigame01), c.flagAfter) << c.typed;
        GameDialogueLayer* box = openBox();
        ASSERT_NE(box, nullptr) << c.typed;
        EXPECT_EQ(box->getParent(), room) << c.typed;
        EXPECT_EQ(linesOf(box), c.lines) << c.typed;
        EXPECT_EQ(box->getEndCode(), c.endCode) << c.typed;
        EXPECT_EQ(effects(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{})
            << c.typed;
        EXPECT_EQ(inBar(1), !c.solved) << c.typed;
        EXPECT_EQ(item(3)->getIsEnable(), c.solved ? 1 : 0) << c.typed;
        EXPECT_EQ(host.callsNamed("startGAEvent").size(), 1u) << c.typed;
        closeGame();
        launchGame("halvard-puzzles");
    }
}

// The scope comes back with its lens when the right word's lines are read.
TEST_F(CodeKeyboardTest, TheRightWordGivesTheScopeWithItsLens) {
    GameMainBaseLayer* room = play();
    open(room, "minigame_01", 1000);
    type("KIRUTO");
    confirm();
    EXPECT_FALSE(inBar(3));
    for (int i = 0; i < 3; ++i) tap(320, 600);
    EXPECT_TRUE(inBar(3));
    EXPECT_EQ(linesOf(openBox()), texts({"MINI01_W4", "MINI01_W5", "MINI01_W6"}));
}

TEST_F(CodeKeyboardTest, TheThirdPuzzleGivesTheMedalAndClosesThroughItsLines) {
    GameMainBaseLayer* room = play();
    ProgressFlags::setInt(Flag::lockStatus2, 1);
    RefPtr<MiniGameLayer> frame(open(room, "minigame_03", 104));
    type("MIKA&LYO");
    confirm();
    EXPECT_TRUE(ProgressFlags::getBool(Flag::minigame03));
    EXPECT_EQ(ProgressFlags::getInt(Flag::lockStatus2), 0);
    EXPECT_TRUE(inBar(8));
    GameDialogueLayer* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), frame->getPuzzle());
    EXPECT_EQ(linesOf(box), texts({"MINI03_W1"}));
    EXPECT_EQ(frame->getParent(), room);
    tap(320, 600);
    frames(2);
    EXPECT_EQ(frame->getParent(), nullptr);
    EXPECT_EQ(shield(), nullptr);
    EXPECT_EQ(storyStep(), 251);
}

// The failure box keeps its own shield: the room's arrows and the bar stay
// covered until it is read.
TEST_F(CodeKeyboardTest, TheThirdPuzzlesFailureClosesAtOnceUnderItsBoxsShield) {
    GameMainBaseLayer* room = play();
    ProgressFlags::setBool(Flag::minigame03, true);
    RefPtr<MiniGameLayer> frame(open(room, "minigame_03", 104));
    type("MIKA&LYA");
    audio().clear();
    confirm();
    EXPECT_EQ(frame->getParent(), nullptr);
    EXPECT_FALSE(ProgressFlags::getBool(Flag::minigame03));
    EXPECT_FALSE(inBar(8));
    GameDialogueLayer* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), room);
    EXPECT_EQ(linesOf(box), texts({"MINI03_F1"}));
    EXPECT_NE(dynamic_cast<InsulatingLayer*>(shield()), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"GameMusic/music_game_fail.mp3"});
    closeDialogue();
    EXPECT_EQ(shield(), nullptr);
}

// End code 2211 opens the first puzzle over the box's parent; the box's
// shield gives way to the frame's, and the puzzle's end lifts the frame's,
// not its result box's.
TEST_F(CodeKeyboardTest, TheShieldOfTheOpeningLinesStaysUntilThePuzzlesBoxIsRead) {
    GameMainBaseLayer* room = play();
    GameDialogueLayer* opening = GameDialogueLayer::create();
    opening->makeDialogue(dialogueLinesFromKeys({"22F4A"}), true, 2211);
    room->addChild(opening, 100);
    frames(1);
    RefPtr<Node> kept(shield());
    tap(320, 600);
    auto frames1000 = childrenOf<MiniGameLayer>(room);
    ASSERT_EQ(frames1000.size(), 1u);
    EXPECT_EQ(frames1000[0]->getLocalZOrder(), 1000);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(shield(), frames1000[0]->getShield());
    type("ABCDEF");
    confirm();
    ASSERT_NE(shield(), nullptr);
    EXPECT_EQ(static_cast<InsulatingLayer*>(shield())->getKind(), 2);
    closeDialogue();
    EXPECT_EQ(shield(), nullptr);
}

} // namespace
} // namespace puzzletest
