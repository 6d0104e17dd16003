// Stories that give items through the bar: the corner people's, told through
// two close-ups opened for an item id (end codes 10002 and 10003) that go on
// only from their close buttons, so a long press on the bar in the middle
// must not replace them; and the band's, which reserves two boards at once.

#include "ItemsFixture.h"
#include "game/story/GameStoryScene.h"

namespace itemtest {
namespace {

class ItemChainTest : public ItemsTest {
protected:
    static constexpr engine::Vec2 closeButton{0.83f * 640, 0.68f * 1136};
    // Taps through the boxes on the bar.
    static void tapThroughBar() {
        for (int i = 0; i < 20 && !childrenOf<GameDialogueLayer>(bar()).empty(); ++i) tap(320, 400);
    }
};

TEST_F(ItemChainTest, TheFigureAndTicketCloseUpsCarryTheStoryToItsEnd) {
    continueAt(241);
    DataCenter::getInstance()->setValueVectorForKey(engine::List(44, engine::Value(4)),
                                                    ProgressFlags::key(Flag::notelist));
    give({14});
    GameDialogueLayer* box = GameDialogueLayer::create();
    box->makeDialogue(DialogueRecord::createWithStr("24F1I"), true, 10001);
    bar()->addChild(box, 100);
    tapThroughBar();
    ASSERT_NE(closeUp(), nullptr);
    EXPECT_EQ(closeUp()->openedByItemID, -12);
    EXPECT_EQ(bar()->slotOf(12), 1);

    // A press on the bar meanwhile keeps the figure's close-up.
    logged.clear();
    holdSlot(0, 0.6f);
    EXPECT_EQ(closeUp()->shownItemID, 12);
    EXPECT_EQ(logged.size(), 1u);

    tap(closeButton.x, closeButton.y);
    tapThroughBar();
    ASSERT_NE(closeUp(), nullptr);
    EXPECT_EQ(closeUp()->openedByItemID, -7);
    EXPECT_EQ(bar()->slotOf(7), 2);
    tap(closeButton.x, closeButton.y);
    tapThroughBar();
    EXPECT_EQ(bar()->slotOf(35), 3);
    EXPECT_EQ(closeUp(), nullptr);
    EXPECT_EQ(scene()->getChildByTag(SceneTags::dialogueShield), nullptr);
    frames(2);
    EXPECT_NE(dynamic_cast<GameStoryScene*>(engine::Stage::getInstance()->getRunningScene()), nullptr);
}

TEST_F(ItemChainTest, TheBandsTwoBoardsHoldASlotEachFromTheStartOfTheirStory) {
    continueAt(171);
    give({22, 14});
    GameDialogueLayer* box = GameDialogueLayer::create();
    box->makeDialogue(dialogueLinesFromKeys({"17F5A", "17F5B"}), true, 1710);
    bar()->addChild(box, 100);
    tap(320, 400);
    // The line that ends the performance: the tambourine is gone; both
    // boards are taken, each with a slot of its own.
    EXPECT_EQ(slots(3), (std::vector<int>{14, 0, 0}));
    EXPECT_EQ(item(40)->getScrollIndex(), 2);
    EXPECT_EQ(item(24)->getScrollIndex(), 3);
    give({13});
    EXPECT_EQ(slots(4), (std::vector<int>{14, 0, 0, 13}));
    for (int i = 0; i < 8 && bar()->itemInSlot(1) == 0; ++i) tap(320, 400);
    EXPECT_EQ(slots(4), (std::vector<int>{14, 40, 0, 13})) << "1711 gives the first board";
    tap(320, 400);
    EXPECT_EQ(slots(4), (std::vector<int>{14, 40, 24, 13})) << "1712 the second";
}

} // namespace
} // namespace itemtest
