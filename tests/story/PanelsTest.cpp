// The popup's layout, buttons and retained parts; the web page panel; the
// address settings.

#include "StoryFixture.h"

#include "engine/nodes/NineSliceSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/WebView.h"
#include "game/panels/PopupLayer.h"
#include "game/panels/SiteAddress.h"
#include "game/panels/WebViewLayer.h"

using namespace engine;

namespace {

class PanelsTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        scene = Scene::create();
        Stage::getInstance()->replaceScene(scene);
        frames(1);
    }
    Scene* scene = nullptr;
};

// ---- PopupLayer ----

class PopupRecorder {
public:
    // Stands in for the popup's owner: the tag is copied during the call, so nothing depends on
    // the button after the popup has closed.
    void pressed(Node* button) { tags.push_back(button->getTag()); }
    std::vector<int> tags;
};

// The popup keeps a pointer to the recorder, which must therefore still exist when a button is
// pressed. The caller has to add the returned popup to a parent or hold it in a RefPtr.
PopupLayer* batteryPopup(PopupRecorder* recorder) {
    PopupLayer* popup = PopupLayer::create("GameMain/popupLayer/bgd.png");
    popup->setContentSize(Size(623, 468));
    // After the font size come the margins: 140 is taken off the width on both sides and 350 once
    // off the height.
    popup->setContentText("電池を取り出す？", 40, 140, 350);
    popup->setCallbackFunc(recorder, &PopupRecorder::pressed);
    popup->addButton("GameMain/popupLayer/btn_no.png", "GameMain/popupLayer/btn_no.png", "", 0);
    // The tag, 7 here, is what the callback later reads to tell the buttons apart.
    popup->addButton("GameMain/popupLayer/btn_yes.png", "GameMain/popupLayer/btn_yes.png", "", 7);
    return popup;
}

TEST_F(PanelsTest, TwoButtonsSitAtTheirShareOfASizedPopup) {
    PopupRecorder recorder;
    PopupLayer* popup = batteryPopup(&recorder);
    scene->addChild(popup, 10);
    frames(1);
    auto* bg = dynamic_cast<NineSliceSprite*>(popup->getChildByTag(0));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getContentSize(), Size(623, 468));
    EXPECT_EQ(bg->getPosition(), Vec2(320, 568));
    const auto& buttons = popup->getMenuButton()->getChildren();
    ASSERT_EQ(buttons.size(), 2u);
    float share = 623.0f / 3;
    EXPECT_NEAR(buttons[0]->getPositionX(), 320 - 311.5 + share * 0.95, 0.01);
    EXPECT_NEAR(buttons[1]->getPositionX(), 320 - 311.5 + share * 2.05, 0.01);
    EXPECT_NEAR(buttons[0]->getPositionY(), 568 - 117, 0.01);
    Label* text = popup->getLabelContentText();
    EXPECT_EQ(text->getParent(), popup);
    EXPECT_EQ(text->getDimensions(), Size(623 - 280, 468 - 350));
    EXPECT_EQ(text->getPosition(), Vec2(320, 568));
    // The pop animation overshoots, then ends at full size.
    frames(3);
    EXPECT_GT(popup->getScale(), 1.0f);
    seconds(0.25f);
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
}

TEST_F(PanelsTest, PopupWithoutSizeUsesThePictureAndItsSize) {
    PopupLayer* popup = PopupLayer::create("GameMain/popupLayer/bgd.png");
    popup->setTitle("題", 30);
    popup->addButton("GameMain/popupLayer/btn_yes.png", "GameMain/popupLayer/btn_yes.png", "はい", 1);
    scene->addChild(popup);
    frames(1);
    // Without a content size the background is a plain sprite at the picture's own size, not a
    // stretched Scale9Sprite.
    auto* bg = dynamic_cast<Sprite*>(popup->getChildByTag(0));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg, popup->getSpriteBackGround());
    Size picture = bg->getContentSize();
    EXPECT_EQ(picture, Size(300, 240));
    Node* button = popup->getMenuButton()->getChildren().at(0);
    // One button makes the share 300 / 2 = 150. The factor 0.95 applies to it as well, so it
    // stands at 312.5, a little left of the middle.
    EXPECT_NEAR(button->getPositionX(), 320 - 150 + 150 * 0.95, 0.01);
    EXPECT_NEAR(button->getPositionY(), 568 - 60, 0.01);
    // The title hangs 35 below the top edge, which is half the picture's height of 240 above the
    // middle.
    EXPECT_EQ(popup->getLabelTitle()->getPosition(), Vec2(320, 568 + 120 - 35));
    Label* caption = nullptr;
    // The caption has no accessor used here; it is found as the label among the button's children.
    for (Node* child : button->getChildren())
        if (auto* label = dynamic_cast<Label*>(child)) caption = label;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "はい");
}

TEST_F(PanelsTest, PopupButtonCallsBackClosesAndSwallowsTouches) {
    int below = 0;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&below](Touch*, Event*) { return ++below, true; };
    Stage::getInstance()->getEventDispatcher()->listenInSceneOrder(listener, scene);
    PopupRecorder recorder;
    // Held here: the closed popup is freed at the end of its frame.
    RefPtr<PopupLayer> popup = batteryPopup(&recorder);
    scene->addChild(popup, 10);
    seconds(0.3f);

    tap(20, 20);
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(logged("PopupLayer touch"));
    tapOn(popup->getMenuButton()->getChildByTag(7));
    EXPECT_EQ(recorder.tags, std::vector<int>{7});
    EXPECT_TRUE(logged("touch tag: 7"));
    EXPECT_TRUE(logged("popup on exit."));
    EXPECT_EQ(popup->getParent(), nullptr);
    tap(20, 20);
    EXPECT_EQ(below, 1);
}

TEST_F(PanelsTest, PopupSettersKeepWhatTheyHold) {
    RefPtr<PopupLayer> popup = PopupLayer::create("GameMain/popupLayer/bgd.png");
    RefPtr<Label> first = Label::create("a", "", 20);
    RefPtr<Label> second = Label::create("b", "", 20);
    FramePool::current().clear();
    unsigned base = first->getReferenceCount();
    popup->setLabelTitle(first);
    EXPECT_EQ(first->getReferenceCount(), base + 1);
    popup->setLabelTitle(first);
    EXPECT_EQ(first->getReferenceCount(), base + 1);
    popup->setLabelTitle(second);
    EXPECT_EQ(first->getReferenceCount(), base);
    EXPECT_EQ(popup->getLabelTitle(), second.get());
}

// ---- WebViewLayer ----

TEST_F(PanelsTest, WebPageShowsTheWalkthroughAndClosesBackToTheScene) {
    runWebViewLayer();
    frames(1);
    // The page opens in a new scene, and the old one is kept to come back to.
    ASSERT_NE(running(), scene);
    auto* layer = dynamic_cast<WebViewLayer*>(running()->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    ui::WebView* web = layer->getWebView();
    EXPECT_EQ(web->getUrl(), SiteAddresses::defaultValue(SiteAddress::walkthroughSearch));
    // With the frame above this makes three, the same number after which a failed page is still
    // hidden in the next test.
    frames(2);
    EXPECT_TRUE(web->isVisible());
    Size box = web->getParent()->getContentSize();
    // The page takes 95 % of the frame's width and 75 % of its height.
    EXPECT_EQ(web->getContentSize(), Size(box.width * 0.95f, box.height * 0.75f));

    tapOn(layer->getCloseButton());
    // Closing returns to the very same scene object, not to a rebuilt one.
    EXPECT_EQ(running(), scene);
    EXPECT_EQ(effectCount("GameMusic/music_btn_tap.mp3"), 1);
}

TEST_F(PanelsTest, AFailedPageLeavesTheFrameAndTheCloseButton) {
    SettingsStore::getInstance()->setString(SiteAddresses::key(SiteAddress::walkthroughSearch), "nowhere");
    runWebViewLayer();
    frames(3);
    auto* layer = dynamic_cast<WebViewLayer*>(running()->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getWebView()->getUrl(), "nowhere");
    EXPECT_FALSE(layer->getWebView()->isVisible());
    EXPECT_TRUE(layer->getCloseButton()->isVisibleInTree());
    EXPECT_EQ(layer->getCloseButton()->getParent(), layer->getWebView()->getParent());
}

TEST_F(PanelsTest, AddressesAreSettingsWithDefaults) {
    for (SiteAddress address : {SiteAddress::officialSite, SiteAddress::walkthroughSearch}) {
        EXPECT_EQ(SiteAddresses::get(address), SiteAddresses::defaultValue(address));
        SettingsStore::getInstance()->setString(SiteAddresses::key(address), "https://other.test/");
        EXPECT_EQ(SiteAddresses::get(address), "https://other.test/");
        SettingsStore::getInstance()->setString(SiteAddresses::key(address), "");
        EXPECT_EQ(SiteAddresses::get(address), SiteAddresses::defaultValue(address));
    }
    EXPECT_STRNE(SiteAddresses::key(SiteAddress::officialSite),
                 SiteAddresses::key(SiteAddress::walkthroughSearch));
}

} // namespace
