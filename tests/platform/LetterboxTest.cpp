// The show-all letterbox: the engine's view mapping and the SDL renderer's
// pixels agree for portrait, landscape and square frames.

#include "PlatformTest.h"
#include "platform/sdl/SdlRenderer.h"

#include <cmath>

namespace platformtest {
namespace {

using engine::Rgba;

// Checks one table of frames twice, as numbers from GLView's mapping and as pixels drawn by
// SdlRenderer, so the two cannot drift apart unnoticed. Each case gives the scale and area
// expected when the 640 x 1136 design is fitted whole and centred. Design y grows upwards and
// frame y downwards, so both tests look at corners as well as the centre.
struct LetterboxCase {
    int w, h;
    float scale;
    engine::Rect viewport; // design area in frame pixels, origin top left
};

// The scale is the smaller of w / 640 and h / 1136, and the space left over is split into two
// equal bars. For 450 x 800 that is 0.703125 against 0.704225, so the height is 1136 * 0.703125 =
// 798.75 and each bar (800 - 798.75) / 2 = 0.625.
const LetterboxCase kCases[] = {
    {450, 800, 0.703125f, {0, 0.625f, 450, 798.75f}},
    {640, 1136, 1, {0, 0, 640, 1136}},
    {1136, 640, 0.5633803f, {387.7183f, 0, 360.5634f, 640}},
    {1000, 1000, 0.8802817f, {218.3099f, 0, 563.3803f, 1000}},
};

class LetterboxTest : public PlatformTest, public ::testing::WithParamInterface<LetterboxCase> {};

TEST_P(LetterboxTest, ViewMapsDesignOntoCentredArea) {
    const auto& c = GetParam();
    auto* view = engine::Screen::create({float(c.w), float(c.h)});
    view->setDesignSize(engine::Size(640, 1136));
    EXPECT_NEAR(view->getScale(), c.scale, 1e-5);
    engine::Rect vp = view->getViewportInFrame();
    EXPECT_NEAR(vp.origin.x, c.viewport.origin.x, 1e-3);
    EXPECT_NEAR(vp.origin.y, c.viewport.origin.y, 1e-3);
    EXPECT_NEAR(vp.size.width, c.viewport.size.width, 1e-3);
    EXPECT_NEAR(vp.size.height, c.viewport.size.height, 1e-3);

    engine::Vec2 centre = view->convertFrameToDesign({c.w / 2.f, c.h / 2.f});
    EXPECT_NEAR(centre.x, 320, 1e-3);
    EXPECT_NEAR(centre.y, 568, 1e-3);
    // The frame's top-left corner of the design area is design (0, 1136).
    engine::Vec2 topLeft = view->convertFrameToDesign(c.viewport.origin);
    EXPECT_NEAR(topLeft.x, 0, 1e-2);
    EXPECT_NEAR(topLeft.y, 1136, 1e-2);
    engine::Vec2 bottomRight = view->convertDesignToFrame({640, 0});
    EXPECT_NEAR(bottomRight.x, c.viewport.getMaxX(), 1e-2);
    EXPECT_NEAR(bottomRight.y, c.viewport.getMaxY(), 1e-2);
}

TEST_P(LetterboxTest, RendererFillsDesignAreaAndLeavesBlackBars) {
    const auto& c = GetParam();
    platform::SdlRenderer renderer(c.w, c.h);
    ASSERT_TRUE(renderer.isValid());
    renderer.beginFrame();
    renderer.fillRect(engine::Affine(), 640, 1136, Rgba(255, 255, 255, 255));
    renderer.fillRect(engine::Affine(), 32, 32, Rgba(255, 0, 0, 255)); // lower-left corner of the design
    renderer.endFrame();
    auto img = renderer.readPixels();
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, c.w);
    ASSERT_EQ(img->height, c.h);

    const engine::Rect& vp = c.viewport;
    int x0 = int(std::lround(vp.getMinX())), x1 = int(std::lround(vp.getMaxX()));
    int y0 = int(std::lround(vp.getMinY())), y1 = int(std::lround(vp.getMaxY()));
    int cx = c.w / 2, cy = c.h / 2;
    const Rgba white(255, 255, 255, 255), black(0, 0, 0, 255), red(255, 0, 0, 255);
    EXPECT_EQ(pixel(*img, cx, cy), white);
    EXPECT_EQ(pixel(*img, x0 + 1, y1 - 2), red);
    // Each edge: the pixel just inside is drawn, the one just outside is bar.
    EXPECT_EQ(pixel(*img, x0, cy), white);
    EXPECT_EQ(pixel(*img, x1 - 1, cy), white);
    EXPECT_EQ(pixel(*img, cx, y0), white);
    EXPECT_EQ(pixel(*img, cx, y1 - 1), white);
    if (x0 > 0) {
        EXPECT_EQ(pixel(*img, x0 - 1, cy), black);
    }
    if (x1 < c.w) {
        EXPECT_EQ(pixel(*img, x1, cy), black);
    }
    if (y0 > 0) {
        EXPECT_EQ(pixel(*img, cx, y0 - 1), black);
    }
    if (y1 < c.h) {
        EXPECT_EQ(pixel(*img, cx, y1), black);
    }
}

// Names cases like 450x800; GoogleTest wants them unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Frames, LetterboxTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
});

} // namespace
} // namespace platformtest
