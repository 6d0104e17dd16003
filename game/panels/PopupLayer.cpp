#include "game/panels/PopupLayer.h"

#include "engine/nodes/NineSliceSprite.h"

using namespace engine;

PopupLayer* PopupLayer::create(const std::string& backgroundPicture) {
    auto* popup = createPooled<PopupLayer>();
    if (!popup) return nullptr;
    popup->setSpriteBackGround(Sprite::create(backgroundPicture));
    popup->setSprite9BackGround(NineSliceSprite::create(backgroundPicture));
    return popup;
}

bool PopupLayer::init() {
    if (!Layer::init()) return false;
    setContentSize(Size());
    auto* menu = Menu::create();
    menu->setPosition(0, 0);
    setMenuButton(menu);
    touchListener_ = TouchListener::create();
    touchListener_->setSwallowing(true);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    Stage::getInstance()->getEventDispatcher()->listenInSceneOrder(touchListener_, this);
    return true;
}

// Here, where NineSliceSprite is complete, so its holder can release it.
PopupLayer::~PopupLayer() = default;

void PopupLayer::setMenuButton(Menu* menu) {
    menuButton_ = menu;
}
void PopupLayer::setSpriteBackGround(Sprite* sprite) {
    spriteBackGround_ = sprite;
}
void PopupLayer::setSprite9BackGround(NineSliceSprite* sprite) {
    sprite9BackGround_ = sprite;
}
void PopupLayer::setLabelTitle(Label* label) {
    labelTitle_ = label;
}
void PopupLayer::setLabelContentText(Label* label) {
    labelContentText_ = label;
}

bool PopupLayer::onTouchBegan(Touch*, Event*) {
    logLine("popup", "PopupLayer touch");
    return true;
}

void PopupLayer::setTitle(const std::string& text, float fontSize) {
    setLabelTitle(Label::create(text, "", fontSize, Size(), TextHAlignment::CENTER, TextVAlignment::TOP));
}

void PopupLayer::setContentText(const std::string& text, float fontSize, int margin, int topMargin) {
    setLabelContentText(
        Label::create(text, "", fontSize, Size(), TextHAlignment::CENTER, TextVAlignment::TOP));
    contentMargin_ = margin;
    contentTopMargin_ = topMargin;
}

bool PopupLayer::addButton(const std::string& normalPicture, const std::string& selectedPicture,
                           const std::string& title, int tag) {
    Size win = Stage::getInstance()->getDesignSize();
    auto* item =
        PictureItem::create(normalPicture, selectedPicture, [this](Ref* sender) { buttonCallback(sender); });
    if (!item) return false;
    item->setTag(tag);
    item->setPosition(win.width / 2, win.height / 2);
    Size itemSize = item->getContentSize();
    auto* label = Label::create(title, "", 20);
    label->setTextColor(Rgba(0, 0, 0, 255));
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(itemSize.width / 2, itemSize.height / 2);
    item->addChild(label);
    menuButton_->addChild(item);
    return true;
}

// The callback runs before the removal, so the button it receives is still part of the popup.
// Without a callback the press just closes the popup.
void PopupLayer::buttonCallback(Ref* sender) {
    auto* button = static_cast<Node*>(sender);
    logf("popup", "touch tag: %d", button->getTag());
    if (callback_) callback_(button);
    removeFromParent();
}

void PopupLayer::onEnter() {
    Layer::onEnter();
    // A popup that enters again (its scene covered and uncovered) keeps its layout.
    if (laidOut_) return;
    laidOut_ = true;
    layOut();
}

void PopupLayer::layOut() {
    Size win = Stage::getInstance()->getDesignSize();
    Vec2 centre(win.width / 2, win.height / 2);
    Size size;
    if (getContentSize() == Size()) {
        spriteBackGround_->setPosition(centre);
        addChild(spriteBackGround_, 0, 0);
        size = spriteBackGround_->getContentSize();
    } else {
        sprite9BackGround_->setContentSize(getContentSize());
        sprite9BackGround_->setPosition(centre);
        addChild(sprite9BackGround_, 0, 0);
        size = getContentSize();
    }

    addChild(menuButton_);
    const auto& buttons = menuButton_->getChildren();
    float n = float(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        float x = win.width / 2 - size.width / 2 + size.width / (n + 1) * (0.95f + 1.1f * float(i));
        buttons[i]->setPosition(x, win.height / 2 - size.height / 4);
    }

    if (labelTitle_) {
        labelTitle_->setPosition(centre + Vec2(0, size.height / 2 - 35));
        addChild(labelTitle_);
    }
    if (labelContentText_) {
        labelContentText_->setPosition(centre);
        labelContentText_->setDimensions(size.width - 2 * float(contentMargin_),
                                         size.height - float(contentTopMargin_));
        labelContentText_->setHorizontalAlignment(TextHAlignment::LEFT);
        addChild(labelContentText_);
    }

    runAction(Sequence::create({ScaleTo::create(0, 0), ScaleTo::create(0.06f, 1.05f),
                                ScaleTo::create(0.08f, 0.95f), ScaleTo::create(0.08f, 1.0f)}));
}

void PopupLayer::onExit() {
    logLine("popup", "popup on exit.");
    Layer::onExit();
}
