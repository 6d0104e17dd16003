// Pictures load at their real sizes with their pixels; missing and broken
// files give no image, and sprites show the placeholder for them.

#include "platform/media/ImageDecoder.h"
#include "PlatformTest.h"

#include <fstream>

namespace platformtest {
namespace {

using engine::Rgba;

class ImageDecoderTest : public PlatformTest {
protected:
    platform::ImageDecoder loader;
};

TEST_F(ImageDecoderTest, PngAndJpegGiveRealSizesAndPixels) {
    const Rgba half(10, 200, 30, 128), solid(250, 120, 0, 255);
    writePicture("GameMain/p.png", 37, 23, [&](int x, int) { return x == 0 ? half : solid; });
    writePicture(
        "GameMain/j.jpg", 50, 30, [&](int, int) { return solid; }, true);

    auto png = loader.load(path("GameMain/p.png"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 37);
    EXPECT_EQ(png->height, 23);
    EXPECT_EQ(pixel(*png, 0, 22), half); // straight alpha, colour kept
    EXPECT_EQ(pixel(*png, 36, 0), solid);

    auto jpg = loader.load(path("GameMain/j.jpg"));
    ASSERT_TRUE(jpg);
    EXPECT_EQ(jpg->width, 50);
    EXPECT_EQ(jpg->height, 30);
    EXPECT_TRUE(near(pixel(*jpg, 25, 15), solid)) << pixel(*jpg, 25, 15);
    EXPECT_NE(png->id, jpg->id);

    // Sprites take the same sizes through the texture cache.
    EXPECT_EQ(engine::Sprite::create("GameMain/p.png")->getContentSize(), engine::Size(37, 23));
    EXPECT_EQ(engine::Sprite::create("GameMain/j.jpg")->getContentSize(), engine::Size(50, 30));
}

TEST_F(ImageDecoderTest, MissingOrBrokenFileGivesNoImage) {
    std::ofstream(path("broken.png")) << "not a picture";
    EXPECT_EQ(loader.load(path("nothere.png")), nullptr);
    EXPECT_EQ(loader.load(path("broken.png")), nullptr);

    for (const char* name : {"nothere.png", "broken.png"}) {
        auto* sprite = engine::Sprite::create(name);
        EXPECT_TRUE(sprite->isPlaceholder()) << name;
        EXPECT_EQ(sprite->getContentSize(), engine::Size(64, 64)) << name;
    }
    auto* empty = engine::Sprite::create("");
    EXPECT_FALSE(empty->isPlaceholder());
    EXPECT_EQ(empty->getTexture(), nullptr);
}

} // namespace
} // namespace platformtest
