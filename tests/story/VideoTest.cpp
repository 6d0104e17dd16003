// The framed video view of the story chapters, and the desktop's video
// drivers: FFmpeg's decoder, loaded from its module on the first video, with
// the generated clips, and the dummy that stands in when the module is
// missing.

#include "StoryFixture.h"

#include "engine/ui/VideoPlayer.h"
#include "game/story/GameMainVideoPlayer.h"
#include "game/story/GameStoryScene.h"
#include "platform/video/VideoDrivers.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace engine;

namespace {

// The player reports this relative name back unchanged, while the decoder test, which calls the
// decoder directly, first has it resolved to a full path.
const char* const kClip = "GameMain/GameVideoPlay/1.mp4";

// Counts the pictures drawn, by their size.
class CountingRenderer : public Renderer {
public:
    void beginFrame() override {}
    void drawImage(const Image& image, const Rect&, const Affine&, float, float, Rgba) override {
        sizes.emplace_back(float(image.width), float(image.height));
    }
    void fillRect(const Affine&, float, float, Rgba) override {}
    void endFrame() override {}
    int count(Size size) const { return int(std::count(sizes.begin(), sizes.end(), size)); }
    std::vector<Size> sizes;
};

// Looks through the list of files mapped into this process, where a loaded library appears by its
// path. If the list cannot be opened the loop never runs and the answer is false.
bool ffmpegMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libavcodec") != std::string::npos || line.find("libavformat") != std::string::npos)
            return true;
    return false;
}

// A decoder of the first driver, as the desktop's first video gets it.
std::unique_ptr<ui::VideoDecoder> firstDecoder() {
    // Installing comes first each time because the tests end by clearing the factory. The result
    // can still be null: with the dummy driver chosen there is no decoder to hand out.
    platform::VideoDrivers::install();
    return ui::VideoDecoder::make();
}

class VideoTest : public storytest::StoryTest {
protected:
    void TearDown() override {
        ui::VideoDecoder::setFactory(nullptr);
        unsetenv("HALVARD_VIDEO_MODULE");
        unsetenv("HALVARD_VIDEO_DRIVER");
        StoryTest::TearDown();
    }
    GameMainVideoPlayer* showVideo(const std::string& path) {
        auto* scene = Scene::create();
        Stage::getInstance()->replaceScene(scene);
        frames(1);
        auto* player = GameMainVideoPlayer::createGameMainVideoPlayer(path, 176, 144);
        scene->addChild(player);
        return player;
    }
    static std::string full(const std::string& name) { return Files::getInstance()->fullPath(name); }
};

TEST_F(VideoTest, TheViewDoublesItsSizeInsideACentredFrame) {
    GameMainVideoPlayer* player = showVideo(kClip);
    frames(1);
    // Twice the 176 by 144 that showVideo passes in.
    EXPECT_EQ(player->getVideoWidth(), 352);
    EXPECT_EQ(player->getVideoHeight(), 288);
    Sprite* frame = player->getFrame();
    EXPECT_EQ(frame->getFileName(), "GameMain/GameVideoPlay/vpbg.png");
    // The middle of a design area of 640 by 1136.
    EXPECT_EQ(frame->getPosition(), Vec2(320, 568));
    ui::VideoPlayer* video = player->getVideo();
    ASSERT_EQ(video->getParent(), frame);
    // Only the width is trimmed: 0.98 of 352 is 344.96, and the height stays at 288.
    EXPECT_EQ(video->getContentSize(), Size(0.98f * 352, 288));
    EXPECT_EQ(video->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The position is in the frame's own coordinates, so half the frame's size, together with the
    // middle anchor, centres the video.
    EXPECT_EQ(video->getPosition(),
              Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    EXPECT_EQ(video->getFileName(), kClip);
    EXPECT_TRUE(video->isPlaying());
}

// Run in a process of its own (the child starts afresh), so nothing before
// it has asked for a decoder. Under a user-mode emulator the child cannot
// execute the test program again (no binfmt rule): it forks, which is as
// fresh as the process CTest starts for this one test.
TEST(VideoModuleDeathTest, FfmpegIsMappedOnlyWhenTheFirstDecoderIsAskedFor) {
#ifdef HALVARD_TESTS_EMULATED
    GTEST_FLAG_SET(death_test_style, "fast");
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
    EXPECT_EXIT(
        {
            bool atStart = ffmpegMapped();
            platform::VideoDrivers::install();
            bool installed = ffmpegMapped();
            bool made = ui::VideoDecoder::make() != nullptr;
            bool afterFirst = ffmpegMapped();
            std::fprintf(stderr, "at start %d, installed %d, decoder %d, after it %d\n", atStart, installed,
                         made, afterFirst);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "at start 0, installed 0, decoder 1, after it 1");
}

TEST_F(VideoTest, TheDesktopDecoderPlaysTheClipForReal) {
    platform::VideoDrivers::install();
    GameMainVideoPlayer* player = showVideo(kClip);
    ASSERT_NE(platform::VideoDrivers::current(), nullptr);
    EXPECT_STREQ(platform::VideoDrivers::current()->name, "ffmpeg");
    seconds(1.0f);
    ui::VideoPlayer* video = player->getVideo();
    EXPECT_NEAR(video->getDuration(), 3.0f, 0.1f);
    EXPECT_TRUE(video->isPlaying());
    CountingRenderer renderer;
    Stage::getInstance()->drawScene(renderer);
    EXPECT_EQ(renderer.count(Size(352, 288)), 1);
    seconds(2.1f);
    EXPECT_FALSE(video->isPlaying());
}

TEST_F(VideoTest, AMissingOrBrokenFileShowsOnlyTheFrame) {
    std::string broken = (std::filesystem::temp_directory_path() / "halvard-broken.mp4").string();
    std::ofstream(broken) << "not a video at all";
    platform::VideoDrivers::install();
    for (const std::string& path : {std::string("GameMain/GameVideoPlay/none.mp4"), broken}) {
        SCOPED_TRACE(path);
        GameMainVideoPlayer* player = showVideo(path);
        frames(2);
        EXPECT_FALSE(player->getVideo()->isPlaying());
        CountingRenderer renderer;
        Stage::getInstance()->drawScene(renderer);
        EXPECT_EQ(renderer.sizes, std::vector<Size>{player->getFrame()->getContentSize()});
    }
    std::filesystem::remove(broken);
}

// The module without its decoder, or with a library that is not it: the
// dummy plays the chapter's video without pictures, the warning names the
// module, and the continue button still leads on.
TEST_F(VideoTest, WithoutItsModuleAVideoShowsNoPictureAndTheStoryGoesOn) {
    for (const char* module : {"/nonexistent/libhalvard_video.so", "libm.so.6"}) {
        SCOPED_TRACE(module);
        setenv("HALVARD_VIDEO_MODULE", module, 1);
        platform::VideoDrivers::install();
        logLines.clear();
        auto* scene = GameStoryScene::createStoryScene();
        Stage::getInstance()->replaceScene(scene);
        frames(1);
        GameStoryLayer* story = scene->getStoryLayer();
        story->addDialogue(252);
        frames(1);
        ASSERT_NE(platform::VideoDrivers::current(), nullptr);
        EXPECT_STREQ(platform::VideoDrivers::current()->name, "dummy");
        EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                                [&](const std::string& line) {
                                    return line.find(module) != std::string::npos &&
                                           line.find("cannot be loaded") != std::string::npos;
                                }),
                  1);
        ui::VideoPlayer* video = story->getVideoPlayer()->getVideo();
        EXPECT_TRUE(video->isPlaying());
        CountingRenderer renderer;
        Stage::getInstance()->drawScene(renderer);
        EXPECT_EQ(renderer.count(Size(352, 288)), 0);
        seconds(ui::VideoPlayer::kDefaultDuration + 0.1f);
        EXPECT_FALSE(video->isPlaying());
        MenuItem* button = story->getContinueButton();
        ASSERT_TRUE(button->isVisible());
        tapOn(button);
        EXPECT_EQ(story->getCurrentStep(), 300);
    }
}

// HALVARD_VIDEO_DRIVER picks the driver; a name that is no driver is
// warned about and the table's order holds.
TEST_F(VideoTest, TheDriverNamedInTheEnvironmentIsTriedFirst) {
    struct Case {
        const char* wanted;
        const char* chosen;
        bool warned;
    };
    // The unknown name falls through to ffmpeg, the same driver that is used when it is asked for
    // by name.
    for (const Case& c : {Case{"dummy", "dummy", false}, Case{"ffmpeg", "ffmpeg", false},
                          Case{"no-such-driver", "ffmpeg", true}}) {
        SCOPED_TRACE(c.wanted);
        setenv("HALVARD_VIDEO_DRIVER", c.wanted, 1);
        logLines.clear();
        std::unique_ptr<ui::VideoDecoder> decoder = firstDecoder();
        ASSERT_NE(platform::VideoDrivers::current(), nullptr);
        EXPECT_STREQ(platform::VideoDrivers::current()->name, c.chosen);
        // The dummy is a valid choice without a decoder, so null is the right answer for it.
        EXPECT_EQ(decoder != nullptr, std::string(c.chosen) == "ffmpeg");
        // The wanted name is part of the text searched for, so a warning about another driver does
        // not count.
        EXPECT_EQ(logged("the video driver '" + std::string(c.wanted) + "' cannot be used"), c.warned);
    }
}

TEST(FfmpegVideoDecoder, DecodesForwardAndStartsAgainForAnEarlierTime) {
    std::unique_ptr<ui::VideoDecoder> module = firstDecoder();
    ASSERT_TRUE(module);
    ui::VideoDecoder& decoder = *module;
    auto info = decoder.open(Files::getInstance()->fullPath(kClip));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->frameSize, Size(352, 288));
    EXPECT_NEAR(info->fps, 15, 0.01);
    EXPECT_NEAR(info->duration, 3, 0.1);

    // The module's pictures take their ids from the engine's own count, which
    // the renderers' upload caches are keyed by.
    ImagePtr before = Image::make(1, 1);
    ImagePtr first = decoder.frame(0);
    ImagePtr after = Image::make(1, 1);
    ASSERT_TRUE(first);
    EXPECT_GT(first->id, before->id);
    EXPECT_LT(first->id, after->id);
    EXPECT_EQ(first->width, 352);
    EXPECT_EQ(first->height, 288);
    ASSERT_EQ(first->pixels.size(), 352u * 288 * 4);
    bool anyLight = false, opaque = true;
    for (size_t i = 0; i < first->pixels.size(); i += 4) {
        anyLight |= first->pixels[i] > 32 || first->pixels[i + 1] > 32 || first->pixels[i + 2] > 32;
        opaque &= first->pixels[i + 3] == 255;
    }
    EXPECT_TRUE(anyLight);
    EXPECT_TRUE(opaque);
    // Within one frame's time the picture stays the same object.
    EXPECT_EQ(decoder.frame(0.03f), first);
    ImagePtr later = decoder.frame(2.0f);
    ASSERT_TRUE(later);
    EXPECT_NE(later, first);
    EXPECT_NE(later->pixels, first->pixels);
    ImagePtr again = decoder.frame(0);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels, first->pixels);
    EXPECT_TRUE(decoder.frame(10.0f));
    ui::VideoDecoder::setFactory(nullptr);
}

TEST(FfmpegVideoDecoder, RefusesWhatItCannotDecode) {
    std::string broken = (std::filesystem::temp_directory_path() / "halvard-garbage.mp4").string();
    std::ofstream(broken) << std::string(4096, 'x');
    std::unique_ptr<ui::VideoDecoder> module = firstDecoder();
    ASSERT_TRUE(module);
    ui::VideoDecoder& decoder = *module;
    EXPECT_FALSE(decoder.open(broken));
    EXPECT_FALSE(decoder.open("/nonexistent/clip.mp4"));
    // After two failed openings there is no clip, and asking for a picture gives null.
    EXPECT_FALSE(decoder.frame(0));
    std::filesystem::remove(broken);
    ui::VideoDecoder::setFactory(nullptr);
}

} // namespace
