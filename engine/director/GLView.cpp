/*
 * Converts points between frame pixels, where y runs down, and design units, where y runs up, by a
 * uniform scale and a centred viewport that are computed from the two stored sizes on each call.
 */
#include "engine/director/GLView.h"

#include <algorithm>

namespace engine {

GLView* GLView::create(const std::string& title) {
    return createWithFrameSize(title, kDesignSize);
}

GLView* GLView::createWithFrameSize(const std::string& title, Size frame) {
    auto* v = new GLView();
    v->title_ = title;
    v->frame_ = frame;
    v->design_ = frame;
    v->autorelease();
    return v;
}

void GLView::setDesignResolutionSize(float w, float h, ResolutionPolicy) {
    design_ = {w, h};
}

float GLView::getScale() const {
    if (design_.width <= 0 || design_.height <= 0) return 1;
    return std::min(frame_.width / design_.width, frame_.height / design_.height);
}

Rect GLView::getViewportInFrame() const {
    // A 640 by 1136 design in a 1280 by 2400 frame has scale 2, so it covers 1280 by 2272 pixels
    // with 64 spare pixels above and below.
    float s = getScale();
    float w = design_.width * s, h = design_.height * s;
    return {(frame_.width - w) / 2, (frame_.height - h) / 2, w, h};
}

Vec2 GLView::convertFrameToDesign(Vec2 p) const {
    Rect vp = getViewportInFrame();
    float s = getScale();
    return {(p.x - vp.origin.x) / s, design_.height - (p.y - vp.origin.y) / s};
}

Vec2 GLView::convertDesignToFrame(Vec2 d) const {
    Rect vp = getViewportInFrame();
    float s = getScale();
    return {vp.origin.x + d.x * s, vp.origin.y + (design_.height - d.y) * s};
}

} // namespace engine
