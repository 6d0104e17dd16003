// Shaking the phone while a close-up is up: the coin mode of the blacklight
// and the drum mode, counted once per sample however often the shake was
// asked for, with the acceleration listener gone, and the phone's
// accelerometer off, on every way out.

#include "ItemsFixture.h"
#include "game/app/BackKey.h"

namespace itemtest {
namespace {

// The phone's accelerometer as the engine switches it, installed while it
// lives.
struct RecordingMotionSensor : engine::MotionSensor {
    RecordingMotionSensor() { engine::Platform::setMotionSensor(this); }
    ~RecordingMotionSensor() override { engine::Platform::setMotionSensor(nullptr); }
    void setListening(bool listening) override { on = listening; }
    bool on = false;
};

class ItemShakeTest : public ItemsTest {
protected:
    static void shake(int samples, double g = 1.2) {
        auto* stage = engine::Stage::getInstance();
        for (int i = 0; i < samples; ++i) {
            stage->getEventDispatcher()->dispatchAcceleration({i % 2 == 0 ? g : -g, 0, 0, 0});
            frames(1);
        }
    }
    static size_t listeners() { return engine::Stage::getInstance()->getEventDispatcher()->listenerCount(); }
    int soundsOf(const std::string& file) const {
        std::vector<std::string> all = effects();
        return int(std::count(all.begin(), all.end(), file));
    }
};

TEST_F(ItemShakeTest, TheBlacklightShakesOutTheCoinOnceEvenWhenTappedTwice) {
    continueAt(111);
    give({29});
    open(0);
    tapPicture();
    EXPECT_TRUE(said("BLACKLIGHT2"));
    closeBoxes();
    // Asks for the shake a second time. If that doubled the counting, the 58 samples below would
    // not give 29.
    tapPicture();
    closeBoxes();
    audio().clear();
    shake(20, 0.9);
    EXPECT_EQ(closeUp()->shakeCountPlus, 0) << "under 1 g is no shake";
    // Half of the 58 samples are positive, and those make up the 29. The sum stops one swing short
    // of the result, which the next two samples bring.
    shake(58);
    EXPECT_EQ(closeUp()->shakeCountPlus, 29) << "each sample counts once";
    EXPECT_EQ(soundsOf("GameMusic/others/coinshake.mp3"), 4);
    EXPECT_FALSE(said("BLACKLIGHT3"));
    shake(2);
    EXPECT_EQ(soundsOf("GameMusic/others/coinshake.mp3"), 6);
    EXPECT_TRUE(said("BLACKLIGHT3"));
    // As many samples again as a whole shake needs, so a second result would have had time to
    // appear.
    shake(60);
    EXPECT_EQ(childrenOf<GameDialogueLayer>(closeUp()).size(), 1u) << "the result comes once";
    // The coin flies only once the result box is closed, and lands in slot 1 beside the
    // blacklight.
    closeBoxes();
    EXPECT_EQ(item(44)->getIsEnable(), 1) << "the coin counts as taken while it flies";
    seconds(0.7f);
    EXPECT_EQ(bar()->itemInSlot(1), 44);
    // With the coin taken the blacklight only says so.
    tapPicture();
    EXPECT_TRUE(said("BLACKLIGHT_02_1"));
}

TEST_F(ItemShakeTest, EveryWayOutOfTheCloseUpStopsListening) {
    continueAt(111);
    give({29, 5, 14});
    struct Way {
        const char* what;
        std::function<void()> leave;
    } ways[] = {
        {"close button", [] { tap(0.83f * 640, 0.68f * 1136); }},
        {"replaced by the bar", [] { holdSlot(2, 0.6f); }},
        {"the play scene left", [] { engine::Stage::getInstance()->replaceScene(engine::Scene::create()); }},
        {"the back key", [] { EXPECT_TRUE(BackKey::press()); }},
    };
    RecordingMotionSensor sensor;
    for (const Way& way : ways) {
        continueAt(111);
        open(0);
        EXPECT_FALSE(sensor.on) << "nothing listens before the shake is asked for";
        tapPicture();
        closeBoxes();
        engine::RefPtr<GameMainItemShowLayer> left(closeUp());
        ASSERT_NE(left->accelerationListener, nullptr);
        EXPECT_TRUE(sensor.on) << way.what;
        way.leave();
        frames(2);
        EXPECT_FALSE(sensor.on) << way.what;
        EXPECT_EQ(left->accelerationListener, nullptr) << way.what;
        EXPECT_FALSE(left->isRunning()) << way.what;
        shake(60);
        EXPECT_EQ(left->shakeCountPlus, 0) << way.what;
        EXPECT_FALSE(left->isShakeDone) << way.what;
    }
}

TEST_F(ItemShakeTest, TheDrumPlaysOnWhateverItemIsShownAndHandsOnToTheBand) {
    continueAt(171);
    give({14});
    // Set before opening. Item 14 is a coffee with no shake of its own, so any sound below comes
    // from the drum mode.
    GameMainBaseLayer::isUsingDrum = true;
    open(0);
    shake(40);
    EXPECT_EQ(soundsOf("GameMusic/music_item_key_used.mp3"), 4);
    shake(20);
    EXPECT_EQ(closeUp(), nullptr) << "the close-up leaves for the story";
    // The dialogue hangs on the scene, not on the close-up, which is already gone. The shield
    // stays up meanwhile and leaves with the end of the dialogue.
    std::vector<GameDialogueLayer*> boxes = childrenOf<GameDialogueLayer>(scene());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getEndCode(), 30460);
    EXPECT_EQ(boxes[0]->getLines().size(), 9u);
    EXPECT_NE(scene()->getChildByTag(SceneTags::itemShowShield), nullptr);
    // The bound keeps a box that will not close from hanging the test; nine lines fit within
    // twelve taps.
    for (int i = 0; i < 12 && !childrenOf<GameDialogueLayer>(scene()).empty(); ++i) tap(320, 400);
    seconds(0.5f);
    EXPECT_FALSE(bar()->isShowingItem);
    EXPECT_EQ(scene()->getChildByTag(SceneTags::itemShowShield), nullptr);
    std::vector<GameViewPointActionLayer*> views = childrenOf<GameViewPointActionLayer>(scene());
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->viewPointId, 1711);
}

} // namespace
} // namespace itemtest
