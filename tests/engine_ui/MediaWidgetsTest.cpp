// The video player's clock, end and decoder hook, and the web view
// stand-in's loading call-backs.

#include "UiTest.h"

#include <string>
#include <vector>

using namespace engine;
using VideoEvent = ui::VideoPlayer::EventType;

namespace {

// Runs the video player and the web view through whole plays and loads at a fixed 60 frames a
// second, checking what they report and what they draw. Tests advance time with frames() and then
// compare the logged events or the quads recorded by draw(). Players made by makePlayer() all
// append to one event list, so a test with a second player has to clear it first. The decoder
// factory is global state: a test may install one, and TearDown() takes it out again.
class MediaWidgetsTest : public uitest::UiTest {
protected:
    void TearDown() override {
        // The factory outlives the test body, and its lambda holds a reference to a local vector
        // there. Left installed, it would hand later tests a dangling reference.
        ui::VideoDecoder::setFactory(nullptr);
        uitest::UiTest::TearDown();
    }
    // Centred on (320, 568), the 352 x 288 box has its lower left corner at (144, 424), which the
    // drawing checks rely on. The listener captures the fixture, so events land in videoEvents in
    // the order they are sent.
    ui::VideoPlayer* makePlayer(Scene* scene, const std::string& file) {
        auto* p = ui::VideoPlayer::create();
        p->setContentSize({352, 288});
        p->setPosition(320, 568);
        p->setFileName(file);
        p->addEventListener([this](Ref*, VideoEvent e) { videoEvents.push_back(e); });
        scene->addChild(p);
        return p;
    }
    std::vector<VideoEvent> videoEvents;
};

// A 3 s clip at 60 frames a second completes on frame 180, pauses included.
TEST_F(MediaWidgetsTest, VideoWithoutDecoderCompletesAfterTheDefaultDuration) {
    Scene* scene = runScene();
    ui::VideoPlayer* p = makePlayer(scene, asset("GameStory/clip_01.mp4"));
    p->play();
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FLOAT_EQ(p->getDuration(), ui::VideoPlayer::kDefaultDuration);
    frames(90);
    p->pause();
    frames(60);
    EXPECT_NEAR(p->getCurrentTime(), 1.5f, 1e-4);
    p->resume();
    // 90 + 89 frames have been played here, one short of 180, so the list must not hold COMPLETED
    // yet. Had the 60 paused frames counted, the clip would have ended long ago.
    frames(89);
    EXPECT_EQ(videoEvents,
              (std::vector<VideoEvent>{VideoEvent::PLAYING, VideoEvent::PAUSED, VideoEvent::PLAYING}));
    frames(1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(videoEvents.back(), VideoEvent::COMPLETED);
    EXPECT_TRUE(draw().images.empty());
    // Further frames must not report the end again: the count stays at four.
    frames(10);
    EXPECT_EQ(videoEvents.size(), 4u);
}

TEST_F(MediaWidgetsTest, MissingVideoCompletesOnTheNextFrame) {
    Scene* scene = runScene();
    // The name is not passed through asset(), so no such file exists. play() itself reports
    // nothing; the end comes with the next frame and without a PLAYING before it, so a caller
    // waiting for the end is not left hanging.
    ui::VideoPlayer* p = makePlayer(scene, "GameStory/nowhere.mp4");
    p->play();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(videoEvents.empty());
    frames(1);
    EXPECT_EQ(videoEvents, (std::vector<VideoEvent>{VideoEvent::COMPLETED}));
}

TEST_F(MediaWidgetsTest, StopGoesBackToTheStartAndPlayRestarts) {
    Scene* scene = runScene();
    ui::VideoPlayer* p = makePlayer(scene, asset("clip_02.mp4"));
    p->play();
    frames(30);
    p->stop();
    EXPECT_FLOAT_EQ(p->getCurrentTime(), 0);
    // A stopped clock must stand still, not only jump to 0, hence the second look after 30 more
    // frames.
    frames(30);
    EXPECT_FLOAT_EQ(p->getCurrentTime(), 0);
    p->play();
    frames(180);
    EXPECT_EQ(videoEvents, (std::vector<VideoEvent>{VideoEvent::PLAYING, VideoEvent::STOPPED,
                                                    VideoEvent::PLAYING, VideoEvent::COMPLETED}));
}

// A decoder that reports a 2 s clip of 160 x 90 pictures and logs the times asked.
class FakeDecoder : public ui::VideoDecoder {
public:
    // Only a reference is kept, so the vector must outlive every decoder made with it.
    explicit FakeDecoder(std::vector<float>& asked) : asked_(asked) {}
    std::optional<ui::VideoInfo> open(const std::string& path) override {
        // A path with "broken" in it plays the part of a file that exists but cannot be opened.
        if (path.find("broken") != std::string::npos) return std::nullopt;
        return ui::VideoInfo{{160, 90}, 30, 2};
    }
    ImagePtr frame(float t) override {
        asked_.push_back(t);
        return image_;
    }

private:
    std::vector<float>& asked_;
    ImagePtr image_ = Image::make(160, 90);
};

TEST_F(MediaWidgetsTest, DecoderGivesDurationAndPicturesFittedInTheBox) {
    std::vector<float> asked;
    ui::VideoDecoder::setFactory([&] { return std::make_unique<FakeDecoder>(asked); });
    Scene* scene = runScene();
    ui::VideoPlayer* p = makePlayer(scene, asset("clip_03.mp4"));
    p->play();
    frames(60);
    EXPECT_FLOAT_EQ(p->getDuration(), 2);
    ASSERT_FALSE(asked.empty());
    EXPECT_NEAR(asked.back(), 1.f, 1e-4);
    // 352 x 288 box at (144, 424): a 16:9 picture 352 x 198 in its middle.
    const auto& images = draw().images;
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].world, Rect(144, 469, 352, 198));
    frames(60);
    EXPECT_EQ(videoEvents.back(), VideoEvent::COMPLETED);

    videoEvents.clear();
    ui::VideoPlayer* broken = makePlayer(scene, asset("broken_04.mp4"));
    broken->play();
    frames(1);
    EXPECT_EQ(videoEvents, (std::vector<VideoEvent>{VideoEvent::COMPLETED}));
}

// A captioned clip plays its twin in the player's language where one exists.
TEST_F(MediaWidgetsTest, AClipPlaysItsTwinUnderTheTwinSuffix) {
    std::vector<std::string> opened;
    struct Recorder : ui::VideoDecoder {
        std::vector<std::string>& opened;
        explicit Recorder(std::vector<std::string>& o) : opened(o) {}
        std::optional<ui::VideoInfo> open(const std::string& path) override {
            opened.push_back(path);
            return ui::VideoInfo{{160, 90}, 30, 1};
        }
        ImagePtr frame(float) override { return nullptr; }
    };
    ui::VideoDecoder::setFactory([&] { return std::make_unique<Recorder>(opened); });
    Scene* scene = runScene();
    asset("GameStory/4_en.mp4");
    auto* textures = Textures::getInstance();
    textures->setTwinSuffix("_en");
    makePlayer(scene, asset("GameStory/4.mp4"))->play();
    makePlayer(scene, asset("GameStory/5.mp4"))->play();
    textures->setTwinSuffix("");
    makePlayer(scene, asset("GameStory/4.mp4"))->play();
    EXPECT_EQ(opened, (std::vector<std::string>{"GameStory/4_en.mp4", "GameStory/5.mp4", "GameStory/4.mp4"}));
}

TEST_F(MediaWidgetsTest, WebViewReportsTheLoadOneFrameLater) {
    struct Case {
        std::string url;
        const char* want;
    } cases[] = {
        {"https://example.org/walkthrough?q=tower", "finish"},
        {"HTTP://example.org", "finish"},
        {"ftp://example.org", "fail"},
        {"http://", "fail"},
        {"", "fail"},
    };
    Scene* scene = runScene();
    auto* web = ui::WebView::create();
    web->setContentSize({600, 800});
    std::vector<std::string> log;
    web->setOnShouldStartLoading(
        [&](ui::WebView*, const std::string& url) { return url != "about:blocked"; });
    web->setOnDidFinishLoading([&](ui::WebView*, const std::string& url) { log.push_back("finish " + url); });
    web->setOnDidFailLoading([&](ui::WebView*, const std::string& url) { log.push_back("fail " + url); });
    web->setScalesPageToFit(true);
    scene->addChild(web);
    for (const auto& c : cases) {
        log.clear();
        web->loadURL(c.url);
        EXPECT_TRUE(log.empty()) << c.url;
        frames(1);
        EXPECT_EQ(log, (std::vector<std::string>{std::string(c.want) + " " + c.url}));
    }
    log.clear();
    web->loadURL("about:blocked");
    frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(web->getUrl(), "");
}

TEST_F(MediaWidgetsTest, WebViewStandInDrawsAFramedPanelWithTheAddress) {
    Scene* scene = runScene();
    auto* web = ui::WebView::create();
    web->setContentSize({600, 800});
    web->setPosition(320, 568);
    scene->addChild(web);
    web->loadURL("https://example.org");
    const auto& drawn = draw();
    ASSERT_EQ(drawn.fills.size(), 2u);
    // The outer panel is the view's own box, 320 - 300 = 20 and 568 - 400 = 168. The second fill
    // lies 4 inside it on each side, hence 592 x 792, and leaves the first showing as a frame.
    EXPECT_EQ(drawn.fills[0].world, Rect(20, 168, 600, 800));
    EXPECT_EQ(drawn.fills[1].world, Rect(24, 172, 592, 792));
    auto* address = dynamic_cast<Label*>(web->getChildren().front());
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->getString(), "https://example.org");
}

} // namespace
