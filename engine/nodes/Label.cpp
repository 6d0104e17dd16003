#include "engine/nodes/Label.h"

#include <algorithm>
#include <cmath>

namespace engine {

Label* Label::create() {
    return createAutoreleased<Label>();
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float size,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* l = create();
    l->style_.font = font;
    l->style_.size = size;
    l->style_.dimensions = dimensions;
    l->style_.hAlign = h;
    l->style_.vAlign = v;
    l->setString(text);
    return l;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    return createWithSystemFont(text, fontFile, size, dimensions, h, v);
}

bool Label::init() {
    anchor_ = {0.5f, 0.5f};
    return true;
}

void Label::refresh() {
    if (!dirty_) return;
    dirty_ = false;
    image_ = text_.empty() ? nullptr : Platform::text().render(text_, style_);
    Size s = style_.dimensions;
    if (image_) {
        if (s.width <= 0) s.width = float(image_->width);
        if (s.height <= 0) s.height = float(image_->height);
    } else if (s.height <= 0) {
        s = Size(s.width, 0);
    }
    Node::setContentSize(s);
}

void Label::setString(const std::string& text) {
    if (text == text_ && !dirty_) return;
    text_ = text;
    dirty_ = true;
    refresh();
}

void Label::setSystemFontSize(float size) {
    style_.size = size;
    dirty_ = true;
    refresh();
}

void Label::setSystemFontName(const std::string& font) {
    style_.font = font;
    dirty_ = true;
    refresh();
}

void Label::setDimensions(float w, float h) {
    style_.dimensions = Size(w, h);
    dirty_ = true;
    refresh();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    style_.hAlign = h;
    dirty_ = true;
    refresh();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    style_.vAlign = v;
    dirty_ = true;
    refresh();
}

void Label::setTextColor(const Color4B& c) {
    color_ = {c.r, c.g, c.b};
    opacity_ = c.a;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = std::max(0, blurRadius);
}

int Label::getLineCount() {
    return text_.empty() ? 0 : Platform::text().countLines(text_, style_);
}

void Label::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    refresh();
    if (!image_ || image_->pixels.empty() || opacity == 0) return;
    float w = float(image_->width), h = float(image_->height);
    // The rendered text is laid out inside the box; place it by alignment.
    float x = 0, y = contentSize_.height - h;
    if (style_.dimensions.width > 0) {
        if (style_.hAlign == TextHAlignment::CENTER)
            x = (contentSize_.width - w) / 2;
        else if (style_.hAlign == TextHAlignment::RIGHT)
            x = contentSize_.width - w;
    }
    if (style_.dimensions.height > 0) {
        if (style_.vAlign == TextVAlignment::CENTER)
            y = (contentSize_.height - h) / 2;
        else if (style_.vAlign == TextVAlignment::BOTTOM)
            y = 0;
    }
    Rect src(0, 0, w, h);
    if (shadow_) {
        // A blurred shadow is the shadow drawn at every offset within the
        // radius, each copy fainter, so that the copies add up to its alpha.
        int r = shadowBlur_;
        float alpha = shadowColor_.a * opacity / 255.f;
        float copies = float((2 * r + 1) * (2 * r + 1));
        float each = r == 0 ? alpha : 255.f * (1 - std::pow(1 - alpha / 256.f, 1.f / copies));
        Color4B c(shadowColor_.r, shadowColor_.g, shadowColor_.b, uint8_t(std::lround(each)));
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                float sx = x + shadowOffset_.width + float(dx), sy = y + shadowOffset_.height + float(dy);
                renderer.drawImage(*image_, src, toWorld.concat(Affine{1, 0, 0, 1, sx, sy}), w, h, c);
            }
    }
    renderer.drawImage(*image_, src, toWorld.concat(Affine{1, 0, 0, 1, x, y}), w, h,
                       Color4B(color_, opacity));
}

} // namespace engine
