#pragma once
// The fixture of the OpenGL ES 2 renderer's tests: the platform tests' fresh
// stage and asset folder, and an offscreen context of the design size
// (Mesa's, through EGL). Where none can be made the test is skipped.

#include "platform/gles2/Gles2Renderer.h"
#include "platform/gles2/OffscreenGlContext.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/platform/PlatformTest.h"

#include <memory>

namespace gles2test {

class Gles2Test : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        context = std::make_unique<platform::OffscreenGlContext>(640, 1136);
        if (!context->isValid())
            GTEST_SKIP() << "no OpenGL ES 2 context through EGL on this machine: " << context->error();
    }
    void TearDown() override {
        PlatformTest::TearDown();
        context.reset();
    }

    // Draws the running scene through the renderer and reads it back.
    static std::shared_ptr<engine::Image> draw(platform::Gles2Renderer& renderer) {
        engine::Stage::getInstance()->drawScene(renderer);
        return renderer.readPixels();
    }
    static std::shared_ptr<engine::Image> draw(platform::SdlRenderer& renderer) {
        engine::Stage::getInstance()->drawScene(renderer);
        return renderer.readPixels();
    }

    std::unique_ptr<platform::OffscreenGlContext> context;
};

} // namespace gles2test
