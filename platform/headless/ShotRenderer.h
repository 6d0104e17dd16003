#pragma once
// What a headless shot can be drawn by instead of the software renderer: a
// renderer whose frame, once drawn, is read back as pixels (640 x 1136).

#include "engine/platform/Image.h"
#include "engine/platform/Platform.h"

#include <memory>

namespace platform {

class ShotRenderer {
public:
    virtual ~ShotRenderer() = default;
    virtual engine::Renderer& renderer() = 0;
    // The pixels of the frame last drawn; nullptr when they cannot be read.
    virtual std::shared_ptr<engine::Image> readPixels() = 0;
    // True when it may draw on a thread other than the one that made it, one
    // thread at a time (software drawing; an OpenGL context is bound to its
    // thread).
    virtual bool drawsOnAnyThread() const { return false; }
};

} // namespace platform
