#include "game/items/GameMainItemView.h"

#include "game/app/GameApplication.h"
#include "game/app/SceneTags.h"
#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/explore/TimedSequence.h"
#include "game/items/GameMainItemShowLayer.h"
#include "game/items/GameMainItemSprite.h"
#include "game/items/ItemState.h"

#include <cmath>

#include <algorithm>
#include <vector>

using namespace engine;

GameMainItemView* GameMainItemView::shared_ = nullptr;

namespace {

constexpr const char* logTag = "items";
constexpr const char* barPicture = "GameMain/GameMainItem/main_Item_BlackBg.png";
constexpr const char* endCapPicture = "GameMain/GameMainItem/main_Item_BlackBg_right.png";
// Names the delayed call, so that lifting the finger or leaving the scene can cancel it.
constexpr const char* longPressKey = "showItemImageSprite";
constexpr float longPressSeconds = 0.5f;
// The share of the window's width the slots' scroll view takes.
constexpr double scrollViewWidth = 0.68;
constexpr int scrollViewZOrder = 4;
constexpr int endCapZOrder = 5;
constexpr int closeUpZOrder = 3;
// Matches the flight's two steps in flyItemIn, 0.2 and 0.4 seconds. Change them together, or the
// item lands before or after its picture has shrunk away.
constexpr float flightSeconds = 0.6f;

bool isCoffee(int itemID) {
    return itemID == 15 || itemID == 16 || itemID == 17;
}

} // namespace

GameMainItemView* GameMainItemView::sharedItemView() {
    return shared_;
}

GameMainItemView* GameMainItemView::createItemView() {
    return createPooled<GameMainItemView>();
}

GameMainItemView::~GameMainItemView() {
    // A newer bar may have taken over the shared pointer in its init, so only the bar it still
    // points to clears it.
    if (shared_ == this) shared_ = nullptr;
}

bool GameMainItemView::init() {
    if (!Layer::init()) return false;
    isShowingItem = false;
    hasSelectedItem = false;
    selectedItemID = 0;
    shared_ = this;
    ProgressFlags::setInt(Flag::hasTouchedItemKey, 0);

    auto* bar = Sprite::create(barPicture);
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(0, 0);
    addChild(bar, 0);
    slotSize = bar->getBoundingBox().size.height;

    const float width = float(scrollViewWidth * Stage::getInstance()->getDesignSize().width);
    itemScrollView = ui::ScrollView::create();
    itemScrollView->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    itemScrollView->setContentSize(Size(width, slotSize));
    itemScrollView->setPosition(0, 0);
    itemScrollView->setTouchEnabled(true);
    setScrollViewItem();
    addChild(itemScrollView, scrollViewZOrder);

    auto* endCap = Sprite::create(endCapPicture);
    endCap->setAnchorPoint(Vec2(1, 0.5f));
    endCap->setPosition(width + 2, 0.5f * slotSize);
    addChild(endCap, endCapZOrder);
    return true;
}

void GameMainItemView::setScrollViewItem() {
    for (int i = 0; i < slotCount; ++i) {
        slots_[i] = GameMainItemSprite::createItemSprite(GameMainItemSprite::emptyPicture);
        slots_[i]->setPosition(slotSize * float(i) + 0.5f * slotSize, 0.5f * slotSize);
        itemScrollView->addChild(slots_[i], 1, i);
    }
    itemScrollView->setScrollAreaSize(Size(0, 0));

    // Records in slot order; a record whose slot is taken by another (or lies
    // past the last slot) moves to the first free slot once the others are in.
    std::vector<GameMainItem*> held;
    for (const auto& [key, item] : *GameApplication::getItemMapInstance())
        if (item->getScrollIndex() > 0) held.push_back(item);
    std::sort(held.begin(), held.end(), [](GameMainItem* a, GameMainItem* b) {
        return a->getScrollIndex() != b->getScrollIndex() ? a->getScrollIndex() < b->getScrollIndex()
                                                          : a->getItemID() < b->getItemID();
    });
    std::vector<GameMainItem*> displaced;
    for (GameMainItem* item : held) {
        int index = item->getScrollIndex();
        if (index <= slotCount && slots_[index - 1]->isFree())
            slots_[index - 1]->setItem(item->getItemID(), index);
        else
            displaced.push_back(item);
    }
    for (GameMainItem* item : displaced) {
        int free = firstFreeSlot();
        logf(logTag, "item %d: slot number %d taken, moved to %d", item->getItemID(), item->getScrollIndex(),
             free + 1);
        if (free >= 0)
            slots_[free]->setItem(item->getItemID(), free + 1);
        else
            item->setScrollIndex(0);
    }
    widenToHeldSlots();
}

// Gives null outside the bar, so a slot number read from the progress flags can be passed in
// unchecked.
GameMainItemSprite* GameMainItemView::slot(int i) const {
    return i >= 0 && i < slotCount ? slots_[i] : nullptr;
}

// A reserved slot counts as empty here, unlike in slotOf, because its item isn't shown yet.
int GameMainItemView::itemInSlot(int i) const {
    GameMainItemSprite* s = slot(i);
    return s && s->isOccupied ? s->slotItemID : 0;
}

// Finds reserved items too, which is how a landing item gets back to its slot. Id 0 is ruled out,
// since it would match a free slot.
int GameMainItemView::slotOf(int itemID) const {
    for (int i = 0; i < slotCount; ++i)
        if (itemID != 0 && slots_[i]->heldItemID() == itemID) return i;
    return -1;
}

int GameMainItemView::firstFreeSlot() const {
    for (int i = 0; i < slotCount; ++i)
        if (slots_[i]->isFree()) return i;
    return -1;
}

bool GameMainItemView::hasFreeSlot() const {
    return firstFreeSlot() >= 0;
}

void GameMainItemView::widenToHeldSlots() {
    int last = -1;
    for (int i = 0; i < slotCount; ++i)
        if (!slots_[i]->isFree()) last = i;
    float width = slotSize * float(last + 1);
    if (width > itemScrollView->getScrollAreaSize().width)
        itemScrollView->setScrollAreaSize(Size(width, slotSize));
}

void GameMainItemView::showItemAt(int i, int itemID) {
    slots_[i]->setItem(itemID, i + 1);
    widenToHeldSlots();
}

// Fills the slot reserved for the item if there is one, else the first free slot. In a full bar an
// item without a reservation isn't placed.
void GameMainItemView::changeItemImage(int itemID) {
    playGameEffectMusic(isCoffee(itemID) ? "GameMusic/music_item_coffee.mp3" : "GameMusic/music_getItem.mp3");
    if (!ItemState::record(itemID)) {
        logf(logTag, "changeItemImage: no item %d", itemID);
        return;
    }
    int at = slotOf(itemID);
    // An item holds one slot: giving it again changes nothing.
    if (at >= 0 && slots_[at]->isOccupied) return;
    if (at < 0) at = firstFreeSlot();
    if (at >= 0) showItemAt(at, itemID);
}

// Reserves a slot for an item that appears later. The record already counts as taken and has its
// slot number, so a bar rebuilt in the meantime shows the item at once. An item that already holds
// a slot, or a full bar, changes nothing.
void GameMainItemView::setItemIsEnable(GameMainItem* item) {
    if (!item) {
        logLine(logTag, "setItemIsEnable: no item");
        return;
    }
    if (slotOf(item->getItemID()) >= 0) return;
    int free = firstFreeSlot();
    if (free < 0) return;
    slots_[free]->reserveItem(item->getItemID(), free + 1);
}

// Works only on a shown item; a reserved one stays. With A, B and a reserved C in slots 0 to 2,
// removing A moves B to 0 and C to 1, still reserved, and clears slot 2.
void GameMainItemView::removeItemImage(int itemID) {
    int i = slotOf(itemID);
    if (i < 0 || !slots_[i]->isOccupied) return;
    selectedItemID = 0;
    hasSelectedItem = false;
    slots_[i]->removeItem();
    slots_[i]->clearSlot();
    for (int j = i; j < slotCount - 1; ++j) {
        GameMainItemSprite* next = slots_[j + 1];
        // Gaps move along with the items: if slot i + 1 is free, the item in i + 2 still moves
        // just one place, to i + 1.
        if (next->isFree()) continue;
        if (next->isOccupied)
            slots_[j]->setItem(next->slotItemID, j + 1);
        else
            slots_[j]->reserveItem(next->slotItemID, j + 1);
        next->clearSlot();
    }
    // The selection was dropped above, and frames belong to slots and not to items, so none may
    // stay lit after the move.
    for (GameMainItemSprite* s : slots_) s->setCanceledItemSprite();
}

// Empties the hand only; the item keeps its slot and its record.
void GameMainItemView::removeItemTouched() {
    if (!hasSelectedItem) return;
    selectedItemID = 0;
    hasSelectedItem = false;
    if (GameMainItemSprite* s = slot(ProgressFlags::getInt(Flag::hasTouchedItemKey)))
        s->setCanceledItemSprite();
}

void GameMainItemView::ChangeItemImageScale(int key) {
    auto* current = getChildByTag<GameMainItemShowLayer*>(SceneTags::itemShowLayer);
    // A close-up opened for an item id goes on with its story when it is
    // closed: nothing may replace it before that.
    if (current && current->openedByItemID < 0) {
        logf(logTag, "close-up %d kept: item %d's story goes on when it closes", key, current->shownItemID);
        return;
    }
    GameMainItemShowLayer* layer = GameMainItemShowLayer::createItemShowLayer(key);
    if (!layer) return;
    if (current) current->removeFromParent(true);
    addChild(layer, closeUpZOrder, SceneTags::itemShowLayer);
    isShowingItem = true;
}

void GameMainItemView::showItemImageSprite(float) {
    playGameEffectMusic("GameMusic/music_showItem.mp3");
    ChangeItemImageScale(touchedSlot);
}

bool GameMainItemView::flyItemIn(int itemID, const std::string& picture) {
    GameMainItem* item = ItemState::record(itemID);
    if (!item) {
        logf(logTag, "flyItemIn: no item %d", itemID);
        return false;
    }
    if (slotOf(itemID) < 0) {
        if (!hasFreeSlot()) {
            logf(logTag, "flyItemIn: no free slot for item %d", itemID);
            return false;
        }
        setItemIsEnable(item);
    }
    Sprite* flying = Sprite::create(picture);
    flying->setName(flyingItemName);
    flying->setTag(itemID);
    const Size win = Stage::getInstance()->getDesignSize();
    const Vec2 from(win.width / 2, win.height / 2);
    flying->setPosition(from);
    addChild(flying, flyingItemZOrder);
    flying->runAction(Sequence::create({
        MoveTo::create(0.2f, from + Vec2(100, 100)),
        Together::create({MoveTo::create(0.4f, from + Vec2(100, -450)), ScaleTo::create(0.4f, 0)}),
    }));
    // The landing belongs to the bar holding this very picture, whatever
    // started the flight and whatever else is flying. The item and its slot
    // are reserved already, so the flight needs no shield: a tap meanwhile
    // closes the line that tells what was found.
    RefPtr<Sprite> hold(flying);
    TimedSequence::start(
        flightSeconds,
        [hold] {
            if (auto* bar = dynamic_cast<GameMainItemView*>(hold->getParent()))
                bar->getItemActionCallFunc(hold.get());
        },
        TimedSequence::Shield::none);
    return true;
}

void GameMainItemView::getItemActionCallFunc(Node* flying) {
    const int itemID = flying->getTag();
    flying->removeFromParent(true);
    changeItemImage(itemID);
}

void GameMainItemView::scrollToSlot(int i) {
    if (!slot(i)) return;
    const float viewWidth = itemScrollView->getContentSize().width;
    float x = itemScrollView->getScrollOffset().x;
    const float left = slotSize * float(i), right = left + slotSize;
    if (left + x < 0) x = -left;
    if (right + x > viewWidth) x = viewWidth - right;
    itemScrollView->setScrollOffset(Vec2(x, 0));
}

void GameMainItemView::onEnter() {
    Layer::onEnter();
    // A cancelled touch is handled like a lifted finger, so its long press can't fire later.
    touchListener.add(this, {.began = std::bind_front(&GameMainItemView::onTouchBegan, this),
                             .moved = std::bind_front(&GameMainItemView::onTouchMoved, this),
                             .ended = std::bind_front(&GameMainItemView::onTouchEnded, this),
                             .cancelled = std::bind_front(&GameMainItemView::onTouchEnded, this),
                             .fixedPriority = -130});
}

void GameMainItemView::onExit() {
    touchListener.remove();
    unschedule(longPressKey);
    Layer::onExit();
}

bool GameMainItemView::onTouchBegan(Touch* touch, Event*) {
    if (ProgressFlags::getBool(Flag::keyHintDialogIsDisplay)) return false;
    beforeTouch_.valid = false;
    const Vec2 world = touch->getLocation();
    if (!itemScrollView->getBoundingBox().containsPoint(convertToNodeSpace(world))) return true;
    const float x = itemScrollView->convertToNodeSpace(world).x - itemScrollView->getScrollOffset().x;
    for (int i = 0; i < slotCount; ++i) {
        if (!slots_[i]->isOccupied) continue;
        if (!(x > float(i) * slotSize && x < float(i + 1) * slotSize)) continue;
        if (!(world.y > 0 && world.y < slotSize)) continue;
        scheduleOnce([this](float dt) { showItemImageSprite(dt); }, longPressSeconds, longPressKey);
        touchedSlot = i;
        beforeTouch_ = {true, hasSelectedItem, selectedItemID,
                        ProgressFlags::getInt(Flag::hasTouchedItemKey)};
        playGameEffectMusic("GameMusic/music_selectItem.mp3");
        GameMainItemSprite* stored = slot(ProgressFlags::getInt(Flag::hasTouchedItemKey));
        if (hasSelectedItem && stored) stored->setCanceledItemSprite();
        if (hasSelectedItem && stored == slots_[i]) {
            selectedItemID = 0;
            hasSelectedItem = false;
        } else {
            slots_[i]->setSelectedItemSprite();
            ProgressFlags::setInt(Flag::hasTouchedItemKey, i);
            selectedItemID = slots_[i]->slotItemID;
            hasSelectedItem = true;
        }
    }
    return true;
}

void GameMainItemView::onTouchMoved(Touch* touch, Event*) {
    const Vec2 travel = touch->getLocation() - touch->getStartLocation();
    if (!beforeTouch_.valid || std::hypot(travel.x, travel.y) <= ui::ScrollView::kDragThreshold) return;
    // The touch has become a scroll of the bar: what its start selected (or
    // let go) is undone, and no long press follows.
    unschedule(longPressKey);
    if (hasSelectedItem)
        if (GameMainItemSprite* s = slot(ProgressFlags::getInt(Flag::hasTouchedItemKey)))
            s->setCanceledItemSprite();
    hasSelectedItem = beforeTouch_.hadSelection;
    selectedItemID = beforeTouch_.itemID;
    ProgressFlags::setInt(Flag::hasTouchedItemKey, beforeTouch_.storedSlot);
    if (hasSelectedItem)
        if (GameMainItemSprite* s = slot(beforeTouch_.storedSlot)) s->setSelectedItemSprite();
    beforeTouch_.valid = false;
}

void GameMainItemView::onTouchEnded(Touch*, Event*) {
    unschedule(longPressKey);
    beforeTouch_.valid = false;
}
