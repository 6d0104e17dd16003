/*
 * Shows a texture, or a rectangle of one, stretched over the node's content size. The ways to
 * create a sprite end in a setter that replaces the texture, the source rectangle and the content
 * size together. A size set by hand therefore has to come after the picture, and drawing then
 * scales the rectangle to it.
 */
#include "engine/nodes/Sprite.h"

#include "engine/platform/Platform.h"

namespace engine {

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    auto* s = new Sprite();
    s->initWithFile(file);
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* s = new Sprite();
    s->initWithTexture(texture);
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* s = new Sprite();
    s->initWithSpriteFrame(frame);
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    // An unknown name gives a null frame, which createWithSpriteFrame turns into a null sprite.
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::init() {
    anchor_ = {0.5f, 0.5f};
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    init();
    if (!file.empty()) setTexture(file);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    init();
    setTexture(texture);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    if (file.empty()) {
        texture_.reset();
        rect_ = {};
        file_.clear();
        setContentSize({});
        return;
    }
    auto* cache = TextureCache::getInstance();
    setTexture(cache->addImageOrPlaceholder(file));
    // Must follow the call above, which clears both placeholder_ and file_. file_ keeps the
    // requested name even when the placeholder is shown.
    placeholder_ = texture_.get() == cache->placeholder();
    file_ = file;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    placeholder_ = false;
    file_.clear();
    Size s = texture ? texture->getContentSize() : Size();
    rect_ = Rect(0, 0, s.width, s.height);
    setContentSize(s);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame, such as from an unknown name, leaves the current picture in place.
    if (!frame) return;
    texture_ = frame->getTexture();
    placeholder_ = false;
    file_.clear();
    rect_ = frame->getRect();
    setContentSize(rect_.size);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

SpriteFrame* Sprite::getSpriteFrame() {
    // Builds a new autoreleased frame on each call, so a caller that keeps it must retain it.
    return texture_ ? SpriteFrame::create(texture_.get(), rect_) : nullptr;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    if (!texture_ || !texture_->getImage() || opacity == 0) return;
    // Drawing refreshes the stamp that the texture cache sorts by when it is over budget.
    texture_->markUsed();
    Affine t = toWorld;
    if (flipX_ || flipY_) {
        // Mirrors inside the node's own box: with a width of 100, x = 0 goes to 100 and x = 100 to
        // 0. Without the shift the picture would land beside the node.
        Affine flip{flipX_ ? -1.f : 1.f,
                    0,
                    0,
                    flipY_ ? -1.f : 1.f,
                    flipX_ ? contentSize_.width : 0,
                    flipY_ ? contentSize_.height : 0};
        t = toWorld.concat(flip);
    }
    renderer.drawImage(*texture_->getImage(), rect_, t, contentSize_.width, contentSize_.height,
                       Color4B(color_, opacity));
}

} // namespace engine
