// A label's shadow: plain, or spread over a blur radius.

#include "TestScene.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// Renders labels with a fake rasterizer and a recording renderer, so that a shadow can be checked
// by exact numbers without fonts or a screen. Any text becomes the same opaque 10 x 10 square;
// visiting the label sends its pictures to DrawLog, which stores position, size, tint and image in
// drawing order. The fixture installs the rasterizer before each test, and the tests read entry 0
// as the shadow and entry 1 as the text.
class SquareText : public TextRasterizer {
public:
    ImagePtr render(const std::string&, const TextStyle&) override {
        auto img = Image::make(10, 10);
        std::fill(img->pixels.begin(), img->pixels.end(), 255);
        return img;
    }
    int countLines(const std::string&, const TextStyle&) override { return 1; }
};

// A 23 x 9 text of uneven alpha, the same every time.
class SpeckledText : public TextRasterizer {
public:
    ImagePtr render(const std::string&, const TextStyle&) override {
        auto img = Image::make(23, 9);
        uint32_t seed = 7;
        for (size_t i = 3; i < img->pixels.size(); i += 4) {
            seed = seed * 1103515245u + 12345u;
            img->pixels[i] = uint8_t(seed >> 24);
        }
        return img;
    }
    int countLines(const std::string&, const TextStyle&) override { return 1; }
};

class DrawLog : public Renderer {
public:
    struct Draw {
        float x, y, w, h;
        Rgba tint;
        const Image* image;
    };
    void beginFrame() override {}
    void drawImage(const Image& image, const Rect&, const Affine& t, float w, float h, Rgba tint) override {
        draws.push_back({t.tx, t.ty, w, h, tint, &image});
    }
    void fillRect(const Affine&, float, float, Rgba) override {}
    void endFrame() override {}
    std::vector<Draw> draws;
};

// Pixels are four bytes each with alpha last, so (1, 0) reads byte 7. An image whose pixels cannot
// be read counts as transparent.
uint8_t alphaAt(const Image& image, int x, int y) {
    Image::Pixels pixels = image.readPixels();
    return pixels ? (*pixels)[(size_t(y) * image.width + x) * 4 + 3] : 0;
}

class LabelShadowTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::setTextRasterizer(&text);
    }
    void TearDown() override {
        // The platform holds a bare pointer to a member of this fixture, so it is cleared before
        // the fixture goes away.
        Platform::setTextRasterizer(nullptr);
        EngineTest::TearDown();
    }
    SquareText text;
};

TEST_F(LabelShadowTest, AShadowIsOnePictureAtTheOffsetSpreadOverTheBlurRadius) {
    struct Case {
        int blur;
        float size; // of the shadow's picture
    } cases[] = {{0, 10}, {2, 14}};
    for (auto& c : cases) {
        auto* label = Label::create("x", "Arial", 20);
        label->setAnchorPoint({0, 0});
        label->enableShadow(Rgba(0, 0, 0, 255), Size(-2, -4), c.blur);
        DrawLog log;
        label->visit(log, Affine(), 255);
        ASSERT_EQ(log.draws.size(), 2u) << "blur " << c.blur;
        const DrawLog::Draw& shadow = log.draws[0];
        EXPECT_FLOAT_EQ(shadow.x, -2.f - float(c.blur));
        EXPECT_FLOAT_EQ(shadow.y, -4.f - float(c.blur));
        EXPECT_FLOAT_EQ(shadow.w, c.size);
        EXPECT_FLOAT_EQ(shadow.h, c.size);
        EXPECT_EQ(log.draws[1].tint.a, 255) << "the text itself";
    }
}

TEST_F(LabelShadowTest, TheBlurIsSolidInsideAndFadesTowardsTheRim) {
    auto* label = Label::create("x", "Arial", 20);
    label->enableShadow(Rgba(10, 20, 30, 255), Size(2, -2), 2);
    DrawLog log;
    label->visit(log, Affine(), 255);
    const Image& shadow = *log.draws[0].image;
    ASSERT_EQ(shadow.width, 14);
    // In the shadow's colour, drawn untinted.
    EXPECT_EQ(log.draws[0].tint, Rgba(255, 255, 255, 255));
    Image::Pixels pixels = shadow.readPixels();
    ASSERT_TRUE(pixels);
    const size_t middle = (7u * 14u + 7u) * 4u;
    EXPECT_EQ(Rgb({(*pixels)[middle], (*pixels)[middle + 1], (*pixels)[middle + 2]}), Rgb({10, 20, 30}));
    // Row 7 crosses the middle: a corner pixel sees one copy of the square,
    // the middle all 25 of them.
    EXPECT_GE(alphaAt(shadow, 7, 7), 250);
    EXPECT_LT(alphaAt(shadow, 0, 7), alphaAt(shadow, 1, 7));
    EXPECT_LT(alphaAt(shadow, 1, 7), alphaAt(shadow, 2, 7));
    EXPECT_LT(alphaAt(shadow, 0, 0), alphaAt(shadow, 0, 7));
    EXPECT_EQ(alphaAt(shadow, 0, 7), alphaAt(shadow, 13, 7)) << "symmetric";
}

TEST_F(LabelShadowTest, TheBlurIsTheTextDrawnOncePerOffsetOfTheRadius) {
    SpeckledText speckled;
    Platform::setTextRasterizer(&speckled);
    for (int radius : {1, 2, 3}) {
        auto* label = Label::create("x", "Arial", 20);
        label->enableShadow(Rgba(0, 0, 0, 200), Size(0, 0), radius);
        DrawLog log;
        label->visit(log, Affine(), 255);
        const Image& shadow = *log.draws[0].image;
        const Image& text = *log.draws[1].image;
        ASSERT_EQ(shadow.width, text.width + 2 * radius);
        // Each of the (2r + 1)^2 copies drawn with the alpha that makes them
        // add up to the shadow's, one over the other.
        const float copies = float((2 * radius + 1) * (2 * radius + 1));
        const double each = std::round(255.f * (1 - std::pow(1 - 200 / 256.f, 1.f / copies)));
        int worst = 0;
        for (int y = 0; y < shadow.height; ++y)
            for (int x = 0; x < shadow.width; ++x) {
                double uncovered = 1;
                for (int dy = -radius; dy <= radius; ++dy)
                    for (int dx = -radius; dx <= radius; ++dx) {
                        const int tx = x - radius + dx, ty = y - radius + dy;
                        if (tx >= 0 && ty >= 0 && tx < text.width && ty < text.height)
                            uncovered *= 1 - each * alphaAt(text, tx, ty) / (255.0 * 255.0);
                    }
                worst = std::max(worst,
                                 std::abs(alphaAt(shadow, x, y) - int(std::lround(255 * (1 - uncovered)))));
            }
        EXPECT_LE(worst, 1) << "radius " << radius;
    }
    Platform::setTextRasterizer(&text);
}

TEST_F(LabelShadowTest, TheBlurredPictureIsMadeAgainOnlyWhenTheTextOrShadowChanges) {
    auto* label = Label::create("x", "Arial", 20);
    label->enableShadow(Rgba(0, 0, 0, 255), Size(-2, -4), 2);
    auto shadowId = [&] {
        DrawLog log;
        label->visit(log, Affine(), 255);
        return log.draws[0].image->id;
    };
    uint64_t first = shadowId();
    EXPECT_EQ(shadowId(), first) << "another frame";
    label->enableShadow(Rgba(0, 0, 0, 255), Size(-2, -4), 2);
    EXPECT_EQ(shadowId(), first) << "the same shadow set again on entry";
    label->setString("y");
    uint64_t second = shadowId();
    EXPECT_NE(second, first) << "new text";
    label->enableShadow(Rgba(0, 0, 0, 128), Size(-2, -4), 2);
    const uint64_t fainter = shadowId();
    EXPECT_NE(fainter, second) << "a fainter shadow";
    label->enableShadow(Rgba(60, 0, 0, 128), Size(-2, -4), 2);
    EXPECT_NE(shadowId(), fainter) << "another colour";
}

} // namespace
