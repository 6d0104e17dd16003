// Smaller copies of pictures for a small window: sizes rounded up so nothing
// is cut, colours averaged over what each pixel covers, alpha-weighted so a
// transparent neighbour does not darken an edge.

#include "engine/platform/ShrinkPixels.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Pixel = std::array<uint8_t, 4>;

std::vector<uint8_t> picture(int w, int h, const std::vector<Pixel>& pixels) {
    std::vector<uint8_t> out;
    for (int i = 0; i < w * h; ++i) out.insert(out.end(), pixels[size_t(i)].begin(), pixels[size_t(i)].end());
    return out;
}

Pixel at(const std::vector<uint8_t>& rgba, int w, int x, int y) {
    const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

TEST(ShrinkPixelsTest, SidesAreRoundedUpAndNeverVanish) {
    struct Case {
        int size;
        float scale;
        int side;
    } cases[] = {
        {1280, 0.703125f, 900},                  // a room photograph on the 450-pixel-wide window
        {640, 0.703125f, 450},                   // the design width: exactly the window
        {915, 0.703125f, 644},                   // 643.36 rounded up
        {8, 0.1f, 1},                            // a little picture on a tiny window
        {1, 0.01f, 1},          {300, 1.f, 300}, // no smaller at the design scale
        {300, 2.f, 300},                         // nor larger on a larger window
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::shrunkSide(c.size, c.scale), c.side) << c.size << " at " << c.scale;
}

TEST(ShrinkPixelsTest, EachPixelAveragesWhatItCovers) {
    // 3 x 1 halved to 2 x 1: the middle pixel is shared half and half.
    const auto row = picture(3, 1, {{0, 0, 0, 255}, {90, 90, 90, 255}, {180, 180, 180, 255}});
    const auto out = engine::shrinkPixels(row.data(), 3, 1, 2, 1);
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(at(out, 2, 0, 0), (Pixel{30, 30, 30, 255})) << "(0 + 0.5 * 90) / 1.5";
    EXPECT_EQ(at(out, 2, 1, 0), (Pixel{150, 150, 150, 255})) << "(0.5 * 90 + 180) / 1.5";

    // A 2 x 2 square to one pixel, both directions at once.
    const auto square =
        picture(2, 2, {{200, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 200, 255}, {100, 100, 100, 255}});
    EXPECT_EQ(at(engine::shrinkPixels(square.data(), 2, 2, 1, 1), 1, 0, 0), (Pixel{75, 75, 75, 255}));

    // The same size is the same picture.
    EXPECT_EQ(engine::shrinkPixels(square.data(), 2, 2, 2, 2), square);
}

TEST(ShrinkPixelsTest, TransparentPixelsDoNotDarkenTheColour) {
    // A white edge beside transparent black: the colour stays white, only
    // the coverage halves; all transparent stays transparent.
    const auto edge = picture(2, 1, {{255, 255, 255, 255}, {0, 0, 0, 0}});
    EXPECT_EQ(at(engine::shrinkPixels(edge.data(), 2, 1, 1, 1), 1, 0, 0), (Pixel{255, 255, 255, 128}));
    const auto clear = picture(2, 1, {{0, 0, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(at(engine::shrinkPixels(clear.data(), 2, 1, 1, 1), 1, 0, 0), (Pixel{0, 0, 0, 0}));
}

} // namespace
