#include "game/items/GameMainItemView.h"

#include "game/app/GameApplication.h"
#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"

using namespace engine;

GameMainItemView* GameMainItemView::shared_ = nullptr;

namespace {

constexpr const char* barPicture = "GameMain/GameMainItem/main_Item_BlackBg.png";
constexpr const char* emptySlotPicture = "GameMain/GameMainItem/main_Item_Bg.png";
constexpr const char* framePicture = "GameMain/GameMainItem/main_Item_Picked.png";

GameMainItem* itemRecord(int itemID) {
    return GameApplication::getItemMapInstance()->at(std::to_string(itemID));
}

} // namespace

GameMainItemView* GameMainItemView::sharedItemView() {
    return shared_;
}

GameMainItemView* GameMainItemView::createItemView() {
    return createAutoreleased<GameMainItemView>();
}

GameMainItemView::~GameMainItemView() {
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

    itemScrollView = Node::create();
    itemScrollView->setContentSize(Size(0.68 * getContentSize().width, slotSize));
    setScrollViewItem();
    addChild(itemScrollView, 4);
    return true;
}

void GameMainItemView::setScrollViewItem() {
    for (int i = 0; i < slotCount; ++i) {
        slots_[i] = Sprite::create(emptySlotPicture);
        slots_[i]->setPosition(slotSize * i + 0.5f * slotSize, 0.5f * slotSize);
        itemScrollView->addChild(slots_[i], 1, i);
        frames_[i] = Sprite::create(framePicture);
        const Size& size = slots_[i]->getContentSize();
        frames_[i]->setPosition(0.435f * size.width, 0.43f * size.height);
        frames_[i]->setVisible(false);
        slots_[i]->addChild(frames_[i]);
        slotItems_[i] = 0;
    }
    for (const auto& [key, item] : *GameApplication::getItemMapInstance()) {
        int index = item->getScrollIndex();
        if (index >= 1 && index <= slotCount) setSlot(index - 1, item->getItemID());
    }
}

void GameMainItemView::setSlot(int slot, int itemID) {
    GameMainItem* item = itemRecord(itemID);
    if (!item) return;
    slotItems_[slot] = itemID;
    slots_[slot]->setTexture(item->getImgName());
    item->setIsEnable(1);
    item->setScrollIndex(slot + 1);
}

void GameMainItemView::clearSlot(int slot) {
    slotItems_[slot] = 0;
    slots_[slot]->setTexture(emptySlotPicture);
    showFrame(slot, false);
}

void GameMainItemView::showFrame(int slot, bool shown) {
    if (slot >= 0 && slot < slotCount) frames_[slot]->setVisible(shown);
}

int GameMainItemView::itemInSlot(int slot) const {
    return slot >= 0 && slot < slotCount ? slotItems_[slot] : 0;
}

void GameMainItemView::changeItemImage(int itemID) {
    bool coffee = itemID == 15 || itemID == 16 || itemID == 17;
    playGameEffectMusic(coffee ? "GameMusic/music_item_coffee.mp3" : "GameMusic/music_getItem.mp3");
    // An item holds one slot: giving it again changes nothing.
    for (int i = 0; i < slotCount; ++i)
        if (slotItems_[i] == itemID) return;
    for (int i = 0; i < slotCount; ++i) {
        if (slotItems_[i] == 0) {
            setSlot(i, itemID);
            return;
        }
    }
}

void GameMainItemView::setItemIsEnable(GameMainItem* item) {
    for (int i = 0; i < slotCount; ++i) {
        if (slotItems_[i] == 0) {
            item->setScrollIndex(i + 1);
            item->setIsEnable(1);
            return;
        }
    }
}

void GameMainItemView::removeItemImage(int itemID) {
    for (int i = 0; i < slotCount; ++i) {
        if (slotItems_[i] != itemID) continue;
        selectedItemID = 0;
        hasSelectedItem = false;
        if (GameMainItem* item = itemRecord(itemID)) {
            item->setScrollIndex(0);
            item->setIsUsed(1);
        }
        clearSlot(i);
        for (int j = i; j < slotCount - 1; ++j) {
            if (slotItems_[j + 1] == 0) continue;
            setSlot(j, slotItems_[j + 1]);
            clearSlot(j + 1);
        }
    }
}

void GameMainItemView::removeItemTouched() {
    if (!hasSelectedItem) return;
    selectedItemID = 0;
    hasSelectedItem = false;
    showFrame(ProgressFlags::getInt(Flag::hasTouchedItemKey), false);
}

void GameMainItemView::ChangeItemImageScale(int) {}

void GameMainItemView::showItemIamgeSprite(float) {}

void GameMainItemView::onEnter() {
    Layer::onEnter();
    touchListener = EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener->setSwallowTouches(false);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(touchListener, -130,
                                                                                     this);
}

void GameMainItemView::onExit() {
    if (touchListener) Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
    touchListener = nullptr;
    Layer::onExit();
}

bool GameMainItemView::onTouchBegan(Touch* touch, Event*) {
    if (ProgressFlags::getBool(Flag::keyHintDialogIsDisplay)) return false;
    Vec2 at = itemScrollView->convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < slotCount; ++i) {
        if (slotItems_[i] == 0) continue;
        if (!(at.x > i * slotSize && at.x < (i + 1) * slotSize)) continue;
        if (!(touch->getLocation().y > 0 && touch->getLocation().y < slotSize)) continue;
        touchedSlot = i;
        playGameEffectMusic("GameMusic/music_selectItem.mp3");
        int stored = ProgressFlags::getInt(Flag::hasTouchedItemKey);
        if (hasSelectedItem) showFrame(stored, false);
        if (hasSelectedItem && stored == i) {
            selectedItemID = 0;
            hasSelectedItem = false;
        } else {
            showFrame(i, true);
            ProgressFlags::setInt(Flag::hasTouchedItemKey, i);
            selectedItemID = slotItems_[i];
            hasSelectedItem = true;
        }
    }
    return true;
}

void GameMainItemView::onTouchMoved(Touch*, Event*) {}

void GameMainItemView::onTouchEnded(Touch*, Event*) {}
