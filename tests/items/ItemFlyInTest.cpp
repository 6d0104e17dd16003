// Items that fly into the bar: the five flights of the game each land with
// the layer that started them gone, two flights at once keep their items,
// the item counts as taken from the start, and a full bar refuses a part it
// has no room for instead of losing it.

#include "ItemsFixture.h"
#include "game/app/SceneTags.h"
#include "game/explore/TimedSequence.h"

namespace itemtest {
namespace {

// Starts flights into the bar in several ways and checks that the item's record is settled at the
// start, while its picture appears in the slot only on landing. A flight reserves a slot, runs
// apart from the layer that began it and shields the screen until it is done. The tests therefore
// look at the records right after the start, then disturb the flight by removing its starter,
// adding a second one or leaving the scene, and read the bar after enough time has passed. The
// last test covers the case where no slot can be reserved.
class ItemFlyInTest : public ItemsTest {
protected:
    static constexpr engine::Vec2 yesButton{434.2f, 451};
    static engine::Node* flying() { return bar()->getChildByName(GameMainItemView::flyingItemName); }
};

// Each entry runs in its own game. The starter is removed in mid-flight on purpose: the landing
// must not depend on a layer or box that may be gone by then.
TEST_F(ItemFlyInTest, EachFlightLandsWithItsStarterGone) {
    struct Flight {
        const char* what;
        std::vector<int> held;
        int shown; // 0: started by the coin's dialogue
        std::function<void()> start;
        int item;
        const char* picture;
        std::vector<int> barAfter;
    } flights[] = {
        {"box 5 gives the key",
         {5},
         5,
         [] { tapPicture(); },
         9,
         "GameMain/GameMainItem/item_key_1_item_small.png",
         {9}},
        {"coffee 17 gives the clip",
         {17},
         17,
         [] { tapPicture(); },
         18,
         "GameMain/GameMainItem/item_clip_1_item_small.png",
         {18}},
        {"board 31 gives the paper",
         {31},
         31,
         [] { tapPicture(); },
         33,
         "GameMain/GameMainItem/item_paper_1_item_small.png",
         {33, 32}},
        {"the lit blacklight gives the battery",
         {30},
         30,
         [] {
             // The tap only brings up the battery question. The popup needs 0.3 seconds to grow
             // before its yes button lies at the coordinates used here.
             tapPicture();
             seconds(0.3f);
             tap(yesButton.x, yesButton.y);
         },
         26,
         "GameMain/GameMainItem/item_battery_item_small.png",
         {26, 29}},
        {"the coin's box",
         {29},
         0,
         [] {
             GameDialogueLayer* box = GameDialogueLayer::create();
             box->makeDialogue(DialogueRecord::createWithStr("coin"), true, 20001);
             bar()->addChild(box, 100);
             // Closing the box is what sets off the flight, through its end code 20001.
             tap(320, 400);
         },
         44,
         "GameMain/GameMainItem/item_5yen_small.png",
         {29, 44}},
    };
    for (const Flight& f : flights) {
        SetUp();
        continueAt(111);
        give(f.held);
        if (f.shown) open(bar()->slotOf(f.shown));
        f.start();
        // Must be fetched before any time passes, since the picture is gone after landing.
        engine::Node* picture = flying();
        ASSERT_NE(picture, nullptr) << f.what;
        EXPECT_EQ(picture->getTag(), f.item);
        EXPECT_EQ(picture->getLocalZOrder(), GameMainItemView::flyingItemZOrder);
        EXPECT_EQ(static_cast<engine::Sprite*>(picture)->getFileName(), f.picture) << f.what;
        EXPECT_EQ(item(f.item)->getIsEnable(), 1) << f.what << ": taken from the start";
        // An index above 0 means the slot is already reserved, so nothing else can take it during
        // the flight.
        EXPECT_GT(item(f.item)->getScrollIndex(), 0) << f.what;
        EXPECT_EQ(TimedSequence::runningCount(), 1) << f.what;
        // Whatever started the flight goes away before it lands.
        if (GameMainItemShowLayer* layer = closeUp()) layer->removeFromParent();
        for (GameDialogueLayer* box : childrenOf<GameDialogueLayer>(bar())) box->removeFromParent();
        // A flight is shorter than this: by now it has landed and its sequence has ended, hence
        // the count of 0 below.
        seconds(0.7f);
        EXPECT_EQ(flying(), nullptr) << f.what;
        EXPECT_EQ(shownItems(), f.barAfter) << f.what;
        EXPECT_EQ(item(f.item)->getScrollIndex(), bar()->slotOf(f.item) + 1) << f.what;
        EXPECT_EQ(TimedSequence::runningCount(), 0);
        TearDown();
    }
    SetUp();
}

TEST_F(ItemFlyInTest, TwoFlightsAtOnceEachLandTheirOwnItemAndTouchesGoOnMeanwhile) {
    continueAt(111);
    give({14});
    bar()->flyItemIn(9, "GameMain/GameMainItem/item_key_1_item_small.png");
    frames(10);
    bar()->flyItemIn(18, "GameMain/GameMainItem/item_clip_1_item_small.png");
    EXPECT_EQ(scene()->getChildByTag(SceneTags::sequenceShield), nullptr) << "a flight puts up no shield";
    tapSlot(0);
    EXPECT_EQ(bar()->selectedItemID, 14);
    seconds(0.45f);
    EXPECT_EQ(shownItems(), (std::vector<int>{14, 9}));
    seconds(0.3f);
    EXPECT_EQ(shownItems(), (std::vector<int>{14, 9, 18}));
}

TEST_F(ItemFlyInTest, TheFirstTapDuringAFlightClosesTheLineThatSaysWhatWasFound) {
    struct Find {
        int held, found;
    } finds[] = {{5, 9}, {31, 33}, {17, 18}};
    for (const Find& f : finds) {
        SetUp();
        continueAt(111);
        give({f.held});
        open(bar()->slotOf(f.held));
        tapPicture();
        ASSERT_NE(flying(), nullptr) << f.found;
        engine::Scene* running = engine::Stage::getInstance()->getRunningScene();
        ASSERT_TRUE(GameDialogueLayer::showsLines(running)) << f.found;
        tap(320, 400);
        EXPECT_FALSE(GameDialogueLayer::showsLines(running)) << f.found << ": one tap closes it";
        EXPECT_NE(flying(), nullptr) << f.found << ": still in flight";
        seconds(0.7f);
        EXPECT_EQ(bar()->slotOf(f.found) >= 0, true) << f.found;
        TearDown();
    }
    SetUp();
}

TEST_F(ItemFlyInTest, AnItemInFlightWhenThePlayerLeavesIsInTheBarOfTheContinuedGame) {
    continueAt(111);
    give({5});
    open(0);
    tapPicture();
    engine::Stage::getInstance()->replaceScene(engine::Scene::create());
    seconds(1);
    continueAt(111);
    EXPECT_EQ(slots(2), (std::vector<int>{9, 0}));
}

TEST_F(ItemFlyInTest, AFullBarKeepsTheBoardWholeAndOneFreeSlotIsEnough) {
    // Nineteen items fill slots 0 to 18, and the board 31 then takes slot 19, the last one.
    const std::vector<int> others = {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 24};
    continueAt(111);
    for (int id : others) bar()->changeItemImage(id);
    bar()->changeItemImage(31);
    open(bar()->slotOf(31));
    logged.clear();
    tapPicture();
    // Waits a full flight's time so that a paper arriving late would be noticed too.
    seconds(0.7f);
    EXPECT_EQ(flying(), nullptr);
    EXPECT_EQ(bar()->slotOf(31), 19) << "no room for the paper: the board stays whole";
    EXPECT_EQ(item(33)->getIsEnable(), 0);
    EXPECT_EQ(logged.size(), 2u);

    SetUp();
    continueAt(111);
    // One item fewer: eighteen fill slots 0 to 17, the board takes 18, and 19 stays free. Taking
    // the board apart frees its own slot, so the paper lands in 18, the glass goes to 19 and the
    // bar is full again.
    for (size_t i = 0; i + 1 < others.size(); ++i) bar()->changeItemImage(others[i]);
    bar()->changeItemImage(31);
    open(bar()->slotOf(31));
    tapPicture();
    seconds(0.7f);
    EXPECT_EQ(bar()->slotOf(33), 18);
    EXPECT_EQ(bar()->slotOf(32), 19);
    EXPECT_FALSE(bar()->hasFreeSlot());
}

} // namespace
} // namespace itemtest
