#include "game/dialogue/GameMemoListViewLayer.h"
#include "game/app/BackKey.h"

#include "game/app/NativeInterface.h"
#include "game/data/Sound.h"
#include "game/dialogue/MemoFile.h"
#include "game/explore/InsulatingLayer.h"
#include "game/hud/PanelBackdrop.h"

using namespace engine;

namespace {
constexpr int shieldKind = 7;
// Dark on the light rows, as on the notes themselves.
const Rgba memoTextColour(40, 30, 20, 255);
} // namespace

GameMemoListViewLayer* GameMemoListViewLayer::create() {
    return createPooled<GameMemoListViewLayer>();
}

bool GameMemoListViewLayer::init() {
    return Layer::init();
}

void GameMemoListViewLayer::onEnter() {
    Layer::onEnter();
    if (!built_) build();
    built_ = true;
    touchListener_.add(
        this, {.began = std::bind_front(&GameMemoListViewLayer::onTouchBegan, this), .swallow = true});
    // Every time it is shown (again after a scene pushed over play): the
    // shield over the bar and the HUD's icons hidden.
    if (InsulatingLayer* shield = InsulatingLayer::createInsulatingLayer(shieldKind)) {
        addChild(shield, 3);
        shield_ = shield;
    }
    hideHudIcons();
}

void GameMemoListViewLayer::build() {
    const Size v = Stage::getInstance()->getDesignSize();
    addPanelBackdrop(this);

    Sprite* book = Sprite::create("GameMain/GameMemo/GameMemoBg.png");
    book->setPosition(0.5f * v.width, 0.5f * v.height);
    book->setScale(v.width / 607, v.height / 970);
    addChild(book);
    const Size b = book->getContentSize();

    closeButton_ = ui::Button::create("GameMain/GameMainMap/hart.png", "GameMain/GameMainMap/hart.png");
    closeButton_->setZoomOnPress(true);
    const Size cs = closeButton_->getContentSize();
    closeButton_->setPosition(Vec2(b.width - 0.75f * cs.width, b.height - 0.75f * cs.height));
    closeButton_->addTouchEventListener([this](Ref* s, ui::Widget::TouchEventType t) { touchEvent(s, t); });
    book->addChild(closeButton_);
    BackKey::closesWith(closeButton_);

    Sprite* marker = Sprite::create("GameHelp/AD.png");
    marker->setVisible(false);
    marker->setPosition(0.25f * b.width, b.height - 3.2f * marker->getContentSize().height);
    book->addChild(marker);
    IconFrame f = iconFrame();
    Vec2 m = marker->getPosition();
    NativeInterface::showIcon(7, f.s * m.x, f.letterbox + f.s * (m.y + 102), 85 * f.s, 85 * f.s);

    std::vector<int> states = MemoFile::states();
    memoTexts_ = MemoFile::texts();

    list_ = ui::ListView::create();
    list_->setBackgroundNineSlice(true);
    list_->setBackgroundPicture("GameMain/GameMemo/edit.png");
    list_->setContentSize(Size(427, 530));
    list_->setPosition(Vec2(90, 88));
    list_->addEventListener([this](Ref* s, ui::ListView::EventType t) { selectedItemEvent(s, t); });
    list_->addEventListener(
        [this](Ref* s, ui::ScrollView::EventType t) { selectedItemEventScrollView(s, t); });
    const Size rowSize = ui::Button::create("GameMain/GameMemo/default.png")->getContentSize();
    for (size_t n = 0; n < memoTexts_.size(); ++n) {
        int state = MemoFile::stateOf(states, n);
        auto* row = ui::Widget::create();
        row->setContentSize(rowSize);
        auto* button = ui::Button::create("GameMain/GameMemo/button.png", "GameMain/GameMemo/button.png");
        button->setNineSlice(true);
        button->setName("Title Button");
        button->setPosition(Vec2(0.5f * rowSize.width, 0.5f * rowSize.height));
        row->addChild(button);
        const Size r = button->getContentSize();
        Sprite* icon = Sprite::create("GameMain/GameMemo/icon" + std::to_string(state) + ".png");
        icon->setPosition(0.5f * icon->getContentSize().width, 0.5f * r.height);
        button->addChild(icon);
        Label* text;
        if (state == MemoFile::notFound) {
            // One line of marks.
            text = Label::create(notFoundText, "Arial", 40, Size(0.55f * r.width, 0.85f * r.height),
                                 TextHAlignment::CENTER, TextVAlignment::CENTER);
            text->setTextColor(memoTextColour);
            text->setPosition(0.5f * r.width, 0.5f * r.height);
        } else {
            text = Label::create(memoTexts_[n], "Arial", 21.5f, Size(0.68f * r.width, 0.8f * r.height),
                                 TextHAlignment::LEFT, TextVAlignment::TOP);
            text->setTextColor(memoTextColour);
            text->setPosition(0.55f * r.width, 0.5f * r.height);
        }
        button->addChild(text);
        list_->pushBackCustomItem(row);
    }
    list_->setGravity(ui::ListView::Gravity::CENTER_VERTICAL);
    list_->setItemsMargin(1);
    book->addChild(list_);
}

void GameMemoListViewLayer::onExit() {
    touchListener_.remove();
    // Detached before the base class handles the exit, then released.
    if (shield_) shield_->removeFromParent();
    shield_.reset();
    Layer::onExit();
    showHudIcons();
    NativeInterface::hideIcon(7);
}

bool GameMemoListViewLayer::onTouchBegan(Touch*, Event*) {
    return true;
}

void GameMemoListViewLayer::touchEvent(Ref*, ui::Widget::TouchEventType type) {
    if (type != ui::Widget::TouchEventType::ENDED) return;
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    // Triggers onExit, which brings the HUD icons back and hides icon 7, so nothing needs
    // restoring here.
    removeFromParent();
}

// Both list callbacks are empty: the list handles its own scrolling, and tapping a row opens
// nothing.
void GameMemoListViewLayer::selectedItemEvent(Ref*, ui::ListView::EventType) {}

void GameMemoListViewLayer::selectedItemEventScrollView(Ref*, ui::ScrollView::EventType) {}
