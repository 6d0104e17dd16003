#include "game/items/GameMainItemShowLayer.h"
#include "game/app/BackKey.h"

#include "game/app/NativeInterface.h"
#include "game/app/SceneTags.h"
#include "game/data/GameMainItem.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/InsulatingLayer.h"
#include "game/items/GameMainItemSprite.h"
#include "game/items/GameMainItemView.h"
#include "game/items/ItemState.h"

using namespace engine;

namespace {

constexpr const char* logTag = "items";
constexpr const char* closePicture = "GameMain/GameMainItem/main_Item_Close.png";
constexpr const char* backdropPicture = "GameHome/adv_bg.png";
constexpr const char* pinchKey = "chkPinchOut";
constexpr float pinchCheckSeconds = 0.1f;
constexpr int pictureZOrder = 2;
constexpr int closeMenuZOrder = 3;
constexpr int backdropTag = 1;

constexpr int clipItem = 18;
constexpr int straightClipItem = 19;
constexpr int figureItem = 12;
constexpr int ticketItem = 7;

constexpr int figureChainEndCode = 10003;
constexpr int ticketChainEndCode = 10004;
constexpr int coinEndCode = 20001;
constexpr int drumEndCode = 30460;

const char* shakeSound(GameMainItemShowLayer::ShakeMode mode) {
    return mode == GameMainItemShowLayer::ShakeMode::drum ? "GameMusic/music_item_key_used.mp3"
                                                          : "GameMusic/others/coinshake.mp3";
}

} // namespace

GameMainItemShowLayer* GameMainItemShowLayer::createItemShowLayer(int key) {
    return createPooled<GameMainItemShowLayer>(key);
}

GameMainItemView* GameMainItemShowLayer::bar() {
    return GameMainItemView::sharedItemView();
}

bool GameMainItemShowLayer::init(int key) {
    if (!Layer::init()) return false;
    std::string picture;
    if (key >= 0) {
        GameMainItemSprite* slot = bar() ? bar()->slot(key) : nullptr;
        if (!slot || !slot->isOccupied) {
            logf(logTag, "close-up: no item in slot %d", key);
            return false;
        }
        shownItemID = slot->slotItemID;
        picture = slot->showItemSprite();
    } else {
        GameMainItem* item = ItemState::record(-key);
        if (!item) {
            logf(logTag, "close-up: no item %d", -key);
            return false;
        }
        shownItemID = -key;
        picture = item->getImgBigName();
        openedByItemID = key;
    }
    canAskBattery = true;
    shakeCountPlus = shakeCountMinus = 0;
    isShakeDone = false;

    const Size win = Stage::getInstance()->getDesignSize();
    itemPicture = Sprite::create(picture);
    itemPicture->setPosition(0.5f * win.width, 0.5f * win.height);
    addChild(itemPicture, pictureZOrder);

    auto* close = PictureItem::create(closePicture, closePicture, [this](Ref* s) { menuCallClick(s); });
    close->setPosition(0.83f * win.width, 0.68f * win.height);
    BackKey::closesWith(close);
    Menu* menu = Menu::create({close});
    menu->setPosition(0, 0);
    addChild(menu, closeMenuZOrder);

    if (GameMainScene* scene = GameMainScene::getGameMainScene()) {
        scene->removeChildByTag(SceneTags::itemShowShield);
        scene->addChild(InsulatingLayer::createInsulatingLayer(shieldKind), shieldZOrder,
                        SceneTags::itemShowShield);
    }

    auto* backdrop = Sprite::create(backdropPicture);
    backdrop->setAnchorPoint(Vec2(0, 0));
    backdrop->setPosition(0, 120);
    backdrop->setOpacity(200);
    addChild(backdrop, 0, backdropTag);
    isBackShown = false;
    return true;
}

void GameMainItemShowLayer::onEnter() {
    Layer::onEnter();
    touchListener_.add(this, {.began = std::bind_front(&GameMainItemShowLayer::onTouchBegan, this),
                              .moved = std::bind_front(&GameMainItemShowLayer::onTouchMoved, this),
                              .ended = std::bind_front(&GameMainItemShowLayer::onTouchEnded, this),
                              .swallow = true});
    // Forgets a pinch made before the close-up opened, which would otherwise count for this item.
    NativeInterface::clrPinchOut();
    if (GameMainBaseLayer::isUsingDrum) startShake(ShakeMode::drum);
}

void GameMainItemShowLayer::onExit() {
    touchListener_.remove();
    stopShake();
    // A pinch check may still be waiting when the layer leaves.
    unschedule(pinchKey);
    Layer::onExit();
}

bool GameMainItemShowLayer::onTouchBegan(Touch*, Event*) {
    return true;
}

// Each move over the picture asks for a check 0.1 s later under one key, so a stream of moves
// doesn't pile up timers.
void GameMainItemShowLayer::onTouchMoved(Touch* touch, Event*) {
    if (!itemPicture->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) return;
    scheduleOnce([this](float dt) { chkPinchOut(dt); }, pinchCheckSeconds, pinchKey);
}

void GameMainItemShowLayer::onTouchEnded(Touch* touch, Event*) {
    if (!itemPicture->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) return;
    tapPicture();
}

// Only item 18 answers to the pinch. It is taken off the bar, along with the bar's touched mark,
// before changeInto is asked for item 19.
void GameMainItemShowLayer::chkPinchOut(float) {
    if (shownItemID != clipItem || !NativeInterface::isPinchOut() || !bar()) return;
    bar()->removeItemImage(clipItem);
    bar()->removeItemTouched();
    changeInto(straightClipItem);
}

void GameMainItemShowLayer::changeShowItem() {
    if (bar()) bar()->isShowingItem = false;
    if (GameMainScene* scene = GameMainScene::getGameMainScene())
        scene->removeChildByTag(SceneTags::itemShowShield);
    removeFromParent();
}

// An item opened by ID may carry the story on once it is closed: key -12 plays the 24FS3 lines
// with end code 10003, key -7 the 24FS4 lines with 10004. An item opened from a slot just closes.
// The box goes on the bar because this layer has already left its parent.
void GameMainItemShowLayer::menuCallClick(Ref*) {
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    changeShowItem();
    if (openedByItemID < 0 && bar()) {
        GameDialogueLayer* box = nullptr;
        if (shownItemID == figureItem) {
            box = GameDialogueLayer::create();
            box->makeDialogue(dialogueLinesFromKeys({"24FS3A", "24FS3B", "24FS3C"}), true,
                              figureChainEndCode);
        } else if (shownItemID == ticketItem) {
            box = GameDialogueLayer::create();
            box->makeDialogue(dialogueLinesFromKeys({"24FS4A", "24FS4B", "24FS4C", "24FS4D"}), true,
                              ticketChainEndCode);
        }
        if (box) bar()->addChild(box, GameDialogueLayer::boxZOrder);
    }
    openedByItemID = 0;
}

// ---- Shaking ----

void GameMainItemShowLayer::startShake(ShakeMode mode) {
    shakeMode = mode;
    // One listener however often the shake is asked for, so a sample counts once.
    if (accelerationListener) return;
    accelerationListener = AccelerationListener::create([this](Acceleration* a, Event*) { onShake(a->x); });
    Stage::getInstance()->getEventDispatcher()->listenInSceneOrder(accelerationListener, this);
}

void GameMainItemShowLayer::stopShake() {
    if (!accelerationListener) return;
    Stage::getInstance()->getEventDispatcher()->removeEventListener(accelerationListener);
    accelerationListener = nullptr;
}

// Counts samples, not whole swings: readings of 1.2, 0.4 and -1.1 add one to plus, nothing, and
// one to minus. Both counts must reach shakeGoal, so tilting to one side alone never finishes.
// Each direction makes its sound on its own every shakeSoundEvery samples.
void GameMainItemShowLayer::onShake(double x) {
    int* raised = x >= 1.0 ? &shakeCountPlus : x <= -1.0 ? &shakeCountMinus : nullptr;
    if (!raised) return;
    ++*raised;
    if (*raised % shakeSoundEvery == 0) playGameEffectMusic(shakeSound(shakeMode));
    if (shakeCountPlus >= shakeGoal && shakeCountMinus >= shakeGoal && !isShakeDone) {
        // Set before the result runs, so later samples can't start the story twice.
        isShakeDone = true;
        shakeResult();
    }
}

void GameMainItemShowLayer::shakeResult() {
    stopShake();
    if (shakeMode == ShakeMode::coin) {
        // The close-up stays open for the coin, so the box can be its child.
        sayHere({"BLACKLIGHT3"}, coinEndCode);
        return;
    }
    // The drum: the story goes on over the play scene, whose end action opens
    // the band's view and lowers this close-up's shield.
    if (GameMainScene* scene = GameMainScene::getGameMainScene()) {
        GameDialogueLayer* box = GameDialogueLayer::create();
        box->makeDialogue(dialogueLinesFromKeys({"story460", "story461", "story462", "story463", "story464",
                                                 "story465", "story466", "story467", "story468"}),
                          true, drumEndCode);
        // The scene holds the box because this layer is removed next and would take a child box
        // with it.
        scene->addChild(box, GameDialogueLayer::boxZOrder);
    }
    removeFromParent();
}

// ---- Boxes ----

void GameMainItemShowLayer::sayOnBar(const char* key, int endCode) {
    if (!bar()) return;
    GameDialogueLayer* box = GameDialogueLayer::create();
    box->makeDialogue(DialogueRecord::createWithStr(wordText(key)), true, endCode);
    bar()->addChild(box, GameDialogueLayer::boxZOrder);
}

// The box belongs to the close-up and disappears with it, unlike one from sayOnBar.
void GameMainItemShowLayer::sayHere(std::initializer_list<const char*> keys, int endCode) {
    GameDialogueLayer* box = GameDialogueLayer::create();
    box->makeDialogue(dialogueLinesFromKeys(keys), true, endCode);
    addChild(box, GameDialogueLayer::boxZOrder);
}
