// When pictures of files are decoded and how long their uploads stay:
// offscreen (shots) only what a frame draws, on a window also the pictures
// the texture cache keeps, one a frame, before they are shown.

#include "PlatformTest.h"
#include "platform/media/ImageDecoder.h"
#include "platform/sdl/SdlRenderer.h"

namespace platformtest {
namespace {

using engine::Rgba;

// Decodes counted, through the SDL loader.
class CountingSdlLoader : public platform::ImageDecoder {
public:
    engine::ImagePtr load(const std::string& fullPath) override {
        ++decodes;
        return ImageDecoder::load(fullPath);
    }
    int decodes = 0;
};

class PictureUploadTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        engine::Platform::setImageLoader(&loader);
    }
    void TearDown() override {
        engine::Platform::setImageLoader(nullptr);
        PlatformTest::TearDown();
    }
    CountingSdlLoader loader;
};

// A picture of a file is decoded when a renderer first draws it, never by
// the frames of headless play; the upload is its only copy. Offscreen, what a
// frame does not draw gives its upload back, and drawn again the picture is
// decoded again with the same pixels.
TEST_F(PictureUploadTest, OffscreenDecodesWhatItDrawsAndAgainOnceLetGo) {
    writePicture("pic.png", 40, 20,
                 [](int x, int y) { return Rgba(uint8_t(6 * x), uint8_t(12 * y), 90, 255); });
    engine::Scene* scene = runScene();
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create("pic.png");
    sprite->setPosition(320, 568);
    sprite->setScale(3);
    scene->addChild(sprite.get());
    platform_->step(600);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(40, 20));
    EXPECT_EQ(loader.decodes, 0) << "headless frames draw nothing";

    platform::SdlRenderer renderer(640, 1136);
    EXPECT_FALSE(renderer.preparesPictures()) << "a shot draws its frame alone";
    auto draw = [&] {
        engine::Stage::getInstance()->drawScene(renderer);
        return renderer.readPixels();
    };
    auto first = draw();
    EXPECT_EQ(loader.decodes, 1);
    EXPECT_TRUE(sprite->getTexture()->getImage()->pixels.empty()) << "the upload is the only copy";
    draw();
    EXPECT_EQ(loader.decodes, 1) << "the upload stays while the picture is drawn";
    scene->removeChild(sprite.get());
    draw();
    EXPECT_EQ(renderer.textureCount(), 0u) << "not drawn in the last frame";
    scene->addChild(sprite.get());
    auto again = draw();
    EXPECT_EQ(loader.decodes, 2);
    EXPECT_EQ(again->pixels, first->pixels);
    EXPECT_EQ(pixel(*again, 320, 1136 - 568), Rgba(120, 120, 90, 255)) << "the picture's middle";
}

// A file whose header is sound but whose body no longer decodes keeps the
// header's size and is drawn in the placeholder's colour, like a missing one.
TEST_F(PictureUploadTest, ABrokenPictureIsDrawnInThePlaceholdersColourAtItsSize) {
    writePicture("broken.png", 40, 20, [](int, int) { return Rgba(10, 200, 10, 255); });
    std::filesystem::resize_file(path("broken.png"), 40); // the header and a little more
    engine::Scene* scene = runScene();
    auto* sprite = engine::Sprite::create("broken.png");
    sprite->setPosition(320, 568);
    scene->addChild(sprite);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(40, 20));
    platform::SdlRenderer renderer(640, 1136);
    engine::Stage::getInstance()->drawScene(renderer);
    auto shot = renderer.readPixels();
    EXPECT_EQ(pixel(*shot, 320, 1136 - 568), Rgba(255, 0, 255, 255)) << "the middle";
    EXPECT_EQ(pixel(*shot, 320 + 19, 1136 - 568), Rgba(255, 0, 255, 255)) << "inside the right edge";
    EXPECT_NE(pixel(*shot, 320 + 22, 1136 - 568), Rgba(255, 0, 255, 255)) << "outside the picture";
}

// On a window the pictures the cache keeps are uploaded before they are
// shown (those nodes hold off the scene first), one a frame and none in a
// frame that uploaded what it drew, and they stay while cached, however long
// they go undrawn; a picture the cache drops loses its upload.
TEST_F(PictureUploadTest, WindowUploadsTheCachedPicturesOneAFrameAndKeepsThem) {
    for (const char* name : {"shown.png", "held.png", "idle.png"})
        writePicture(name, 8, 8, [](int, int) { return Rgba(200, 30, 30, 255); });
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("uploads", 0, 0, 64, 114, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        platform::SdlRenderer renderer(window);
        ASSERT_TRUE(renderer.preparesPictures());
        engine::Platform::setRenderer(&renderer);
        engine::Scene* scene = runScene();
        auto* cache = engine::Textures::getInstance();
        cache->load("idle.png"); // in the cache only
        engine::RefPtr<engine::Sprite> held = engine::Sprite::create("held.png");
        scene->addChild(engine::Sprite::create("shown.png"));
        EXPECT_EQ(loader.decodes, 0);

        platform_->step(1);
        EXPECT_EQ(loader.decodes, 1) << "the frame drew a new picture: nothing more";
        platform_->step(1);
        EXPECT_EQ(loader.decodes, 2);
        EXPECT_FALSE(renderer.prepare(*held->getTexture()->getImage(), true))
            << "held off the scene: uploaded next";
        platform_->step(1);
        EXPECT_EQ(loader.decodes, 3) << "then the one no node holds";
        EXPECT_EQ(renderer.textureCount(), 3u);

        platform_->step(700);
        scene->addChild(held.get());
        platform_->step(1);
        EXPECT_EQ(loader.decodes, 3) << "kept past the idle frames, shown without decoding";

        cache->setBudgetBytes(0); // the idle picture goes
        platform_->step(601);
        EXPECT_EQ(renderer.textureCount(), 2u);
        EXPECT_EQ(loader.decodes, 3);
        cache->setBudgetBytes(engine::Textures::kDefaultBudgetBytes);
        engine::Stage::getInstance()->reset();
        engine::Platform::setRenderer(nullptr);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On a window smaller than the design a picture of a file goes up at the
// window's pixel scale (a 320 x 568 window: half the pixels each way), and
// the renderer counts the bytes of what it holds; a picture made in memory
// goes up whole. Another window size makes the uploads again at its scale.
TEST_F(PictureUploadTest, ASmallWindowUploadsPicturesOfFilesAtItsScale) {
    writePicture("photo.png", 40, 20, [](int, int) { return Rgba(30, 120, 200, 255); });
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("scale", 0, 0, 320, 568, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        platform::SdlRenderer renderer(window);
        engine::Platform::setRenderer(&renderer);
        engine::Scene* scene = runScene();
        scene->addChild(engine::Sprite::create("photo.png"));
        scene->addChild(
            engine::Sprite::createWithTexture(engine::Texture::createWithImage(engine::Image::make(40, 20))));
        EXPECT_EQ(renderer.uploadedBytes(), 0u);
        platform_->step(1);
        EXPECT_EQ(renderer.textureCount(), 2u);
        EXPECT_EQ(renderer.uploadedBytes(), 20u * 10 * 4 + 40u * 20 * 4);

        SDL_SetWindowSize(window, 640, 1136);
        engine::Stage::getInstance()->requestRedraw();
        platform_->step(1);
        EXPECT_EQ(renderer.textureCount(), 2u);
        EXPECT_EQ(renderer.uploadedBytes(), 2 * 40u * 20 * 4) << "the design size: whole again";
        EXPECT_EQ(loader.decodes, 2);
        engine::Stage::getInstance()->reset();
        engine::Platform::setRenderer(nullptr);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
} // namespace platformtest
