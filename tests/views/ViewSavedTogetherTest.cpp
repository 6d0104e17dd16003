// What a view's tap spends for good is saved together with what it earns: a
// game killed before the lines that follow are read loses neither the memo
// nor the chapter they lead to.

#include "ViewsFixture.h"
#include "game/dialogue/DialogueEndCodes.h"
#include "game/story/StoryChapter.h"

namespace viewtest {
namespace {

using ViewSavedTogetherTest = ViewTest;

// The corner man takes the paper: his memo is recorded at once (its stamp
// waits for his lines), and the chapter his figure and ticket end in is
// pending until it is told.
TEST_F(ViewSavedTogetherTest, ThePaperGivenToTheCornerManSavesItsMemoAndChapter) {
    GameViewPointActionLayer* view = open(241, 2411, 2411, [] { hold(34); });
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(note(34), DialogueEndCodes::memoNotFound);
    tapPhoto(view, 0.5f, 0.3f);
    EXPECT_EQ(item(34)->getIsUsed(), 1);
    EXPECT_EQ(note(34), 2);
    EXPECT_EQ(StoryChapter::unfinished(), 650);

    // His lines, read through, still show the memo's stamp, and keep it.
    engine::RefPtr<GameDialogueLayer> box(lastBox(view));
    ASSERT_NE(box.get(), nullptr);
    for (int i = 0; i < 20 && box->getParent(); ++i) tap(320, 600);
    seconds(0.5f);
    EXPECT_NE(box->getMemoStamp(), nullptr);
    EXPECT_EQ(note(34), 2);
}

// The television switched on for good saves the memo of its first picture
// with it; reading its line shows the memo's stamp once, and a second
// reading of the line (the memo found) shows none.
TEST_F(ViewSavedTogetherTest, TheTelevisionSwitchedOnSavesItsMemo) {
    GameViewPointActionLayer* view = open(111, 111, 111);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(note(32), DialogueEndCodes::memoNotFound);
    tapPhoto(view, 0.2f, 0.8f);
    EXPECT_TRUE(ProgressFlags::getBool(Flag::isTvPoserLineOn));
    EXPECT_EQ(note(32), 1);

    engine::RefPtr<GameDialogueLayer> box(lastBox(view->getParent()) ? lastBox(view->getParent())
                                                                     : lastBox(view));
    ASSERT_NE(box.get(), nullptr);
    for (int i = 0; i < 10 && box->getParent(); ++i) tap(320, 600);
    seconds(0.5f);
    EXPECT_NE(box->getMemoStamp(), nullptr);
    EXPECT_EQ(note(32), 1);

    EXPECT_FALSE(DialogueEndCodes::unlockMemo(*GameDialogueLayer::create(), 32, 1))
        << "the stamp was owed once";
}

// The picture puzzle solved records the memo of close-up 2213's thanks at
// once (the thanks are never shown again); the thanks, read through, still
// show its stamp.
TEST_F(ViewSavedTogetherTest, ThePuzzlesThanksShowTheStampOfTheMemoSavedWithIt) {
    GameViewPointActionLayer* view = open(222, 2213, 0, [] { DialogueEndCodes::recordMemo(5, 1); });
    ASSERT_NE(view, nullptr);
    seconds(0.6f);
    EXPECT_EQ(note(5), 1);
    engine::RefPtr<GameDialogueLayer> box(lastBox(view));
    ASSERT_NE(box.get(), nullptr);
    for (int i = 0; i < 20 && box->getParent(); ++i) tap(320, 600);
    seconds(0.5f);
    EXPECT_NE(box->getMemoStamp(), nullptr);
    EXPECT_EQ(note(5), 1);
}

} // namespace
} // namespace viewtest
