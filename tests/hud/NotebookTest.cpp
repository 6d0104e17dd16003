// The notebook's rows by memo state, its shield and close button, and the
// note layer: a memo's first opening with its words, the comment on the memo,
// a memo already recorded, and recording.

#include "HudFixture.h"
#include "game/app/SceneTags.h"

#include "game/data/DataCenter.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameMainNoteLayer.h"
#include "game/dialogue/MemoFile.h"
#include "game/explore/InsulatingLayer.h"

using namespace engine;

namespace hudtest {
namespace {

// The notebook picture fills the window (scaled 640 / 607 by 1136 / 970); its
// close button stands 0.75 of its size in from the top-right corner.
const Vec2 notebookClose{320 + (607 - 52.5f - 303.5f) * 640 / 607, 568 + (970 - 52.5f - 485) * 1136 / 970};
// The notepad (560 x 760) is centred at (0.5, 0.55) of the window; the memo
// hangs from its top, the record button stands its own height (80) up.
const Vec2 notepadOrigin{320 - 280, 0.55f * 1136 - 380};
// Works out to (320, 724.8), the middle of a memo hanging 280 below the notepad's top edge.
// notepadOrigin must stay defined above, because these constants are initialised in the order they
// are written.
const Vec2 memoPicture = notepadOrigin + Vec2(280, 760 - 280);
const Vec2 recordButton = notepadOrigin + Vec2(280, 80);

// What rowOf read from one line of the list. A part that was not found stays an empty string.
struct Row {
    std::string icon;
    std::string text;
};

class NotebookTest : public HudTest {
protected:
    static void setNotes(const std::string& joined) {
        SettingsStore::getInstance()->setString(ProgressFlags::key(Flag::notelist), joined);
    }
    static std::string notes() {
        return SettingsStore::getInstance()->getString(ProgressFlags::key(Flag::notelist));
    }
    static GameMemoListViewLayer* openNotebook() {
        tapAt(memoButton);
        return onHud<GameMemoListViewLayer>();
    }
    static Row rowOf(GameMemoListViewLayer* book, size_t n) {
        Row row;
        Node* button = book->getList()->getItem(n)->getChildByName("Title Button");
        for (Node* child : button->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child)) row.text = label->getString();
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite && sprite->getFileName().find("/icon") != std::string::npos)
                row.icon = sprite->getFileName();
        }
        return row;
    }
    static std::string icon(int v) { return "GameMain/GameMemo/icon" + std::to_string(v) + ".png"; }
    static GameMainNoteLayer* shownNote() {
        return dynamic_cast<GameMainNoteLayer*>(
            Stage::getInstance()->getRunningScene()->getChildByTag(SceneTags::noteLayer));
    }
    // Opens the memo's note (recording writes 5) and lets a frame run.
    static GameMainNoteLayer* showNote(int memo) {
        GameMainNoteLayer::openNote(memo, 5);
        frames(1);
        return shownNote();
    }
    static std::vector<std::vector<std::string>> noteBoxes(Node* note) {
        std::vector<std::vector<std::string>> out;
        for (GameDialogueLayer* box : boxesOn(note)) out.push_back(linesOf(box));
        return out;
    }
    static std::vector<std::string> words(const char* key) {
        return GameMainBaseLayer::splitWords(wordText(key));
    }
    static void closeBoxes(Node* on) {
        for (int i = 0; i < 8 && !boxesOn(on).empty(); ++i) {
            tap(320, 568);
            seconds(0.5f);
        }
    }
};

TEST_F(NotebookTest, ANewGameShowsEveryMemoAsNotFound) {
    startGame(true);
    GameMemoListViewLayer* book = openNotebook();
    ASSERT_NE(book, nullptr);
    std::vector<std::string> texts = MemoFile::texts();
    // Asserted and not just expected, because the loop below reads one row for each memo and would
    // run past a shorter list.
    ASSERT_EQ(book->getList()->getItems().size(), texts.size());
    for (size_t n = 0; n < texts.size(); ++n) {
        Row row = rowOf(book, n);
        EXPECT_EQ(row.icon, icon(4)) << n;
        EXPECT_EQ(row.text, GameMemoListViewLayer::notFoundText) << n;
    }
}

TEST_F(NotebookTest, AMemoGivenByAnEndCodeShowsItsIconAndText) {
    continueAt(112);
    List states(MemoFile::texts().size(), Value(4));
    DataCenter::getInstance()->setValueVectorForKey(states, ProgressFlags::key(Flag::notelist));
    GameDialogueLayer* box = GameDialogueLayer::create();
    shownRoom()->addChild(box, 100);
    box->makeDialogue(DialogueRecord::createWithStr("..."), false, 500072);
    frames(1);
    closeBoxes(shownRoom());
    GameMemoListViewLayer* book = openNotebook();
    ASSERT_NE(book, nullptr);
    Row row = rowOf(book, 7);
    EXPECT_EQ(row.icon, icon(2));
    EXPECT_EQ(row.text, MemoFile::texts()[7]);
    EXPECT_EQ(rowOf(book, 6).text, GameMemoListViewLayer::notFoundText);
}

TEST_F(NotebookTest, AListOfTheWrongLengthShowsOneRowPerMemoAndIsNotWritten) {
    const size_t memos = MemoFile::texts().size();
    // The first list is too short and has an unreadable third entry. The second is too long: "5"
    // followed by 2 * memos + 10 bars, which leaves empty entries after the first. In both, row 0
    // has a readable state and so shows its text.
    for (const std::string& stored :
         {std::string("2|4|x"), std::string(memos * 2 + 10, '|').insert(0, "5")}) {
        SCOPED_TRACE(stored);
        continueAt(112);
        setNotes(stored);
        GameMemoListViewLayer* book = openNotebook();
        ASSERT_NE(book, nullptr);
        ASSERT_EQ(book->getList()->getItems().size(), memos);
        EXPECT_EQ(rowOf(book, 0).text, MemoFile::texts()[0]);
        EXPECT_EQ(rowOf(book, 2).icon, icon(4)) << "an unreadable state is not found";
        EXPECT_EQ(rowOf(book, memos - 1).text, GameMemoListViewLayer::notFoundText) << "a missing state";
        tapAt(notebookClose);
        // Compared as the raw string: opening and closing the notebook must not put a repaired
        // list in place of the stored one.
        EXPECT_EQ(notes(), stored);
    }
}

TEST_F(NotebookTest, TheNotebookTakesEveryTouchAndItsCloseButtonGivesTheIconsBack) {
    continueAt(112);
    GameMemoListViewLayer* book = openNotebook();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(called("hideIcon", {"5"}));
    // Both taps land on HUD buttons that lie beneath the open notebook. If its shield let touches
    // through, the hint panel or the map would open.
    tapAt(hintButton);
    tapAt(mapButton);
    EXPECT_FALSE(hints()->isVisible());
    EXPECT_FALSE(hud()->mapOpen);
    // Drops the calls made on opening, so that the icons checked below are those handled by the
    // close button.
    host.clear();
    tapAt(notebookClose);
    EXPECT_EQ(onHud<GameMemoListViewLayer>(), nullptr);
    for (const char* i : {"3", "5", "6"}) EXPECT_TRUE(called("showIcon", {i, "0", "0", "0", "0"})) << i;
    EXPECT_TRUE(called("hideIcon", {"7"}));
}

TEST_F(NotebookTest, TheNotebookAndANoteKeepTheirShieldWhenShownAgain) {
    continueAt(112);
    GameMemoListViewLayer* book = openNotebook();
    ASSERT_NE(book, nullptr);
    GameMainNoteLayer* note = showNote(16);
    ASSERT_NE(note, nullptr);
    for (int shown = 0; shown < 3; ++shown) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(childrenOf<InsulatingLayer>(book).size(), 1u);
        EXPECT_EQ(childrenOf<InsulatingLayer>(note).size(), 1u);
        // A scene pushed over play and popped again (a story chapter, the
        // hint panel's web page) shows both once more.
        host.clear();
        Stage::getInstance()->pushScene(Scene::create());
        frames(2);
        Stage::getInstance()->popScene();
        frames(2);
        EXPECT_TRUE(called("hideIcon", {"5"})) << "the HUD's icons hidden again";
    }
}

TEST_F(NotebookTest, ANoteOpenedFirstShowsItsTextAndTheHeroSpeaksThenCommentsOnATap) {
    continueAt(112);
    GameMainNoteLayer* note = showNote(16);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getLocalZOrder(), 2);
    // While the memo is not recorded its button carries the memo's number as tag. The test of a
    // recorded note checks that the number is absent there.
    EXPECT_EQ(note->getMemoButton()->getTag(), 16);
    std::vector<std::string> labels;
    for (Node* child : note->getMemoButton()->getChildren())
        if (auto* label = dynamic_cast<Label*>(child)) labels.push_back(label->getString());
    EXPECT_EQ(labels, (std::vector<std::string>{wordText("noteTitle16") + "\n", wordText("noteText16")}));
    EXPECT_EQ(noteBoxes(note), (std::vector<std::vector<std::string>>{words("22L2A")}));
    // The hero's box has to go first. Left open, it would appear beside the comment in the next
    // check, which expects a single box.
    closeBoxes(note);
    tapAt(memoPicture);
    EXPECT_EQ(noteBoxes(note), (std::vector<std::vector<std::string>>{{wordText("noteComment16")}}));
}

TEST_F(NotebookTest, ARecordedNoteShowsItsPictureOnlyAndRecordingWritesTheValue) {
    continueAt(112);
    List states(MemoFile::texts().size(), Value(4));
    states[16] = Value(5);
    DataCenter::getInstance()->setValueVectorForKey(states, ProgressFlags::key(Flag::notelist));
    RefPtr<GameMainNoteLayer> note(showNote(16));
    ASSERT_NE(note.get(), nullptr);
    EXPECT_NE(note->getMemoButton()->getTag(), 16);
    EXPECT_TRUE(noteBoxes(note.get()).empty());
    tapAt(memoPicture);
    EXPECT_TRUE(noteBoxes(note.get()).empty());

    states[16] = Value(4);
    states[3] = Value(4);
    DataCenter::getInstance()->setValueVectorForKey(states, ProgressFlags::key(Flag::notelist));
    tapAt(recordButton);
    EXPECT_EQ(note->getParent(), nullptr);
    EXPECT_EQ(MemoFile::stateOf(MemoFile::states(), 16), 5);
    bool stamp = false;
    for (Node* child : Stage::getInstance()->getRunningScene()->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(child))
            stamp = stamp || s->getFileName() == "GameMain/GameMemo/dialouge_saveNote_5.png";
    EXPECT_TRUE(stamp);
    EXPECT_TRUE(called("showIcon", {"3", "0", "0", "0", "0"}));
    GameMemoListViewLayer* book = openNotebook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(rowOf(book, 16).icon, icon(5));
    EXPECT_EQ(rowOf(book, 16).text, MemoFile::texts()[16]);
}

TEST_F(NotebookTest, WordsOfThreePartsAreSpokenAsThreeLines) {
    continueAt(112);
    GameMainNoteLayer* note = showNote(5);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(noteBoxes(note).empty()) << "a memo without a text of its own says nothing";
    // The format yields "one_two_3", which is cut at the underscores into three lines of one box.
    // Memo 5 has no words of its own, so this is the only box on the note.
    note->mySetWordEnvent("%s_%s_%d", "one", "two", 3);
    EXPECT_EQ(noteBoxes(note), (std::vector<std::vector<std::string>>{{"one", "two", "3"}}));
}

} // namespace
} // namespace hudtest
