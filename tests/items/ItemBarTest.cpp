// The inventory bar: slots kept in the item records and restored from them,
// the gap closing on removal, reservations, selection and the long press by
// touches at the slots' places, the full bar and bad input.

#include "ItemsFixture.h"

namespace itemtest {
namespace {

class ItemBarTest : public ItemsTest {};

TEST_F(ItemBarTest, AFreshGameHasTwentyEmptySlotsAndNoSelection) {
    continueAt(111);
    EXPECT_EQ(bar()->slotSize, slotEdge);
    EXPECT_EQ(slots(GameMainItemView::slotCount), std::vector<int>(GameMainItemView::slotCount, 0));
    EXPECT_EQ(bar()->itemScrollView->getContentSize().width, float(0.68 * 640));
    EXPECT_EQ(bar()->itemScrollView->getScrollAreaSize().width, float(0.68 * 640)) << "nothing to scroll to";
    EXPECT_FALSE(bar()->hasSelectedItem);
    EXPECT_EQ(ProgressFlags::getInt(Flag::hasTouchedItemKey), 0);
}

TEST_F(ItemBarTest, PickingUpPlaysItsSoundAndTakesTheFirstFreeSlot) {
    continueAt(111);
    give({14, 16, 24, 41, 24});
    EXPECT_EQ(slots(5), (std::vector<int>{14, 16, 24, 41, 0})) << "an item given twice holds one slot";
    EXPECT_EQ(effects(),
              (std::vector<std::string>{"GameMusic/music_getItem.mp3", "GameMusic/music_item_coffee.mp3",
                                        "GameMusic/music_getItem.mp3", "GameMusic/music_getItem.mp3",
                                        "GameMusic/music_getItem.mp3"}));
    EXPECT_EQ(scrollIndexes({14, 16, 24, 41}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(item(24)->getIsEnable(), 1);
    EXPECT_EQ(bar()->itemScrollView->getScrollAreaSize().width, 4 * slotEdge);
}

TEST_F(ItemBarTest, AContinuedGameRestoresTheSlotsWithGapsAndMovesACollidingRecord) {
    // Records with a good index keep their slot, and the others then take the first free one. In
    // the second case 41 shares index 2 with 24 and, as 9 holds 3, moves to 4. In the third, 25
    // lies past the twenty slots, so 14 goes to 2 because 24 has 1. Each moved record costs one
    // log line.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> held; // item, scrollIndex
        std::vector<int> shown;                // first five slots
        std::vector<int> indexes;              // the records' indexes afterwards
        size_t logLines;
    } cases[] = {
        {"gap stays", {{14, 1}, {24, 2}, {41, 4}}, {14, 24, 0, 41, 0}, {1, 2, 4}, 0},
        {"two records on one slot", {{14, 1}, {24, 2}, {41, 2}, {9, 3}}, {14, 24, 9, 41, 0}, {1, 2, 4, 3}, 1},
        {"past the last slot", {{14, 25}, {24, 1}}, {24, 14, 0, 0, 0}, {2, 1}, 1},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh game, so the fixture is set up and torn down by hand inside the
        // loop.
        SetUp();
        // The records are filled before continueAt, since that call builds the bar from them.
        for (auto [id, index] : c.held) {
            item(id)->setIsEnable(1);
            item(id)->setScrollIndex(index);
        }
        continueAt(111);
        EXPECT_EQ(slots(5), c.shown) << c.what;
        std::vector<int> indexes;
        for (auto [id, index] : c.held) indexes.push_back(item(id)->getScrollIndex());
        EXPECT_EQ(indexes, c.indexes) << c.what;
        EXPECT_EQ(logged.size(), c.logLines) << c.what;
        EXPECT_EQ(bar()->selectedItemID, 0);
        TearDown();
    }
    // The test framework calls TearDown once more after the body. This gives it a fixture to take
    // down.
    SetUp();
}

TEST_F(ItemBarTest, RemovingAnItemClosesTheGapAndDropsAnySelection) {
    // Twenty different items, enough to fill the bar. Their position in the list is the slot they
    // take, because they are added in this order to an empty bar.
    const std::vector<int> all = {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 24, 25};
    struct Case {
        // Covers the first slot, one in the middle, the last held one and the last of a full bar.
        // With 15 held and slot 12 removed, item 15 goes and 16 and 17 move down from slots 13 and
        // 14 to 12 and 13.
        int held, removedSlot;
    } cases[] = {{5, 0}, {15, 12}, {5, 4}, {20, 19}};
    for (const Case& c : cases) {
        SetUp();
        continueAt(111);
        for (int i = 0; i < c.held; ++i) bar()->changeItemImage(all[size_t(i)]);
        // Selects an item other than the one removed: the last held, or the first when the last is
        // to go. The selection must drop even though its own item stays.
        tapSlot(c.held - 1 == c.removedSlot ? 0 : c.held - 1);
        ASSERT_TRUE(bar()->hasSelectedItem);
        const int removed = all[size_t(c.removedSlot)];
        bar()->removeItemImage(removed);
        // The held items without the removed one, and a 0 for the slot that falls free at the end.
        // For the first case this is 2, 3, 5, 7, 0.
        std::vector<int> expected(all.begin(), all.begin() + c.held);
        expected.erase(expected.begin() + c.removedSlot);
        expected.push_back(0);
        EXPECT_EQ(slots(c.held), expected) << c.held << " items, slot " << c.removedSlot;
        for (int i = 0; i < c.held - 1; ++i) EXPECT_EQ(item(expected[size_t(i)])->getScrollIndex(), i + 1);
        // A removed item gives up its slot and is marked used, yet it stays enabled. Code that
        // looks for items in the bar therefore cannot go by the enabled state alone.
        EXPECT_EQ(item(removed)->getScrollIndex(), 0);
        EXPECT_EQ(item(removed)->getIsUsed(), 1);
        EXPECT_EQ(item(removed)->getIsEnable(), 1);
        EXPECT_EQ(bar()->selectedItemID, 0) << "any removal drops the selection";
        EXPECT_FALSE(bar()->hasSelectedItem);
        for (int i = 0; i < GameMainItemView::slotCount; ++i)
            EXPECT_FALSE(bar()->slot(i)->pickedSprite->isVisible()) << "frame of slot " << i;
        TearDown();
    }
    SetUp();
}

TEST_F(ItemBarTest, AReservedSlotIsNotFreeMovesWithTheOthersAndShowsItsItemWhenGiven) {
    continueAt(111);
    give({22, 19});
    // End code 171 reserves two boards at once: each gets a slot of its own.
    bar()->setItemIsEnable(item(40));
    bar()->setItemIsEnable(item(24));
    // Reserving 40 again must not cost a third slot, so the indexes stay 3 and 4.
    bar()->setItemIsEnable(item(40));
    EXPECT_EQ(scrollIndexes({40, 24}), (std::vector<int>{3, 4}));
    EXPECT_EQ(item(40)->getIsEnable(), 1);
    EXPECT_EQ(slots(5), (std::vector<int>{22, 19, 0, 0, 0})) << "reserved items are not shown yet";
    give({14});
    // The slots at places 2 and 3 look empty but are spoken for, so 14 goes to place 4.
    EXPECT_EQ(slots(5), (std::vector<int>{22, 19, 0, 0, 14}));
    bar()->removeItemImage(22);
    // The reserved records close up with the rest: 40 goes from 3 to 2 and 24 from 4 to 3, though
    // neither is shown yet.
    EXPECT_EQ(scrollIndexes({19, 40, 24, 14}), (std::vector<int>{1, 2, 3, 4}));
    give({40});
    EXPECT_EQ(slots(4), (std::vector<int>{19, 40, 0, 14}));
    // Saved and continued before the second board was given: it is there.
    continueAt(111);
    EXPECT_EQ(slots(5), (std::vector<int>{19, 40, 24, 14, 0}));
    // Removing an item the bar does not show changes nothing (end code 2321).
    bar()->removeItemImage(8);
    EXPECT_EQ(item(8)->getIsUsed(), 0);
    EXPECT_EQ(slots(5), (std::vector<int>{19, 40, 24, 14, 0}));
}

TEST_F(ItemBarTest, ATapSelectsASecondTapDropsAndATapAboveTheBarDoesNothing) {
    continueAt(111);
    give({14, 24});
    // The steps run in order and each starts from the selection the last one left. The third taps
    // the selected slot again and drops it. The fourth, at height 113, and the fifth, on an empty
    // slot, start with nothing selected and must leave it so. The last shows that a touch at
    // height 1 still counts.
    struct Step {
        engine::Vec2 at;
        int selected;
        int frameShown; // slot whose frame shows, -1 none
    } steps[] = {
        {{1.5f * slotEdge, 56}, 24, 1},  {{0.5f * slotEdge, 56}, 14, 0}, {{0.5f * slotEdge, 56}, 0, -1},
        {{0.5f * slotEdge, 113}, 0, -1}, {{2.5f * slotEdge, 56}, 0, -1}, {{1.5f * slotEdge, 1}, 24, 1},
    };
    for (const Step& s : steps) {
        tap(s.at.x, s.at.y);
        EXPECT_EQ(bar()->selectedItemID, s.selected) << s.at.x << "," << s.at.y;
        EXPECT_EQ(bar()->hasSelectedItem, s.selected != 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bar()->slot(i)->pickedSprite->isVisible(), i == s.frameShown);
    }
    EXPECT_EQ(ProgressFlags::getInt(Flag::hasTouchedItemKey), 1);
    // Item 24 is selected at this point. A tap that got through to slot 0 would change the
    // selection to 14.
    ProgressFlags::setBool(Flag::keyHintDialogIsDisplay, true);
    tapSlot(0);
    EXPECT_EQ(bar()->selectedItemID, 24) << "the hint dialog keeps the bar still";
}

TEST_F(ItemBarTest, AHalfSecondPressOpensTheCloseUpAndAnEarlierReleaseDoesNot) {
    continueAt(111);
    give({14, 24});
    // The holds of 0.4 and 0.6 seconds lie on either side of the half-second limit. A short hold
    // still selects, just as a tap does.
    holdSlot(1, 0.4f);
    EXPECT_EQ(closeUp(), nullptr);
    EXPECT_EQ(bar()->selectedItemID, 24) << "the press selected as a tap does";
    // Held well past the limit, so it is the empty slot and not the time that keeps the close-up
    // away.
    holdSlot(2, 0.7f);
    EXPECT_EQ(closeUp(), nullptr) << "an empty slot opens nothing";
    holdSlot(0, 0.6f);
    ASSERT_NE(closeUp(), nullptr);
    EXPECT_EQ(closeUp()->shownItemID, 14);
    EXPECT_EQ(closeUp()->itemPicture->getFileName(), item(14)->getImgBigName());
    EXPECT_TRUE(bar()->isShowingItem);
    EXPECT_TRUE(played("GameMusic/music_showItem.mp3"));
    EXPECT_NE(scene()->getChildByTag(SceneTags::itemShowShield), nullptr);
    holdSlot(1, 0.6f);
    EXPECT_EQ(closeUp()->shownItemID, 24) << "a second press replaces the close-up";
    // The first close-up has to be gone and not merely covered by the second.
    EXPECT_EQ(childrenOf<GameMainItemShowLayer>(bar()).size(), 1u);
}

TEST_F(ItemBarTest, AFullBarPlaysTheSoundAndLeavesTheRecordAlone) {
    continueAt(111);
    const int all[] = {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 24, 25};
    for (int id : all) bar()->changeItemImage(id);
    EXPECT_FALSE(bar()->hasFreeSlot());
    audio().clear();
    // Giving an item to a full bar plays the sound although there is no room, while reserving one
    // is silent. That is why exactly one effect is expected for the two calls.
    bar()->changeItemImage(26);
    bar()->setItemIsEnable(item(27));
    EXPECT_EQ(effects(), std::vector<std::string>{"GameMusic/music_getItem.mp3"});
    EXPECT_EQ(item(26)->getIsEnable(), 0);
    EXPECT_EQ(item(26)->getScrollIndex(), 0);
    EXPECT_EQ(item(27)->getIsEnable(), 0);
    EXPECT_EQ(bar()->slotOf(26), -1);
}

TEST_F(ItemBarTest, MoreItemsThanTheBarShowsAreReachedByScrolling) {
    continueAt(111);
    give({1, 2, 3, 5, 7, 8, 9, 10});
    EXPECT_EQ(bar()->itemScrollView->getScrollAreaSize().width, 8 * slotEdge);
    bar()->scrollToSlot(7);
    EXPECT_LT(bar()->itemScrollView->getScrollOffset().x, 0);
    tapSlot(7);
    EXPECT_EQ(bar()->selectedItemID, 10);
    bar()->scrollToSlot(0);
    EXPECT_EQ(bar()->itemScrollView->getScrollOffset().x, 0);
}

TEST_F(ItemBarTest, BadInputLogsOneLineAndChangesNothing) {
    continueAt(111);
    give({14});
    // Only the five bad calls below may be counted, each of which has to log one line.
    logged.clear();
    bar()->changeItemImage(99);
    bar()->ChangeItemImageScale(25);
    bar()->ChangeItemImageScale(3);
    bar()->ChangeItemImageScale(-99);
    bar()->setItemIsEnable(nullptr);
    EXPECT_EQ(logged.size(), 5u);
    EXPECT_EQ(closeUp(), nullptr);
    EXPECT_FALSE(bar()->isShowingItem);
    EXPECT_EQ(slots(3), (std::vector<int>{14, 0, 0}));
    // A record whose picture is missing shows the placeholder.
    item(24)->setImgName("GameMain/GameMainItem/no_such_picture.png");
    give({24});
    EXPECT_TRUE(bar()->slot(1)->isPlaceholder());
}

} // namespace
} // namespace itemtest
