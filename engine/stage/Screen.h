#pragma once
// The view the stage draws into: its frame size in pixels and the design
// resolution mapped onto it with the show-all policy (uniform scale to fit,
// letterbox on the other axis).

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Screen : public Ref {
public:
    // The game's design resolution, and a view's size until it is told others.
    static constexpr Size kDesignSize{640, 1136};

    // A screen whose window is frame pixels large.
    static Screen* create(Size frame = kDesignSize);

    void setFrameSize(Size frame) { frame_ = frame; }
    Size getFrameSize() const { return frame_; }
    void setDesignSize(Size design);
    Size getDesignSize() const { return design_; }
    // Uniform scale from design units to frame pixels.
    float getScale() const;
    // The design area in frame pixels (origin top-left of the frame, y down).
    Rect getViewportInFrame() const;
    Vec2 convertFrameToDesign(Vec2 framePixel) const;
    Vec2 convertDesignToFrame(Vec2 design) const;
    // Where a renderer may draw, in whole frame pixels (origin top-left, y
    // down): the design area without the bars, and inside the world
    // rectangle (design units) when one is given.
    Rect clipInFrame(const Rect* world) const;

private:
    Screen() = default;
    Size frame_ = kDesignSize;
    Size design_ = kDesignSize;
};

} // namespace engine
