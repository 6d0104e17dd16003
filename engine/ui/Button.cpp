#include "engine/ui/Button.h"

#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"

namespace engine::ui {

namespace {
constexpr int kPictureZ = -1;
} // namespace

Button* Button::create() {
    return createPooled<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* b = create();
    b->loadTextures(normal, pressed, disabled);
    return b;
}

bool Button::init() {
    Widget::init();
    touchEnabled_ = true;
    cascadeOpacity_ = true;
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    // The normal picture goes first because in plain mode it sets the content size that the other
    // two are scaled to.
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& file) {
    loadPicture(NORMAL, file);
    auto* p = pictures_[NORMAL];
    Size own = !p           ? Size()
               : nineSlice_ ? static_cast<NineSliceSprite*>(p)->getOriginalSize()
                            : static_cast<Sprite*>(p)->getContentSize();
    // In nine-slice mode a size given earlier stays.
    if (!nineSlice_ || contentSize_ == Size()) Widget::setContentSize(own);
    layoutPictures();
}

void Button::loadTexturePressed(const std::string& file) {
    loadPicture(PRESSED, file);
    layoutPictures();
}

void Button::loadTextureDisabled(const std::string& file) {
    loadPicture(DISABLED, file);
    layoutPictures();
}

void Button::loadPicture(Slot slot, const std::string& file) {
    files_[slot] = file;
    if (pictures_[slot]) removeChild(pictures_[slot], true);
    pictures_[slot] = nullptr;
    if (file.empty()) return;
    Node* p = nineSlice_ ? static_cast<Node*>(NineSliceSprite::create(file)) : Sprite::create(file);
    addChild(p, kPictureZ);
    pictures_[slot] = p;
}

void Button::setNineSlice(bool enabled) {
    if (nineSlice_ == enabled) return;
    nineSlice_ = enabled;
    Size keep = contentSize_;
    for (int s = NORMAL; s <= DISABLED; ++s) loadPicture(Slot(s), files_[s]);
    if (nineSlice_)
        Widget::setContentSize(keep);
    else if (pictures_[NORMAL])
        Widget::setContentSize(pictures_[NORMAL]->getContentSize());
    layoutPictures();
}

void Button::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutPictures();
}

// Every picture is centred; nine-slice pictures take the content size,
// plain ones are scaled to cover it.
void Button::layoutPictures() {
    Vec2 centre(contentSize_.width / 2, contentSize_.height / 2);
    for (Node* p : pictures_) {
        if (!p) continue;
        p->setPosition(centre);
        if (nineSlice_) {
            p->setContentSize(contentSize_);
            continue;
        }
        Size own = p->getContentSize();
        p->setScale(own.width > 0 ? contentSize_.width / own.width : 1,
                    own.height > 0 ? contentSize_.height / own.height : 1);
    }
    showState();
}

void Button::showState() {
    // A disabled button without a disabled picture shows the normal one even while highlighted,
    // because the pressed case needs enabled_.
    Slot shown = !enabled_ && pictures_[DISABLED]                 ? DISABLED
                 : enabled_ && highlighted_ && pictures_[PRESSED] ? PRESSED
                                                                  : NORMAL;
    for (int s = NORMAL; s <= DISABLED; ++s)
        if (pictures_[s]) pictures_[s]->setVisible(s == shown);
}

void Button::onPressStateChanged() {
    showState();
    bool zoom = highlighted_ && zoomOnPress_;
    // Acts only when the zoom state changes, so repeated calls while pressed don't multiply the
    // scale again. From scale 1 with zoom scale 0.1 the button goes to 1.1, then returns to the
    // saved 1.
    if (zoom == zoomed_) return;
    zoomed_ = zoom;
    if (zoom) {
        baseScaleX_ = scaleX_;
        baseScaleY_ = scaleY_;
        setScale(baseScaleX_ * (1 + zoomScale_), baseScaleY_ * (1 + zoomScale_));
    } else {
        setScale(baseScaleX_, baseScaleY_);
    }
}

void Button::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    showState();
}

} // namespace engine::ui
