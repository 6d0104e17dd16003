#include "engine/stage/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

Screen* Screen::create(Size frame) {
    auto* v = new Screen();
    v->frame_ = frame;
    v->design_ = frame;
    v->releaseLater();
    return v;
}

void Screen::setDesignSize(Size design) {
    design_ = design;
}

float Screen::getScale() const {
    if (design_.width <= 0 || design_.height <= 0) return 1;
    return std::min(frame_.width / design_.width, frame_.height / design_.height);
}

Rect Screen::getViewportInFrame() const {
    float s = getScale();
    float w = design_.width * s, h = design_.height * s;
    return {(frame_.width - w) / 2, (frame_.height - h) / 2, w, h};
}

Vec2 Screen::convertFrameToDesign(Vec2 p) const {
    Rect vp = getViewportInFrame();
    float s = getScale();
    return {(p.x - vp.origin.x) / s, design_.height - (p.y - vp.origin.y) / s};
}

Rect Screen::clipInFrame(const Rect* world) const {
    Rect vp = getViewportInFrame();
    float x0 = vp.getMinX(), y0 = vp.getMinY(), x1 = vp.getMaxX(), y1 = vp.getMaxY();
    if (world) {
        Vec2 topLeft = convertDesignToFrame({world->getMinX(), world->getMaxY()});
        Vec2 bottomRight = convertDesignToFrame({world->getMaxX(), world->getMinY()});
        x0 = std::max(x0, topLeft.x);
        y0 = std::max(y0, topLeft.y);
        x1 = std::min(x1, bottomRight.x);
        y1 = std::min(y1, bottomRight.y);
    }
    float left = std::round(x0), top = std::round(y0);
    return {left, top, std::max(0.f, std::round(x1) - left), std::max(0.f, std::round(y1) - top)};
}

Vec2 Screen::convertDesignToFrame(Vec2 d) const {
    Rect vp = getViewportInFrame();
    float s = getScale();
    return {vp.origin.x + d.x * s, vp.origin.y + (design_.height - d.y) * s};
}

} // namespace engine
