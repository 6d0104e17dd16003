// The OpenGL ES 2 renderer draws what the software renderer draws: the same
// calls go through both, on surfaces of the design size and letterboxed
// ones, and the pixels are compared. The pictures are smooth, so the
// renderers' sampling (the software one nearest, ours linear) differs only
// along edges.

#include "Gles2Test.h"
#include "ShotDifference.h"

#include <functional>
#include <string>

namespace gles2test {
namespace {

using engine::Affine;
using engine::Rgba;

// Translation, then rotation (degrees) and scale, as a node's transform.
Affine place(float x, float y, float degrees = 0, float sx = 1, float sy = 1) {
    const float r = degrees * 3.14159265f / 180;
    return {std::cos(r) * sx, -std::sin(r) * sx, std::sin(r) * sy, std::cos(r) * sy, x, y};
}

// A gradient of 60 x 36 (not a power of two), more transparent to its top.
std::shared_ptr<engine::Image> gradient() {
    auto image = engine::Image::make(60, 36);
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 60; ++x) {
            uint8_t* p = image->pixels.data() + (size_t(y) * 60 + x) * 4;
            p[0] = uint8_t(40 + 3 * x), p[1] = uint8_t(200 - 4 * y), p[2] = uint8_t(90 + x + y);
            p[3] = uint8_t(130 + 3 * y);
        }
    return image;
}

struct DrawingCase {
    std::string name;
    int width, height;
    std::function<void(engine::Renderer&, const engine::Image&)> draw;
};

const DrawingCase kCases[] = {
    {"UprightTintedAndMirrored", 640, 1136,
     [](engine::Renderer& r, const engine::Image& g) {
         r.fillRect(Affine(), 640, 1136, Rgba(30, 60, 90, 255));
         r.drawImage(g, {0, 0, 60, 36}, place(20, 700, 0, 5, 5), 60, 36, Rgba(255, 255, 255, 255));
         r.drawImage(g, {0, 0, 60, 36}, place(620, 500, 0, -5, 5), 60, 36, Rgba(255, 160, 60, 255));
         // A part of the picture, as an atlas frame draws, at a fractional place.
         r.drawImage(g, {10, 6, 40, 24}, place(100.5f, 100.25f, 0, 10, 15), 40, 24, Rgba(255, 255, 255, 255));
     }},
    {"TurnedAndScaled", 640, 1136,
     [](engine::Renderer& r, const engine::Image& g) {
         r.fillRect(Affine(), 640, 1136, Rgba(250, 250, 250, 255));
         r.drawImage(g, {0, 0, 60, 36}, place(320, 200, 30, 8, 8), 60, 36, Rgba(255, 255, 255, 255));
         r.fillRect(place(100, 800, -20), 300, 200, Rgba(20, 120, 40, 255));
     }},
    {"AlphaOverPictures", 640, 1136,
     [](engine::Renderer& r, const engine::Image& g) {
         r.drawImage(g, {0, 0, 60, 36}, place(0, 0, 0, 640.f / 60, 1136.f / 36), 60, 36,
                     Rgba(255, 255, 255, 255));
         r.fillRect(place(0, 300), 640, 500, Rgba(255, 0, 0, 100));
         r.setGlobalAlpha(0.5f);
         r.fillRect(place(100, 100), 440, 900, Rgba(0, 0, 255, 255));
         r.drawImage(g, {0, 0, 60, 36}, place(0, 500, 0, 640.f / 60, 10), 60, 36, Rgba(255, 255, 255, 200));
         r.setGlobalAlpha(1);
     }},
    {"NestedClips", 640, 1136,
     [](engine::Renderer& r, const engine::Image& g) {
         r.pushClip({50, 100, 500, 900});
         r.fillRect(Affine(), 640, 1136, Rgba(200, 200, 0, 255));
         r.pushClip({300, 0, 640, 600});
         r.drawImage(g, {0, 0, 60, 36}, place(0, 0, 0, 12, 20), 60, 36, Rgba(255, 255, 255, 255));
         r.popClip();
         r.fillRect(place(0, 900), 640, 100, Rgba(0, 100, 200, 255));
         r.popClip();
         r.fillRect(place(0, 1050), 640, 40, Rgba(255, 255, 255, 255));
     }},
    {"LetterboxedPortrait", 450, 800,
     [](engine::Renderer& r, const engine::Image& g) {
         r.fillRect(Affine(), 640, 1136, Rgba(255, 255, 255, 255));
         r.drawImage(g, {0, 0, 60, 36}, place(0, 0, 0, 640.f / 60, 20), 60, 36, Rgba(255, 255, 255, 255));
         r.pushClip({-100, 300, 400, 400});
         r.fillRect(place(0, 0), 640, 1136, Rgba(0, 0, 0, 255));
         r.popClip();
     }},
    {"LetterboxedLandscape", 600, 400,
     [](engine::Renderer& r, const engine::Image& g) {
         r.fillRect(place(-200, -200), 1040, 1536, Rgba(255, 255, 255, 255)); // into the bars: held out
         r.drawImage(g, {0, 0, 60, 36}, place(320, 568, 45, 6, 6), 60, 36, Rgba(255, 255, 255, 255));
     }},
};

void PrintTo(const DrawingCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawingTest : public Gles2Test, public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(DrawingTest, LooksLikeTheSoftwareRenderer) {
    const DrawingCase& c = GetParam();
    auto picture = gradient();
    auto frame = [&](engine::Renderer& r) {
        r.beginFrame();
        c.draw(r, *picture);
        r.endFrame();
    };
    platform::SdlRenderer software(c.width, c.height);
    ASSERT_TRUE(software.isValid());
    frame(software);
    platform::Gles2Renderer gles2(platform::Gles2Renderer::Target::shots);
    gles2.setSurfaceSize(c.width, c.height);
    ASSERT_TRUE(gles2.isValid());
    frame(gles2);
    auto expected = software.readPixels(), drawn = gles2.readPixels();
    ASSERT_TRUE(expected && drawn);
    const ShotDifference d = ShotDifference::between(*expected, *drawn);
    EXPECT_TRUE(d.matches(ShotDifference::kEdgeShare)) << d;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrawingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// A picture of a size other than a power of two is clamped at its edges,
// also where it went into the corner of a larger texture: drawn large, its
// last column and row keep their colour to the quad's edge, with nothing
// of the texture beyond them mixed in.
TEST_F(Gles2Test, PicturesKeepTheirEdgeColoursToTheQuadsEdge) {
    auto picture = engine::Image::make(5, 3);
    for (size_t p = 0; p < 15; ++p) {
        const bool lastColumnOrRow = p % 5 == 4 || p / 5 == 2;
        const uint8_t rgba[4] = {uint8_t(lastColumnOrRow ? 250 : 10), 20, 30, 255};
        std::copy(rgba, rgba + 4, picture->pixels.begin() + long(p) * 4);
    }
    platform::Gles2Renderer gles2(platform::Gles2Renderer::Target::shots);
    gles2.setSurfaceSize(640, 1136);
    gles2.beginFrame();
    gles2.drawImage(*picture, {0, 0, 5, 3}, place(100, 100, 0, 80, 80), 5, 3, Rgba(255, 255, 255, 255));
    gles2.endFrame();
    auto drawn = gles2.readPixels();
    ASSERT_TRUE(drawn);
    // The quad spans x 100..500 and, from the top, y 796..1036.
    for (auto [x, y] : {std::pair{499, 900}, {480, 1035}, {200, 1035}, {499, 1035}})
        EXPECT_EQ(platformtest::pixel(*drawn, x, y), Rgba(250, 20, 30, 255)) << x << ", " << y;
    EXPECT_EQ(platformtest::pixel(*drawn, 110, 800), Rgba(10, 20, 30, 255));
    EXPECT_EQ(platformtest::pixel(*drawn, 501, 900), Rgba(0, 0, 0, 255)) << "past the quad";
    const char* hidden = std::getenv("MESA_EXTENSION_OVERRIDE");
    EXPECT_EQ(gles2.padsPictures(),
              hidden && std::string(hidden).find("-GL_OES_texture_npot") != std::string::npos)
        << "the textures of any size are used where the GPU has them";
}

} // namespace
} // namespace gles2test
