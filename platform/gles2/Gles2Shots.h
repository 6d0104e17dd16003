#pragma once
// Headless shots drawn by our OpenGL ES 2 renderer on an offscreen EGL
// context of the design size, instead of the software renderer
// (`--renderer gles2`).

#include "platform/gles2/Gles2Renderer.h"
#include "platform/gles2/OffscreenGlContext.h"
#include "platform/headless/ShotRenderer.h"

#include <string>

namespace platform {

class Gles2Shots : public ShotRenderer {
public:
    Gles2Shots();
    // Why no shot can be drawn ("" when they can).
    std::string error();
    engine::Renderer& renderer() override { return renderer_; }
    std::shared_ptr<engine::Image> readPixels() override { return renderer_.readPixels(); }

private:
    // Declared first: the renderer deletes its GL objects in the live context.
    OffscreenGlContext context_;
    Gles2Renderer renderer_;
};

} // namespace platform
