// The inventory bar as the rooms use it: slots recorded in the item map,
// restored from it, closed up on removal, and a tap selecting a slot.

#include "ExploreFixture.h"
#include "game/items/GameMainItemView.h"

namespace exploretest {
namespace {

// Drives the shared item bar and checks two sides of the same state: the ids the bar shows, and
// the records in the static item map. Slots are read from 0 while a record's scroll index counts
// from 1, so the item in slot 2 has index 3, and a removed item goes back to 0. The records
// outlive the bar's contents: written before continueAt, they decide what the bar shows.
class ItemBarTest : public ExploreTest {
protected:
    static GameMainItem* item(int id) {
        return GameApplication::getItemMapInstance()->at(std::to_string(id));
    }
    static GameMainItemView* bar() { return GameMainItemView::sharedItemView(); }
    static std::vector<int> slots(int n) {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) ids.push_back(bar()->itemInSlot(i));
        return ids;
    }
};

TEST_F(ItemBarTest, PickingUpAndUsingUpItemsKeepsTheRecordsInStep) {
    continueAt(111);
    // Five calls but four items: the second 24 still plays its sound, yet takes no new slot.
    for (int id : {14, 16, 24, 41, 24}) bar()->changeItemImage(id);
    EXPECT_EQ(slots(5), (std::vector<int>{14, 16, 24, 41, 0})) << "an item given twice holds one slot";
    EXPECT_EQ(effects(),
              (std::vector<std::string>{"GameMusic/music_getItem.mp3", "GameMusic/music_item_coffee.mp3",
                                        "GameMusic/music_getItem.mp3", "GameMusic/music_getItem.mp3",
                                        "GameMusic/music_getItem.mp3"}));
    EXPECT_EQ(item(24)->getScrollIndex(), 3);
    EXPECT_EQ(item(24)->getIsEnable(), 1);

    bar()->selectedItemID = 41;
    // Taking 16 out of index 2 moves the later items down by one, 24 from 3 to 2 and 41 from 4 to
    // 3, while 14 stays.
    bar()->removeItemImage(16);
    EXPECT_EQ(slots(4), (std::vector<int>{14, 24, 41, 0}));
    EXPECT_EQ(item(16)->getIsUsed(), 1);
    EXPECT_EQ(item(16)->getScrollIndex(), 0);
    EXPECT_EQ(item(24)->getScrollIndex(), 2);
    EXPECT_EQ(item(41)->getScrollIndex(), 3);
    EXPECT_EQ(bar()->selectedItemID, 0) << "any removal drops the selection";

    GameMainItem* reserved = item(38);
    // Writes the record alone: with three items held the next free index is 4, which is slot 3
    // here.
    bar()->setItemIsEnable(reserved);
    EXPECT_EQ(reserved->getScrollIndex(), 4);
    EXPECT_EQ(reserved->getIsEnable(), 1);
    EXPECT_EQ(bar()->itemInSlot(3), 0) << "a reserved item is not shown yet";
}

TEST_F(ItemBarTest, AContinuedGameRestoresTheSlotsWithTheirGaps) {
    struct Held {
        int id, index;
    } held[] = {{14, 1}, {24, 2}, {41, 4}};
    // The records must stand before continueAt, which fills the bar from them. No item has index
    // 3, so slot 2 stays empty.
    for (const Held& h : held) {
        item(h.id)->setIsEnable(1);
        item(h.id)->setScrollIndex(h.index);
    }
    continueAt(111);
    EXPECT_EQ(slots(5), (std::vector<int>{14, 24, 0, 41, 0}));
    EXPECT_EQ(bar()->selectedItemID, 0);
    EXPECT_EQ(ProgressFlags::getInt(Flag::hasTouchedItemKey), 0);
}

TEST_F(ItemBarTest, ATapOnASlotSelectsItAndASecondTapDropsIt) {
    continueAt(111);
    bar()->changeItemImage(14);
    bar()->changeItemImage(24);
    float size = bar()->slotSize;
    // Slots are slotSize wide from the left edge, so 1.5 sizes is the middle of the second.
    tap(1.5f * size, 0.5f * size);
    EXPECT_EQ(bar()->selectedItemID, 24);
    tap(0.5f * size, 0.5f * size);
    EXPECT_EQ(bar()->selectedItemID, 14);
    tap(0.5f * size, 0.5f * size);
    EXPECT_EQ(bar()->selectedItemID, 0);
    EXPECT_FALSE(bar()->hasSelectedItem);
}

} // namespace
} // namespace exploretest
