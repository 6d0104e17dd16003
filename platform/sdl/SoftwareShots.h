#pragma once
// Headless shots drawn by SDL's software renderer offscreen at the design
// size (640 x 1136), the shots every scripted run and test compares.

#include "platform/headless/ShotRenderer.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {

class SoftwareShots : public ShotRenderer {
public:
    SoftwareShots();
    engine::Renderer& renderer() override { return renderer_; }
    std::shared_ptr<engine::Image> readPixels() override { return renderer_.readPixels(); }
    bool drawsOnAnyThread() const override { return true; }

private:
    SdlRenderer renderer_;
};

} // namespace platform
