// What the OpenGL ES 2 renderer keeps on the GPU and how it sends it: quads
// of one texture in one draw call, an upload per picture for as long as the
// picture lives (on a surface also the texture cache's pictures, uploaded
// ahead one a frame), and everything made again after the context is lost.

#include "Gles2Test.h"
#include "platform/media/ImageDecoder.h"

#include <functional>
#include <string>

namespace gles2test {
namespace {

using engine::Affine;
using engine::Rgba;

const Rgba kWhite(255, 255, 255, 255);

// Decodes counted, through the SDL loader.
class CountingLoader : public platform::ImageDecoder {
public:
    engine::ImagePtr load(const std::string& file) override {
        ++decodes;
        return ImageDecoder::load(file);
    }
    int decodes = 0;
};

struct BatchCase {
    std::string name;
    std::function<void(engine::Renderer&, const engine::Image& a, const engine::Image& b)> draw;
    size_t drawCalls;
};

void drawTimes(engine::Renderer& r, const engine::Image& image, int times) {
    for (int i = 0; i < times; ++i)
        r.drawImage(image, {0, 0, 8, 8}, Affine{1, 0, 0, 1, float(i % 600), float(i / 600 * 10)}, 8, 8,
                    kWhite);
}

const BatchCase kBatches[] = {
    {"OnePictureManyTimes", [](auto& r, auto& a, auto&) { drawTimes(r, a, 50); }, 1},
    {"TwoPicturesInTurn",
     [](auto& r, auto& a, auto& b) {
         for (const engine::Image* image : {&a, &b, &a, &b}) drawTimes(r, *image, 3);
     },
     4},
    {"FillsTogether",
     [](auto& r, auto&, auto&) {
         for (int i = 0; i < 10; ++i)
             r.fillRect(Affine{1, 0, 0, 1, float(10 * i), 0}, 5, 5, Rgba(9, 9, 9, 255));
     },
     1},
    {"AFillBetweenPictures",
     [](auto& r, auto& a, auto&) {
         drawTimes(r, a, 2);
         r.fillRect(Affine(), 5, 5, Rgba(9, 9, 9, 255));
         drawTimes(r, a, 2);
     },
     3},
    {"AClipInBetween",
     [](auto& r, auto& a, auto&) {
         drawTimes(r, a, 2);
         r.pushClip({0, 0, 100, 100});
         drawTimes(r, a, 2);
         r.popClip();
         drawTimes(r, a, 2);
     },
     3},
    {"InvisibleQuadsSendNothing",
     [](auto& r, auto& a, auto&) {
         r.drawImage(a, {0, 0, 8, 8}, Affine(), 8, 8, Rgba(255, 255, 255, 0));
         r.setGlobalAlpha(0);
         drawTimes(r, a, 3);
         r.setGlobalAlpha(1);
     },
     0},
    {"MoreQuadsThanOneCallHolds", [](auto& r, auto& a, auto&) { drawTimes(r, a, 3000); }, 2},
};

void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchTest : public Gles2Test, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchTest, QuadsOfOneTextureGoInOneDrawCall) {
    auto a = engine::Image::make(8, 8), b = engine::Image::make(8, 8);
    platform::Gles2Renderer gles2(platform::Gles2Renderer::Target::shots);
    gles2.setSurfaceSize(640, 1136);
    gles2.beginFrame();
    GetParam().draw(gles2, *a, *b);
    gles2.endFrame();
    EXPECT_EQ(gles2.drawCalls(), GetParam().drawCalls);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Frames, BatchTest, ::testing::ValuesIn(kBatches),
                         [](const auto& info) { return info.param.name; });

// A picture is uploaded once however often it is drawn; the upload of a
// picture let go goes after the next frame that uploads (a label's new text,
// a video's next frame), and one a frame did not draw goes after it.
TEST_F(Gles2Test, UploadsLiveAsLongAsTheirPicturesAndTheirDrawing) {
    platform::Gles2Renderer gles2(platform::Gles2Renderer::Target::shots);
    gles2.setSurfaceSize(64, 64);
    auto kept = engine::Image::make(4, 4);
    auto frame = [&](const std::vector<std::shared_ptr<engine::Image>>& images) {
        gles2.beginFrame();
        for (const auto& image : images)
            for (int i = 0; i < 3; ++i) gles2.drawImage(*image, {0, 0, 4, 4}, Affine(), 4, 4, kWhite);
        gles2.endFrame();
    };
    for (int i = 0; i < 5; ++i) frame({kept, engine::Image::make(4, 4)});
    EXPECT_EQ(gles2.textureCount(), 2u) << "the freed ones are gone";
    frame({kept});
    EXPECT_EQ(gles2.textureCount(), 1u);
    auto other = engine::Image::make(4, 4);
    frame({other});
    EXPECT_EQ(gles2.textureCount(), 1u) << "not drawn in the last frame";
}

// On a surface the pictures the cache keeps are uploaded before they are
// shown, one a frame and none in a frame that uploaded what it drew, and
// they stay while cached however long they go undrawn. After the context is
// lost they are uploaded again in the new one the same way.
TEST_F(Gles2Test, ASurfaceUploadsTheCachedPicturesOneAFrameAgainAfterTheContextIsLost) {
    CountingLoader loader;
    engine::Platform::setImageLoader(&loader);
    for (const char* name : {"shown.png", "held.png", "idle.png"})
        writePicture(name, 8, 8, [](int, int) { return Rgba(200, 30, 30, 255); });
    platform::Gles2Renderer gles2(platform::Gles2Renderer::Target::surface);
    gles2.setSurfaceSize(64, 114);
    ASSERT_TRUE(gles2.preparesPictures());
    engine::Platform::setRenderer(&gles2);
    engine::Scene* scene = runScene();
    auto* cache = engine::Textures::getInstance();
    cache->load("idle.png"); // in the cache only
    engine::RefPtr<engine::Sprite> held = engine::Sprite::create("held.png");
    scene->addChild(engine::Sprite::create("shown.png"));
    const int before = loader.decodes;
    auto uploadsOverFrames = [&](int frames) {
        std::vector<int> decodes;
        for (int i = 0; i < frames; ++i) {
            platform_->step(1);
            decodes.push_back(loader.decodes - before);
        }
        return decodes;
    };
    EXPECT_EQ(uploadsOverFrames(3), (std::vector<int>{1, 2, 3})) << "what is drawn first, then the rest";
    EXPECT_EQ(gles2.textureCount(), 3u);
    platform_->step(700);
    EXPECT_EQ(loader.decodes - before, 3) << "kept past the idle frames";

    ASSERT_TRUE(context->recreate());
    gles2.contextLost();
    EXPECT_EQ(gles2.textureCount(), 0u);
    EXPECT_EQ(uploadsOverFrames(3), (std::vector<int>{4, 5, 6})) << "made again one a frame";
    EXPECT_EQ(gles2.textureCount(), 3u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    engine::Stage::getInstance()->reset();
    engine::Platform::setRenderer(nullptr);
    engine::Platform::setImageLoader(nullptr);
}

// A paused phone loses its GL context with every texture in it: the
// renderer told so draws the same frame in the new context, decoding its
// pictures again (the uploads were their only copies).
TEST_F(Gles2Test, DrawsTheSameFrameAfterTheContextIsLost) {
    CountingLoader loader;
    engine::Platform::setImageLoader(&loader);
    writePicture("stripes.png", 30, 20, [](int x, int) { return Rgba(uint8_t(8 * x), 90, 200, 255); });
    writePicture("dots.png", 16, 16,
                 [](int x, int y) { return Rgba(250, uint8_t(15 * y), uint8_t(x * 15), 180); });
    engine::Scene* scene = runScene();
    for (auto [name, x, y, scale] : {std::tuple{"stripes.png", 200.f, 300.f, 4.f},
                                     {"dots.png", 400.f, 700.f, 6.f},
                                     {"stripes.png", 320.f, 900.f, 2.f}}) {
        auto* sprite = engine::Sprite::create(name);
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        scene->addChild(sprite);
    }
    platform::Gles2Renderer gles2(platform::Gles2Renderer::Target::shots);
    gles2.setSurfaceSize(640, 1136);
    auto first = draw(gles2);
    ASSERT_TRUE(first);
    EXPECT_EQ(loader.decodes, 2);
    EXPECT_TRUE(platformtest::near(platformtest::pixel(*first, 200, 1136 - 300), Rgba(120, 90, 200, 255)))
        << "the stripes' middle";

    ASSERT_TRUE(context->recreate());
    gles2.contextLost();
    auto again = draw(gles2);
    ASSERT_TRUE(again);
    EXPECT_EQ(loader.decodes, 4);
    EXPECT_EQ(again->pixels, first->pixels);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    engine::Stage::getInstance()->reset();
    engine::Platform::setImageLoader(nullptr);
}

// On a surface smaller than the design a picture of a file goes up at the
// surface's pixel scale (320 x 568: half each way) and still fills its place
// in its colours; shots keep every picture whole. The bytes held are counted
// and forgotten with the context.
TEST_F(Gles2Test, ASmallSurfaceUploadsPicturesOfFilesAtItsScale) {
    writePicture("photo.png", 40, 20, [](int, int) { return Rgba(30, 120, 200, 255); });
    auto photo = engine::Textures::getInstance()->load("photo.png")->getImage();
    auto text = engine::Image::make(40, 20);
    auto texels = [](int w, int h, bool padded) {
        auto side = [padded](int n) {
            int p = 1;
            while (padded && p < n) p *= 2;
            return padded ? p : n;
        };
        return size_t(side(w)) * size_t(side(h)) * 4;
    };
    for (auto target : {platform::Gles2Renderer::Target::surface, platform::Gles2Renderer::Target::shots}) {
        const bool surface = target == platform::Gles2Renderer::Target::surface;
        SCOPED_TRACE(surface ? "surface" : "shots");
        platform::Gles2Renderer gles2(target);
        gles2.setSurfaceSize(320, 568);
        gles2.beginFrame();
        // The photograph over the design's middle, 4 times its size.
        gles2.drawImage(*photo, {0, 0, 40, 20}, Affine{4, 0, 0, 4, 240, 528}, 40, 20, kWhite);
        gles2.drawImage(*text, {0, 0, 40, 20}, Affine(), 40, 20, kWhite);
        gles2.endFrame();
        const bool padded = gles2.padsPictures();
        EXPECT_EQ(gles2.uploadedBytes(),
                  (surface ? texels(20, 10, padded) : texels(40, 20, padded)) + texels(40, 20, padded));
        auto shot = gles2.readPixels();
        ASSERT_TRUE(shot);
        EXPECT_EQ(platformtest::pixel(*shot, 160, 284), Rgba(30, 120, 200, 255)) << "the photograph's middle";
        gles2.contextLost();
        EXPECT_EQ(gles2.uploadedBytes(), 0u);
        ASSERT_TRUE(context->recreate());
    }
}

} // namespace
} // namespace gles2test
