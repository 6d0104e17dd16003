// The shots' PNG files decode to the pixels drawn, whatever their size and
// content: flat colour (long matches of the pixel to the left), repeated rows
// (matches of the row above), noise (literals), bytes of 255 (the largest
// sums of the stream's check) and rows too long for a match of the row above.

#include "platform/headless/PngEncoder.h"
#include "platform/media/ImageDecoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Picture {
    const char* name;
    int width, height;
    std::function<uint8_t(int x, int y, int channel)> byte;
};

uint8_t noise(int x, int y, int channel) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(channel) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return uint8_t(h >> 24);
}

TEST(PngEncoderTest, APictureDecodesToItsPixels) {
    const Picture pictures[] = {
        {"one pixel", 1, 1, noise},
        {"less than one piece of the check", 3, 1, noise},
        {"one piece and a byte", 4, 1, noise},
        {"just below a reduction of the check", 1387, 1, noise},
        {"just past a reduction of the check", 1388, 1, noise},
        {"a screen of noise", 640, 1136, noise},
        {"a screen of one colour", 640, 1136, [](int, int, int c) { return uint8_t(c == 3 ? 255 : 40 + c); }},
        {"all bytes 255", 640, 1136, [](int, int, int) { return uint8_t(255); }},
        {"stripes: rows repeat", 640, 1136, [](int x, int, int c) { return uint8_t((x / 7) * 13 + c); }},
        {"bands: the row above differs", 640, 300,
         [](int, int y, int c) { return uint8_t((y / 3) * 5 + c); }},
        {"rows too long to look above", 9000, 3,
         [](int x, int y, int c) { return x % 100 < 50 ? uint8_t(c * 60) : noise(x, y, c); }},
    };
    platform::PngEncoder encoder;
    for (const Picture& p : pictures) {
        auto image = engine::Image::make(p.width, p.height);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                for (int c = 0; c < 4; ++c)
                    image->pixels[(size_t(y) * size_t(p.width) + size_t(x)) * 4 + size_t(c)] =
                        p.byte(x, y, c);
        std::vector<uint8_t> png;
        ASSERT_TRUE(encoder.encode(*image, png)) << p.name;
        // libpng checks every chunk's CRC and the stream's Adler-32.
        engine::ImagePtr decoded = platform::ImageDecoder::decode(png);
        ASSERT_TRUE(decoded) << p.name;
        EXPECT_EQ(decoded->width, p.width) << p.name;
        EXPECT_EQ(decoded->height, p.height) << p.name;
        EXPECT_TRUE(decoded->pixels == image->pixels) << p.name;
    }
}

TEST(PngEncoderTest, AScreenOfFlatColourIsSmallAndAPictureWithoutPixelsIsRefused) {
    platform::PngEncoder encoder;
    auto flat = engine::Image::make(640, 1136);
    std::vector<uint8_t> png;
    ASSERT_TRUE(encoder.encode(*flat, png));
    EXPECT_LT(png.size(), 640u * 1136u * 4u / 50u) << "long runs are matches";
    EXPECT_FALSE(encoder.encode(*engine::Image::make(0, 0), png));
    auto cut = engine::Image::make(4, 4);
    cut->pixels.resize(10);
    EXPECT_FALSE(encoder.encode(*cut, png)) << "fewer pixels than its size";
}

} // namespace
