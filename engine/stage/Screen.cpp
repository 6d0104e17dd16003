#include "engine/stage/Screen.h"

#include <algorithm>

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

Vec2 Screen::convertDesignToFrame(Vec2 d) const {
    Rect vp = getViewportInFrame();
    float s = getScale();
    return {vp.origin.x + d.x * s, vp.origin.y + (design_.height - d.y) * s};
}

} // namespace engine
