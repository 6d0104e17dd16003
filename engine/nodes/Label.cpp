#include "engine/nodes/Label.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// The text's alpha spread over every offset within the radius, as if the
// picture were drawn once per offset with the given alpha: each copy covers
// what is left uncovered, so the covers multiply. In the shadow's colour, so
// that it is drawn untinted (a software renderer blends a tinted picture
// several times slower). Summed as logarithms, the product over the square of offsets is a
// pass along the rows and one down the columns, each of 2r + 1 terms.
Image::Pixels spreadAlpha(const Image& text, int radius, float copyAlpha, Rgb colour) {
    Image::Pixels alpha = text.readPixels();
    if (!alpha) return nullptr;
    const int tw = text.width, th = text.height, w = tw + 2 * radius, h = th + 2 * radius;
    // What one copy leaves uncovered, by the text's alpha.
    double leftLog[256];
    for (int a = 0; a < 256; ++a) leftLog[a] = std::log1p(-double(copyAlpha) * a / (255.0 * 255.0));
    // Row pass: out column x sees the text's columns x - 2r .. x.
    std::vector<double> rows(size_t(w) * size_t(th));
    for (int y = 0; y < th; ++y) {
        const uint8_t* in = alpha->data() + size_t(y) * size_t(tw) * 4 + 3;
        double* row = rows.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            for (int sx = std::max(0, x - 2 * radius); sx <= std::min(tw - 1, x); ++sx)
                sum += leftLog[in[sx * 4]];
            row[x] = sum;
        }
    }
    auto out = std::make_shared<std::vector<uint8_t>>(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            for (int sy = std::max(0, y - 2 * radius); sy <= std::min(th - 1, y); ++sy)
                sum += rows[size_t(sy) * size_t(w) + size_t(x)];
            uint8_t* p = out->data() + (size_t(y) * w + x) * 4;
            p[0] = colour.r, p[1] = colour.g, p[2] = colour.b;
            // Nothing covers it: no logarithm to undo.
            p[3] = sum == 0 ? 0 : uint8_t(std::lround(-255 * std::expm1(sum)));
        }
    return out;
}
} // namespace

Label* Label::create() {
    return createPooled<Label>();
}

Label* Label::create(const std::string& text, const std::string& font, float size, const Size& dimensions,
                     TextHAlignment h, TextVAlignment v) {
    auto* l = create();
    l->style_.font = font;
    l->style_.size = size;
    l->style_.dimensions = dimensions;
    l->style_.hAlign = h;
    l->style_.vAlign = v;
    l->setString(text);
    return l;
}

bool Label::init() {
    anchor_ = {0.5f, 0.5f};
    return true;
}

void Label::refresh() {
    if (!dirty_) return;
    dirty_ = false;
    image_ = text_.empty() ? nullptr : Platform::text().render(text_, style_);
    // The old shadow was made from the previous text picture.
    blurredShadow_.reset();
    Size s = style_.dimensions;
    if (image_) {
        // A dimension of zero or less is taken from the picture: dimensions (200, 0) with a
        // picture 180 by 40 give a content size of 200 by 40.
        if (s.width <= 0) s.width = float(image_->width);
        if (s.height <= 0) s.height = float(image_->height);
    } else if (s.height <= 0) {
        s = Size(s.width, 0);
    }
    Node::setContentSize(s);
}

void Label::setString(const std::string& text) {
    // A new label starts dirty, so its first text goes through even when it is empty and equals
    // the initial one.
    if (text == text_ && !dirty_) return;
    text_ = text;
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

void Label::setTextColor(const Rgba& c) {
    color_ = {c.r, c.g, c.b};
    opacity_ = c.a;
}

void Label::enableShadow(const Rgba& color, const Size& offset, int blurRadius) {
    blurRadius = std::max(0, blurRadius);
    if (shadowColor_ != color || shadowBlur_ != blurRadius) blurredShadow_.reset();
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = blurRadius;
}

const Image& Label::blurredShadow() {
    if (!blurredShadow_) {
        // Copies as faint as the radius asks, so that they add up to the
        // shadow's alpha where the text is solid.
        float copies = float((2 * shadowBlur_ + 1) * (2 * shadowBlur_ + 1));
        float each = std::round(255.f * (1 - std::pow(1 - shadowColor_.a / 256.f, 1.f / copies)));
        // Spread when a renderer first draws it (never for the null one).
        const int r = shadowBlur_;
        const Rgb colour{shadowColor_.r, shadowColor_.g, shadowColor_.b};
        blurredShadow_ = Image::withSource(
            image_->width + 2 * r, image_->height + 2 * r,
            [text = image_, r, each, colour] { return spreadAlpha(*text, r, each, colour); });
    }
    return *blurredShadow_;
}

int Label::getLineCount() {
    return text_.empty() ? 0 : Platform::text().countLines(text_, style_);
}

void Label::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    refresh();
    if (!image_ || image_->isEmpty() || opacity == 0) return;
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
        float sx = x + shadowOffset_.width, sy = y + shadowOffset_.height;
        if (shadowBlur_ == 0) {
            Rgba c(shadowColor_.r, shadowColor_.g, shadowColor_.b,
                   uint8_t(std::lround(shadowColor_.a * opacity / 255.f)));
            renderer.drawImage(*image_, src, toWorld.concat(Affine{1, 0, 0, 1, sx, sy}), w, h, c);
        } else {
            const Image& blurred = blurredShadow();
            float r = float(shadowBlur_), bw = float(blurred.width), bh = float(blurred.height);
            renderer.drawImage(blurred, Rect(0, 0, bw, bh),
                               toWorld.concat(Affine{1, 0, 0, 1, sx - r, sy - r}), bw, bh,
                               Rgba(255, 255, 255, opacity));
        }
    }
    renderer.drawImage(*image_, src, toWorld.concat(Affine{1, 0, 0, 1, x, y}), w, h, Rgba(color_, opacity));
}

} // namespace engine
