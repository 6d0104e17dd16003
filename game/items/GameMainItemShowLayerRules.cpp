// What a tap on the close-up's picture does: a description for most items,
// and for the items with rule fields the combine, take-apart and next-state
// rules with their per-item exceptions.

#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/items/GameMainItemShowLayer.h"
#include "game/items/GameMainItemView.h"
#include "game/items/ItemState.h"
#include "game/panels/PopupLayer.h"

#include <cstdio>

using namespace engine;

namespace {

// The string's meaning depends on the table: a word key in the first three, a picture path in
// flyingPictures.
struct ItemText {
    int item;
    const char* key;
};

// Items that only describe themselves.
constexpr ItemText descriptions[] = {
    {1, "SCOPE"},       {7, "TICKET"},          {8, "GOLD_COIN"}, {9, "STAIRS_DOOR_DEY"}, {11, "GLASS"},
    {13, "PLEXIGLASS"}, {18, "CLIP_01"},        {19, "CLIP_02"},  {22, "DRUM"},           {24, "FOOT_STOOL"},
    {26, "DRYCELL"},    {27, "MONEY"},          {28, "PENCIL"},   {37, "MUSIC_PAPER"},    {39, "DRIVER"},
    {40, "GLASS01"},    {43, "SPECIAL_TICKET"}, {44, "MONEY5"},
};

// Said when the item in hand does not fit the item shown.
constexpr ItemText wrongInHand[] = {{3, "NAZOBOX_01"}, {36, "PEN_01_2"}, {10, "PEN_02_2"}};

// Said after an item changed.
constexpr ItemText closingTexts[] = {
    {2, "BLACKLIGHT1"}, {5, "NAZOBOX_03"}, {14, "COFFEE_ONE"}, {15, "COFFEE_TWO"}, {16, "COFFEE_THREE"},
    {31, "GLASS02_01"}, {33, "PAPER_01"},  {35, "PAPER_03"},   {38, "KEYRING"},
};

// Small pictures of parts whose own small picture is not the one that flies.
constexpr ItemText flyingPictures[] = {
    {9, "GameMain/GameMainItem/item_key_1_item_small.png"},
    {33, "GameMain/GameMainItem/item_paper_1_item_small.png"},
    {18, "GameMain/GameMainItem/item_clip_1_item_small.png"},
};

// Returns null for an item the table doesn't list, which callers take as having no rule. The array
// size is deduced, so a table can grow without another edit.
template <size_t N> const char* lookUp(const ItemText (&table)[N], int item) {
    for (const ItemText& entry : table)
        if (entry.item == item) return entry.key;
    return nullptr;
}

constexpr int figureItem = 12;
constexpr int blacklight = 29;
constexpr int coinItem = 44;
constexpr int batteryItem = 26;
constexpr int paperToWrite = 35;
constexpr int pencil = 28;
constexpr int medal = 8;
constexpr int litBlacklight = 30;
constexpr int emptyCoffee = 17;
constexpr int emptyBoard = 32;
constexpr int paperOnBoard = 33;
constexpr int driver = 39;
constexpr int penWithoutBattery = 10;
constexpr int litPen = 42;
constexpr int medalEndCode = 2321;

const char* const figureFront = "GameMain/GameMainItem/item_ebisusan_big.png";
const char* const figureBack = "GameMain/GameMainItem/item_ebisusan_big_ura.png";

} // namespace

// The first case that fits ends the tap. Listing an item in descriptions therefore switches off
// its rule fields, because combineOrChange is no longer reached for it.
void GameMainItemShowLayer::tapPicture() {
    const int shown = shownItemID;
    const int inHand = ItemState::held();
    if (shown == figureItem) {
        flipFigure();
        return;
    }
    if (shown == paperToWrite && inHand != pencil) {
        sayOnBar("24FS5A");
        return;
    }
    if (const char* key = lookUp(descriptions, shown)) {
        sayOnBar(key);
        return;
    }
    combineOrChange(shown, inHand);
}

// Both choices read isBackShown before it is turned over: the first tap sets the back picture and
// says MYSTERIO_URA, the next one the front and MYSTERIO.
void GameMainItemShowLayer::flipFigure() {
    itemPicture->setTexture(isBackShown ? figureFront : figureBack);
    sayOnBar(isBackShown ? "MYSTERIO" : "MYSTERIO_URA");
    isBackShown = !isBackShown;
}

// The record's fields are tried in a fixed order: an item to combine with, else a part to take
// out, else just a next state. shown keeps the id from before the change, so when item 14 changes,
// closingText still looks up 14 and says COFFEE_ONE.
void GameMainItemShowLayer::combineOrChange(int shown, int inHand) {
    GameMainItem* item = ItemState::record(shown);
    if (!item || !bar()) return;
    if (shown == paperToWrite && !ProgressFlags::getBool(Flag::pencilCanUsed)) return;
    const int relation = item->getRelationItemID();
    const int part = item->getDecomposeItemID();
    const int next = item->getNextStatusItemID();
    if (relation != 0) {
        if (inHand != relation) {
            if (shown != blacklight) {
                if (const char* key = lookUp(wrongInHand, shown)) sayHere({key});
                return;
            }
            // The blacklight has its own answer to a wrong item: while item 44 is neither taken
            // nor used, the coin shake starts; otherwise there is only a text.
            GameMainItem* coin = ItemState::record(coinItem);
            if (coin && coin->getIsUsed() == 0 && coin->getIsEnable() == 0) {
                sayHere({"BLACKLIGHT2"});
                startShake(ShakeMode::coin);
            } else {
                sayHere({"BLACKLIGHT_02_1"});
            }
            return;
        }
        // The item in hand goes first, which frees its slot for the composed item. The medal and
        // the lit blacklight free none, since they stay.
        useItemInHand(shown, inHand);
        if (item->getComposedItemID() != 0) bar()->changeItemImage(item->getComposedItemID());
    } else if (part != 0) {
        // Without a next state the item is spent. It leaves the bar before takeApart runs, so even
        // a full bar has a slot for the part.
        if (next == 0) {
            changeShowItem();
            bar()->removeItemImage(shown);
            if (shown == emptyCoffee) {
                playGameEffectMusic("GameMusic/SE-common-tap.mp3");
                sayOnBar("COFFEE_FOUR", medalEndCode);
            }
        }
        // These two change only after a yes, so both the part and the next state are left to
        // buttonCallback.
        if (part == batteryItem && (shown == litBlacklight || shown == litPen)) {
            askBattery(shown);
            return;
        }
        // Stopping here, before changeInto, keeps an item with a next state whole when its part
        // finds no slot.
        if (!takeApart(shown, part)) return;
    } else if (next == 0) {
        if (shown == emptyBoard) sayOnBar("GLASS02_02");
        return;
    }
    if (next != 0) changeInto(next);
    closingText(shown);
}

void GameMainItemShowLayer::useItemInHand(int shown, int inHand) {
    // The lit blacklight stays in the bar: only the hand empties.
    if (inHand == litBlacklight) {
        bar()->removeItemTouched();
        return;
    }
    // The medal opens the box for good: it is spent now, with the box's
    // change, so a game killed during the line keeps no medal beside the
    // open box.
    if (inHand == medal) {
        bar()->removeItemImage(medal);
        sayHere({"ITEM_CHANGE"}, medalEndCode);
        return;
    }
    bar()->removeItemImage(inHand);
    if (inHand == batteryItem) {
        playGameEffectMusic("GameMusic/music_Item_battery.mp3");
        if (shown == blacklight) sayHere({"BLACKLIGHT_02"});
        if (shown == penWithoutBattery) sayHere({"PEN_02_1", "PEN_03"});
    } else if (inHand == driver) {
        sayHere({"PEN_01_1"});
    } else if (inHand == pencil) {
        playGameEffectMusic("GameMusic/music_item_pencil.mp3");
        sayHere({"15F3E"});
    }
}

// Part 9 flies with its picture from flyingPictures; a part not listed there uses its record's
// small picture. A part without a record gives an empty name, but flyItemIn turns it down before
// using the name.
bool GameMainItemShowLayer::takeApart(int shown, int part) {
    const char* picture = lookUp(flyingPictures, part);
    GameMainItem* partRecord = ItemState::record(part);
    std::string file = picture ? picture : partRecord ? partRecord->getImgName() : std::string();
    if (bar()->flyItemIn(part, file)) return true;
    logf("items", "item %d: no room in the bar for its part %d", shown, part);
    return false;
}

// The old item leaves first, so its slot is free even in a full bar. Removal moves later items one
// slot left: with slots 0, 1 and 2 filled, changing the item in slot 1 puts its next state in slot
// 2.
void GameMainItemShowLayer::changeInto(int next) {
    bar()->removeItemImage(shownItemID);
    // removeItemImage returns early for an item not shown in the bar and then keeps the selection;
    // this call drops it in that case too.
    bar()->removeItemTouched();
    bar()->changeItemImage(next);
    // The bar's slot clears the used mark of an item that comes back.
    if (GameMainItem* item = ItemState::record(next)) itemPicture->setTexture(item->getImgBigName());
    shownItemID = next;
}

void GameMainItemShowLayer::closingText(int shown) {
    if (shown == paperOnBoard) playGameEffectMusic("GameMusic/music_item_paper.mp3");
    if (const char* key = lookUp(closingTexts, shown)) sayOnBar(key);
}

// Further taps do nothing while a question is open, until buttonCallback sets canAskBattery again.
void GameMainItemShowLayer::askBattery(int shown) {
    if (!canAskBattery) return;
    canAskBattery = false;
    PopupLayer* popup = PopupLayer::create("GameMain/popupLayer/bgd.png");
    if (!popup) return;
    popup->setContentSize(Size(623, 468));
    popup->setContentText(wordText("askTakeOutBattery"), 40, 140, 350);
    popup->setCallbackFunc(this, &GameMainItemShowLayer::buttonCallback);
    popup->addButton("GameMain/popupLayer/btn_no.png", "GameMain/popupLayer/btn_no.png", "", 0);
    popup->addButton("GameMain/popupLayer/btn_yes.png", "GameMain/popupLayer/btn_yes.png", "", shown);
    addChild(popup, 4);
}

void GameMainItemShowLayer::buttonCallback(Node* button) {
    canAskBattery = true;
    const int tag = button->getTag();
    logf("items", "button call back. tag: %d", tag);
    if (tag == 0 || !bar()) return;
    // The battery is taken out only when the bar has room for it.
    if (!bar()->flyItemIn(batteryItem, "GameMain/GameMainItem/item_battery_item_small.png")) return;
    // The battery has a reserved slot while it flies. If changeInto moves that reservation left,
    // the landing still finds it, since it searches by item id.
    GameMainItem* item = ItemState::record(tag);
    if (item && item->getNextStatusItemID() != 0) changeInto(item->getNextStatusItemID());
}
