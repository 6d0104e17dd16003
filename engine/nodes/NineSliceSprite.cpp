#include "engine/nodes/NineSliceSprite.h"

#include "engine/platform/Platform.h"

#include <algorithm>

namespace engine {

namespace {
// Lengths of the three slices of one axis, source and destination. When the
// destination is shorter than both caps together the caps shrink in
// proportion and the middle vanishes.
struct Slices {
    float src[3];
    float dst[3];
};

Slices slice(float total, float start, float middle, float target) {
    float end = std::max(0.f, total - start - middle);
    Slices s{{start, middle, end}, {start, target - start - end, end}};
    if (s.dst[1] < 0) {
        float k = start + end > 0 ? target / (start + end) : 0;
        s.dst[0] = start * k;
        s.dst[1] = 0;
        s.dst[2] = end * k;
    }
    return s;
}
} // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& capInsets) {
    auto* s = new NineSliceSprite();
    s->initWithFile(file, capInsets);
    s->releaseLater();
    return s;
}

NineSliceSprite* NineSliceSprite::create() {
    return createPooled<NineSliceSprite>();
}

bool NineSliceSprite::init() {
    anchor_ = {0.5f, 0.5f};
    return true;
}

bool NineSliceSprite::initWithFile(const std::string& file, const Rect& capInsets) {
    init();
    file_ = file;
    // The picture, or the placeholder with its one log line, as for sprites.
    texture_ = file.empty() ? nullptr : Textures::getInstance()->loadOrPlaceholder(file);
    setContentSize(getOriginalSize());
    setCapInsets(capInsets);
    return true;
}

Size NineSliceSprite::getOriginalSize() const {
    return texture_ ? texture_->getContentSize() : Size();
}

void NineSliceSprite::setCapInsets(const Rect& capInsets) {
    Size o = getOriginalSize();
    insets_ = capInsets.size.width > 0 && capInsets.size.height > 0
                  ? capInsets
                  : Rect(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    if (!texture_ || !texture_->getImage() || opacity == 0) return;
    texture_->markUsed();
    Size o = getOriginalSize();
    Slices cols = slice(o.width, insets_.origin.x, insets_.size.width, contentSize_.width);
    Slices rows = slice(o.height, insets_.origin.y, insets_.size.height, contentSize_.height);
    Rgba tint(color_, opacity);
    const Image& image = *texture_->getImage();
    // Rows run top to bottom in the picture and from the top edge down in
    // node space (whose origin is the lower left corner).
    float srcY = 0, dstTop = contentSize_.height;
    for (int r = 0; r < 3; ++r) {
        float srcX = 0, dstX = 0;
        float h = rows.dst[r];
        for (int c = 0; c < 3; ++c) {
            float w = cols.dst[c];
            if (w > 0 && h > 0 && cols.src[c] > 0 && rows.src[r] > 0) {
                Affine at{1, 0, 0, 1, dstX, dstTop - h};
                renderer.drawImage(image, Rect(srcX, srcY, cols.src[c], rows.src[r]), toWorld.concat(at), w,
                                   h, tint);
            }
            srcX += cols.src[c];
            dstX += w;
        }
        srcY += rows.src[r];
        dstTop -= h;
    }
}

} // namespace engine
