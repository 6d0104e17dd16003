#include "engine/nodes/Sprite.h"

#include "engine/platform/Platform.h"

namespace engine {

Sprite* Sprite::create() {
    return createPooled<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    auto* s = new Sprite();
    s->initWithFile(file);
    s->releaseLater();
    return s;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* s = new Sprite();
    s->initWithTexture(texture);
    s->releaseLater();
    return s;
}

Sprite* Sprite::createWithFrame(AtlasFrame* frame) {
    if (!frame) return nullptr;
    auto* s = new Sprite();
    s->initWithFrame(frame);
    s->releaseLater();
    return s;
}

Sprite* Sprite::createWithFrameName(const std::string& name) {
    return createWithFrame(FrameAtlas::getInstance()->findFrame(name));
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

bool Sprite::initWithTexture(Texture* texture) {
    init();
    setTexture(texture);
    return true;
}

bool Sprite::initWithFrame(AtlasFrame* frame) {
    init();
    setFrame(frame);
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
    auto* cache = Textures::getInstance();
    setTexture(cache->loadOrPlaceholder(file));
    placeholder_ = texture_.get() == cache->placeholder();
    file_ = file;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    placeholder_ = false;
    file_.clear();
    Size s = texture ? texture->getContentSize() : Size();
    rect_ = Rect(0, 0, s.width, s.height);
    setContentSize(s);
}

void Sprite::setFrame(AtlasFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    placeholder_ = false;
    file_.clear();
    rect_ = frame->getRect();
    setContentSize(rect_.size);
}

void Sprite::setFrame(const std::string& frameName) {
    setFrame(FrameAtlas::getInstance()->findFrame(frameName));
}

AtlasFrame* Sprite::getFrame() {
    return texture_ ? AtlasFrame::create(texture_.get(), rect_) : nullptr;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    if (!texture_ || !texture_->getImage() || opacity == 0) return;
    texture_->markUsed();
    renderer.drawImage(*texture_->getImage(), rect_, toWorld, contentSize_.width, contentSize_.height,
                       Rgba(color_, opacity));
}

} // namespace engine
