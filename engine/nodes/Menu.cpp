#include "engine/nodes/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/stage/Stage.h"

namespace engine {

// ---- MenuItem ----

MenuItem* MenuItem::create(MenuCallback cb) {
    auto* m = createPooled<MenuItem>();
    m->callback_ = std::move(cb);
    return m;
}

bool MenuItem::init() {
    anchor_ = {0.5f, 0.5f};
    cascadeOpacity_ = true;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The call-back may remove this item; keep it until the call returns.
    RefPtr<MenuItem> hold(this);
    // The call-back may call setCallback on this same item, so a copy is run; replacing callback_
    // then cannot destroy the function in mid-call.
    MenuCallback cb = callback_;
    cb(this);
}

// ---- PictureItem ----

PictureItem* PictureItem::create(Sprite* normal, Sprite* selected, Sprite* disabled, MenuCallback cb) {
    auto* m = new PictureItem();
    m->initWithSprites(normal, selected, disabled, std::move(cb));
    m->releaseLater();
    return m;
}

PictureItem* PictureItem::create(Sprite* normal, Sprite* selected, MenuCallback cb) {
    return create(normal, selected, nullptr, std::move(cb));
}

bool PictureItem::initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, MenuCallback cb) {
    MenuItem::init();
    callback_ = std::move(cb);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void PictureItem::replaceImage(Sprite*& slot, Sprite* s) {
    if (slot == s) return;
    if (slot) removeChild(slot, true);
    slot = s;
    if (s) {
        s->setAnchorPoint({0, 0});
        s->setPosition(0, 0);
        addChild(s);
    }
    updateImages();
}

void PictureItem::setNormalImage(Sprite* s) {
    replaceImage(normal_, s);
    if (normal_) setContentSize(normal_->getContentSize());
}

void PictureItem::setSelectedImage(Sprite* s) {
    replaceImage(selectedImage_, s);
}

void PictureItem::setDisabledImage(Sprite* s) {
    replaceImage(disabled_, s);
}

void PictureItem::updateImages() {
    bool showDisabled = !enabled_ && disabled_;
    bool showSelected = enabled_ && selected_ && selectedImage_;
    if (normal_) normal_->setVisible(!showDisabled && !showSelected);
    if (selectedImage_) selectedImage_->setVisible(showSelected);
    if (disabled_) disabled_->setVisible(showDisabled);
}

void PictureItem::selected() {
    MenuItem::selected();
    updateImages();
}

void PictureItem::unselected() {
    MenuItem::unselected();
    updateImages();
}

void PictureItem::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    updateImages();
}

PictureItem* PictureItem::create(const std::string& normal, const std::string& selected, MenuCallback cb) {
    return create(normal, selected, "", std::move(cb));
}

PictureItem* PictureItem::create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, MenuCallback cb) {
    auto* m = new PictureItem();
    m->initWithSprites(Sprite::create(normal), selected.empty() ? nullptr : Sprite::create(selected),
                       disabled.empty() ? nullptr : Sprite::create(disabled), std::move(cb));
    m->normalFile_ = normal;
    m->releaseLater();
    return m;
}

// ---- Menu ----

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithArray(items);
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* m = new Menu();
    m->initWithArray(items);
    m->releaseLater();
    return m;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    Size win = Stage::getInstance()->getDesignSize();
    placedByCorner_ = true;
    anchor_ = {0.5f, 0.5f};
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    cascadeOpacity_ = true;
    int z = 0;
    for (auto* item : items)
        if (item) addChild(item, z++);
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    if (listener_) return;
    listener_ = TouchListener::create();
    listener_->setSwallowing(swallowing_);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    Stage::getInstance()->getEventDispatcher()->listenInSceneOrder(listener_, this);
}

void Menu::onExit() {
    if (tracking_ && selectedItem_) selectedItem_->unselected();
    tracking_ = false;
    selectedItem_ = nullptr;
    if (listener_) Stage::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
    Node::onExit();
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    // Items scrolled out of a clipping view around the menu cannot be hit.
    if (isClippedOutAt(touch->getLocation())) return nullptr;
    Vec2 local = convertTouchToNodeSpace(touch);
    const auto& children = getChildren();
    // Walks the children from last drawn to first, so the front-most item wins where items
    // overlap. Children that are not menu items are passed over and do not shield items behind
    // them.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused while one is tracked. Visibility is checked up the whole tree
    // because a hidden menu keeps its listener.
    if (tracking_ || !enabled_ || !isVisibleInTree()) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    selectedItem_->selected();
    tracking_ = true;
    return true;
}

// The finger may slide off every item, which leaves tracking_ true and selectedItem_ null; sliding
// onto the same or another item selects that one.
void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_) return;
    MenuItem* current = itemForTouch(touch);
    if (current == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = current;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_) return;
    // The tracking state is cleared before the item fires, because its call-back may remove this
    // menu and run onExit, which must find no touch in progress.
    tracking_ = false;
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    // The hit test is repeated because the item may have been moved, hidden or disabled since the
    // last move.
    if (itemForTouch(touch) == item) item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    if (tracking_ && selectedItem_) selectedItem_->unselected();
    tracking_ = false;
    selectedItem_ = nullptr;
}

// Works like the vertical version but from left to right: widths 40 and 20 with padding 5 start at
// x = -32.5 and give centres at -12.5 and 22.5.
void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (auto* c : getChildren()) width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (auto* c : getChildren()) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

} // namespace engine
