// The framed video view of the story chapters, and the desktop's FFmpeg
// decoder with the generated clips.

#include "StoryFixture.h"

#include "engine/ui/VideoPlayer.h"
#include "game/story/GameMainVideoPlayer.h"
#include "platform/video/FfmpegVideoDecoder.h"

#include <fstream>

using namespace engine;

namespace {

const char* const kClip = "GameMain/GameVideoPlay/1.mp4";

// Counts the pictures drawn, by their size.
class CountingRenderer : public Renderer {
public:
    void beginFrame() override {}
    void drawImage(const Image& image, const Rect&, const Affine&, float, float, Color4B) override {
        sizes.emplace_back(float(image.width), float(image.height));
    }
    void fillRect(const Affine&, float, float, Color4B) override {}
    void endFrame() override {}
    int count(Size size) const { return int(std::count(sizes.begin(), sizes.end(), size)); }
    std::vector<Size> sizes;
};

class VideoTest : public storytest::StoryTest {
protected:
    void TearDown() override {
        ui::VideoDecoder::setFactory(nullptr);
        StoryTest::TearDown();
    }
    GameMainVideoPlayer* showVideo(const std::string& path) {
        auto* scene = Scene::create();
        Director::getInstance()->replaceScene(scene);
        frames(1);
        auto* player = GameMainVideoPlayer::createGameMainVideoPlayer(path, 176, 144);
        scene->addChild(player);
        return player;
    }
    static std::string full(const std::string& name) {
        return FileUtils::getInstance()->fullPathForFilename(name);
    }
};

TEST_F(VideoTest, TheViewDoublesItsSizeInsideACentredFrame) {
    GameMainVideoPlayer* player = showVideo(kClip);
    frames(1);
    EXPECT_EQ(player->getVideoWidth(), 352);
    EXPECT_EQ(player->getVideoHeight(), 288);
    Sprite* frame = player->getFrame();
    EXPECT_EQ(frame->getFileName(), "GameMain/GameVideoPlay/vpbg.png");
    EXPECT_EQ(frame->getPosition(), Vec2(320, 568));
    ui::VideoPlayer* video = player->getVideo();
    ASSERT_EQ(video->getParent(), frame);
    EXPECT_EQ(video->getContentSize(), Size(0.98f * 352, 288));
    EXPECT_EQ(video->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(video->getPosition(),
              Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    EXPECT_EQ(video->getFileName(), kClip);
    EXPECT_TRUE(video->isPlaying());
}

TEST_F(VideoTest, TheDesktopDecoderPlaysTheClipForReal) {
    platform::FfmpegVideoDecoder::install();
    GameMainVideoPlayer* player = showVideo(kClip);
    seconds(1.0f);
    ui::VideoPlayer* video = player->getVideo();
    EXPECT_NEAR(video->getDuration(), 3.0f, 0.1f);
    EXPECT_TRUE(video->isPlaying());
    CountingRenderer renderer;
    Director::getInstance()->drawScene(renderer);
    EXPECT_EQ(renderer.count(Size(352, 288)), 1);
    seconds(2.1f);
    EXPECT_FALSE(video->isPlaying());
}

TEST_F(VideoTest, AMissingOrBrokenFileShowsOnlyTheFrame) {
    std::string broken = (std::filesystem::temp_directory_path() / "halvard-broken.mp4").string();
    std::ofstream(broken) << "not a video at all";
    platform::FfmpegVideoDecoder::install();
    for (const std::string& path : {std::string("GameMain/GameVideoPlay/none.mp4"), broken}) {
        SCOPED_TRACE(path);
        GameMainVideoPlayer* player = showVideo(path);
        frames(2);
        EXPECT_FALSE(player->getVideo()->isPlaying());
        CountingRenderer renderer;
        Director::getInstance()->drawScene(renderer);
        EXPECT_EQ(renderer.sizes, std::vector<Size>{player->getFrame()->getContentSize()});
    }
    std::filesystem::remove(broken);
}

TEST(FfmpegVideoDecoder, DecodesForwardAndStartsAgainForAnEarlierTime) {
    platform::FfmpegVideoDecoder decoder;
    auto info = decoder.open(FileUtils::getInstance()->fullPathForFilename(kClip));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->frameSize, Size(352, 288));
    EXPECT_NEAR(info->fps, 15, 0.01);
    EXPECT_NEAR(info->duration, 3, 0.1);

    ImagePtr first = decoder.frame(0);
    ASSERT_TRUE(first);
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
}

TEST(FfmpegVideoDecoder, RefusesWhatItCannotDecode) {
    std::string broken = (std::filesystem::temp_directory_path() / "halvard-garbage.mp4").string();
    std::ofstream(broken) << std::string(4096, 'x');
    platform::FfmpegVideoDecoder decoder;
    EXPECT_FALSE(decoder.open(broken));
    EXPECT_FALSE(decoder.open("/nonexistent/clip.mp4"));
    EXPECT_FALSE(decoder.frame(0));
    std::filesystem::remove(broken);
}

} // namespace
