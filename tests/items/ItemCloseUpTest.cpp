// The item close-up opened from a real bar: every row of its rule table with
// the item in hand selected by a tap on its slot, the picture tapped where it
// lies, and the bar, the records and the words checked afterwards.

#include "ItemsFixture.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SavePoint.h"

namespace itemtest {
namespace {

// Drives the item close-up through simulated touches and compares the bar, the item records, the
// spoken lines and the picture with what is expected. The table test and the single tests mostly
// start from tapWith, which needs a game continued first because it works on the live bar. Results
// are read in two steps: words and sounds right after the tap, while their boxes are still up, and
// the bar after a wait where an item has to fly in. Boxes have to be closed between taps when a
// test wants the picture touched again or an earlier line out of the way.
class ItemCloseUpTest : public ItemsTest {
protected:
    // Fills the bar, takes the item in hand (0: none) by its slot, opens the
    // close-up of the shown item by a long press and taps its picture.
    void tapWith(const std::vector<int>& held, int inHand, int shown) {
        // Items are placed in list order on an empty bar, so {3, 8} puts 3 in slot 0 and 8 in slot
        // 1.
        for (int id : held) bar()->changeItemImage(id);
        if (inHand) tapSlot(bar()->slotOf(inHand));
        // Remembered because the long press two lines down may change it. With {29, 26} and 26 in
        // hand, pressing 29's slot moves the selection away from 26, and the picture would then be
        // tapped with the wrong item.
        const int selected = bar()->selectedItemID;
        holdSlot(bar()->slotOf(shown), 0.6f);
        // The press toggles the selection like a tap; press again to keep it.
        if (bar()->selectedItemID != selected && selected) tapSlot(bar()->slotOf(inHand));
        // A failed assertion returns from this helper only; the calling test carries on, so
        // callers that loop must cope with a missing close-up.
        ASSERT_NE(closeUp(), nullptr);
        // Drops the sounds made while selecting and opening, so a later played() can only be
        // answered by the tap on the picture.
        audio().clear();
        tapPicture();
    }
};

TEST_F(ItemCloseUpTest, EveryRuleRowFromARealBar) {
    struct Row {
        const char* what;
        std::vector<int> held;
        int inHand, shown;
        std::vector<int> barAfter; // once every flight has landed
        int shownAfter;            // 0: the close-up closed
        std::vector<const char*> said;
        const char* sound; // nullptr: none asked for
    } rows[] = {
        {"2 lights", {2}, 0, 2, {29}, 29, {"BLACKLIGHT1"}, nullptr},
        {"29 + battery", {29, 26}, 26, 29, {30}, 30, {"BLACKLIGHT_02"}, "GameMusic/music_Item_battery.mp3"},
        {"3 + medal", {3, 8}, 8, 3, {5}, 5, {"ITEM_CHANGE"}, nullptr},
        {"3 empty hand", {3}, 0, 3, {3}, 3, {"NAZOBOX_01"}, nullptr},
        {"5 opens", {5}, 0, 5, {9}, 0, {"NAZOBOX_03"}, nullptr},
        {"36 + driver", {36, 39}, 39, 36, {10}, 10, {"PEN_01_1"}, nullptr},
        {"36 wrong hand", {36, 14}, 14, 36, {36, 14}, 36, {"PEN_01_2"}, nullptr},
        {"10 + battery",
         {10, 26},
         26,
         10,
         {42},
         42,
         {"PEN_02_1", "PEN_03"},
         "GameMusic/music_Item_battery.mp3"},
        {"10 empty hand", {10}, 0, 10, {10}, 10, {"PEN_02_2"}, nullptr},
        {"14 drunk", {14}, 0, 14, {15}, 15, {"COFFEE_ONE"}, "GameMusic/music_item_coffee.mp3"},
        {"15 drunk", {15}, 0, 15, {16}, 16, {"COFFEE_TWO"}, "GameMusic/music_item_coffee.mp3"},
        {"16 drunk", {16}, 0, 16, {17}, 17, {"COFFEE_THREE"}, "GameMusic/music_item_coffee.mp3"},
        {"17 empty", {17}, 0, 17, {18}, 0, {"COFFEE_FOUR"}, "GameMusic/SE-common-tap.mp3"},
        {"31 paper off", {31}, 0, 31, {33, 32}, 32, {"GLASS02_01"}, nullptr},
        {"32", {32}, 0, 32, {32}, 32, {"GLASS02_02"}, nullptr},
        {"33 + light", {33, 30}, 30, 33, {30, 34}, 34, {"PAPER_01"}, "GameMusic/music_item_paper.mp3"},
        {"33 empty hand", {33}, 0, 33, {33}, 33, {}, nullptr},
        {"35 no pencil", {35}, 0, 35, {35}, 35, {"24FS5A"}, nullptr},
        {"35 pencil, not yet usable", {35, 28}, 28, 35, {35, 28}, 35, {}, nullptr},
        {"38 opened", {38}, 0, 38, {39}, 39, {"KEYRING"}, nullptr},
        {"1 described", {1}, 0, 1, {1}, 1, {"SCOPE"}, nullptr},
        {"44 described", {44}, 0, 44, {44}, 44, {"MONEY5"}, nullptr},
    };
    for (const Row& r : rows) {
        SetUp();
        continueAt(111);
        tapWith(r.held, r.inHand, r.shown);
        std::vector<std::string> said;
        for (const char* key : r.said) said.push_back(wordText(key));
        EXPECT_EQ(saidLines(), said) << r.what;
        if (r.sound) {
            EXPECT_TRUE(played(r.sound)) << r.what << ": " << r.sound;
        }
        seconds(0.8f);
        EXPECT_EQ(shownItems(), r.barAfter) << r.what;
        for (int id : r.barAfter) {
            EXPECT_EQ(item(id)->getScrollIndex(), bar()->slotOf(id) + 1) << r.what << " " << id;
            EXPECT_EQ(item(id)->getIsEnable(), 1) << r.what << " " << id;
            EXPECT_EQ(item(id)->getIsUsed(), 0) << r.what << " " << id;
        }
        EXPECT_EQ(closeUp() ? closeUp()->shownItemID : 0, r.shownAfter) << r.what;
        if (closeUp()) {
            EXPECT_EQ(closeUp()->itemPicture->getFileName(), item(r.shownAfter)->getImgBigName()) << r.what;
        }
        // What left the bar is used up.
        for (int id : r.held) {
            if (bar()->slotOf(id) < 0) {
                EXPECT_EQ(item(id)->getIsUsed(), 1) << r.what << " " << id;
            }
        }
        // Saved, read back and continued, the bar is the same.
        SavePoint::save();
        convertDBToMapOnItem();
        continueAt(111);
        EXPECT_EQ(shownItems(), r.barAfter) << r.what << " after continuing";
        TearDown();
    }
    SetUp();
}

// Same items as the table row where the pencil is not yet usable and {35, 28} stays put; the flag,
// set before the tap, is the only difference. The paper becomes 37 at once, with no flight to wait
// for.
TEST_F(ItemCloseUpTest, ThePencilWritesOnThePaperOnceItMay) {
    continueAt(111);
    ProgressFlags::setBool(Flag::pencilCanUsed, true);
    tapWith({35, 28}, 28, 35);
    EXPECT_TRUE(played("GameMusic/music_item_pencil.mp3"));
    EXPECT_TRUE(said("15F3E"));
    EXPECT_TRUE(said("PAPER_03"));
    EXPECT_EQ(shownItems(), std::vector<int>{37});
    EXPECT_EQ(item(28)->getIsUsed(), 1);
}

// The medal is spent as it opens the box, in the same frame as the box's
// change, not when the line about it closes.
TEST_F(ItemCloseUpTest, TheMedalLeavesAsItOpensTheBox) {
    continueAt(111);
    tapWith({3, 8}, 8, 3);
    EXPECT_EQ(bar()->selectedItemID, 0);
    EXPECT_EQ(bar()->slotOf(8), -1);
    EXPECT_EQ(item(8)->getIsUsed(), 1);
    closeBoxes();
    EXPECT_EQ(bar()->slotOf(8), -1);
    EXPECT_EQ(item(8)->getIsUsed(), 1);
    EXPECT_EQ(shownItems(), std::vector<int>{5});
}

TEST_F(ItemCloseUpTest, TheFigureFlipsBackAndFront) {
    continueAt(111);
    tapWith({12}, 0, 12);
    const char* expected[][2] = {
        {"GameMain/GameMainItem/item_ebisusan_big_ura.png", "MYSTERIO_URA"},
        {"GameMain/GameMainItem/item_ebisusan_big.png", "MYSTERIO"},
        {"GameMain/GameMainItem/item_ebisusan_big_ura.png", "MYSTERIO_URA"},
    };
    // tapWith already made the first flip, so each pass checks the flip before it and then makes
    // the next one. Without closing the box, the third pass could find the line left over from the
    // first.
    for (auto [picture, key] : expected) {
        EXPECT_EQ(closeUp()->itemPicture->getFileName(), picture);
        EXPECT_TRUE(said(key)) << key;
        closeBoxes();
        tapPicture();
    }
}

TEST_F(ItemCloseUpTest, TheBatteryQuestionIsAskedOnceAndAgainAfterNo) {
    // The two buttons lie 114.2 to either side of the middle of the 640 wide screen: 320 - 114.2 =
    // 205.8 and 320 + 114.2 = 434.2.
    const engine::Vec2 no(205.8f, 451), yes(434.2f, 451);
    continueAt(111);
    item(26)->setIsEnable(1);
    item(26)->setIsUsed(1); // it went into the light before
    tapWith({30}, 0, 30);
    std::vector<PopupLayer*> popups = childrenOf<PopupLayer>(closeUp());
    ASSERT_EQ(popups.size(), 1u);
    tapPicture();
    EXPECT_EQ(childrenOf<PopupLayer>(closeUp()).size(), 1u) << "one question at a time";
    EXPECT_FALSE(closeUp()->canAskBattery);
    seconds(0.3f); // the popup has grown to its size
    tap(no.x, no.y);
    EXPECT_TRUE(childrenOf<PopupLayer>(closeUp()).empty());
    EXPECT_EQ(shownItems(), std::vector<int>{30});
    tapPicture();
    ASSERT_EQ(childrenOf<PopupLayer>(closeUp()).size(), 1u) << "asked again after no";
    seconds(0.3f);
    tap(yes.x, yes.y);
    // The light goes back to 29 at once, while the battery needs its flight; its used mark is
    // cleared already, so the record is right even before it lands.
    EXPECT_EQ(closeUp()->shownItemID, 29);
    EXPECT_EQ(item(26)->getIsEnable(), 1) << "the battery counts as taken while it flies";
    EXPECT_EQ(item(26)->getIsUsed(), 0);
    seconds(0.7f);
    // The battery ends up in front of 29, so it holds the lower slot although it becomes visible
    // last.
    EXPECT_EQ(shownItems(), (std::vector<int>{26, 29}));
}

// Whether a pinch happened is the host's answer, not something read from the single finger moved
// here. Opening a close-up discards an earlier answer, which is why it is set again before each
// pinch that should count.
TEST_F(ItemCloseUpTest, OnlyTheClipChangesWhenPinchedAndOnlyAfterTheCloseUpOpened) {
    continueAt(111);
    give({18, 14});
    host.setPinchOutAnswer(true);
    open(bar()->slotOf(18));
    auto pinch = [] {
        touch(Phase::BEGAN, 320, 568);
        touch(Phase::MOVED, 340, 580);
        seconds(0.2f);
        touch(Phase::ENDED, 600, 580);
        frames(1);
    };
    pinch();
    EXPECT_EQ(closeUp()->shownItemID, 18) << "a pinch from before the close-up is forgotten";
    host.setPinchOutAnswer(true);
    pinch();
    EXPECT_EQ(closeUp()->shownItemID, 19);
    EXPECT_EQ(closeUp()->itemPicture->getFileName(), item(19)->getImgBigName());
    // 18 left slot 0, so 14 moved up and 19 came in behind it.
    EXPECT_EQ(shownItems(), (std::vector<int>{14, 19}));
    open(bar()->slotOf(14));
    host.setPinchOutAnswer(true);
    pinch();
    EXPECT_EQ(shownItems(), (std::vector<int>{14, 19}));
}

// The sign of the key tells the story's close-up from the player's: -12 shows item 12, which need
// not be in the bar, and the negative value is kept so that closing can pick the next dialogue.
TEST_F(ItemCloseUpTest, ANegativeKeyShowsTheItemAndItsCloseButtonGoesOnWithTheStory) {
    continueAt(111);
    GameMainItemShowLayer* layer = open(-12);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->shownItemID, 12);
    EXPECT_EQ(layer->openedByItemID, -12);
    EXPECT_EQ(layer->itemPicture->getFileName(), item(12)->getImgBigName());
    tap(0.83f * 640, 0.68f * 1136);
    EXPECT_EQ(closeUp(), nullptr);
    EXPECT_FALSE(bar()->isShowingItem);
    EXPECT_EQ(scene()->getChildByTag(SceneTags::itemShowShield), nullptr);
    std::vector<GameDialogueLayer*> boxes = childrenOf<GameDialogueLayer>(bar());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getEndCode(), 10003);
    EXPECT_EQ(linesOf(boxes[0]),
              (std::vector<std::string>{wordText("24FS3A"), wordText("24FS3B"), wordText("24FS3C")}));
}

} // namespace
} // namespace itemtest
