// The share panel's three buttons and the share round-trip through the host:
// LINE unlocks at once, Twitter when the host reports the post.

#include "StoryFixture.h"
#include "game/app/SceneTags.h"

#include "game/app/GameHooks.h"
#include "game/explore/GameMainScene.h"
#include "game/hud/GameMainHintLayer.h"
#include "game/panels/SnsLayer.h"

using namespace engine;
using HostCall = hosts::RecordingHostBridge::Call;

namespace {

// The hint panel as far as sharing needs it; records its unlocks.
class HintPanelDouble : public GameMainHintLayer {
public:
    static HintPanelDouble* create() { return createPooled<HintPanelDouble>(); }
    void hintMenuUnlock() override {
        ++unlocks;
        GameMainHintLayer::hintMenuUnlock();
    }
    int unlocks = 0;
};

class ShareTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        scene = Scene::create();
        Stage::getInstance()->replaceScene(scene);
        GameHooks::setShareSuccessHandler(&GameMainScene::snsSuccess);
        hints = HintPanelDouble::create();
        scene->addChild(hints, 3);
        auto* item = Node::create();
        badge = Node::create();
        item->addChild(badge, 1, SceneTags::hintLockBadge);
        hints->addChild(item);
        hints->setPendingBadge(badge);
        sns = SnsLayer::createSNSLayer("invitation");
        hints->addChild(sns, 20, SceneTags::shareLayer);
        frames(1);
        host.clear();
        audio().clear();
    }
    void TearDown() override {
        GameHooks::setShareSuccessHandler(nullptr);
        badge.reset();
        sns.reset();
        StoryTest::TearDown();
    }
    void press(int tag) {
        Size win = Stage::getInstance()->getDesignSize();
        const std::pair<int, Vec2> places[] = {{SnsLayer::tagLine, {0.3f, 0.41f}},
                                               {SnsLayer::tagTwitter, {0.7f, 0.41f}},
                                               {SnsLayer::tagClose, {0.823f, 0.718f}}};
        for (const auto& [t, at] : places)
            if (t == tag) tap(win.width * at.x, win.height * at.y);
        frames(1);
    }
    std::vector<std::string> hostCallNames() const {
        std::vector<std::string> names;
        for (const HostCall& call : host.calls()) names.push_back(call.name);
        return names;
    }

    Scene* scene = nullptr;
    HintPanelDouble* hints = nullptr;
    // Held here: the tests look at both after the panel has removed them.
    RefPtr<Node> badge;
    RefPtr<SnsLayer> sns;
};

TEST_F(ShareTest, LineUnlocksAtOnceThenPosts) {
    ProgressFlags::setInt(Flag::keyUnlockMenuTag, 3);
    press(SnsLayer::tagLine);
    EXPECT_EQ(hints->unlocks, 1);
    EXPECT_EQ(badge->getParent(), nullptr);
    EXPECT_EQ(sns->getParent(), nullptr);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintTawaboIconStatus), 3);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyUnlockMenuTag), 0);
    EXPECT_EQ(host.calls(), (std::vector<HostCall>{
                                {"startGAEvent", {"ヒント表示", "LINE投稿ボタンタップ", "ヒントTAWABO_ICON"}},
                                {"shareTwitter", {"invitation"}},
                            }));
    EXPECT_EQ(effectCount("GameMusic/music_btn_tap.mp3"), 1);
}

TEST_F(ShareTest, TwitterPostsAndUnlocksOnlyWhenTheHostReportsSuccess) {
    ProgressFlags::setInt(Flag::keyUnlockMenuTag, 15);
    ProgressFlags::setInt(Flag::keyHintDjStatus, 2);
    press(SnsLayer::tagTwitter);
    EXPECT_EQ(host.calls(),
              (std::vector<HostCall>{
                  {"startGAEvent", {"ヒント表示", "twitter投稿ボタンタップ表示", "ヒントBOARD_ALL_DJ"}},
                  {"shareTwitter", {"invitation"}},
              }));
    frames(5);
    EXPECT_EQ(hints->unlocks, 0);
    EXPECT_EQ(sns->getParent(), hints);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintDjStatus), 2);

    host.triggerHintUnlock();
    frames(1);
    EXPECT_EQ(hints->unlocks, 1);
    EXPECT_EQ(sns->getParent(), nullptr);
    EXPECT_EQ(badge->getParent(), nullptr);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintDjStatus), 3);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyUnlockMenuTag), 0);
}

TEST_F(ShareTest, WithoutAChosenTopicNoEventIsSent) {
    // 0 and 16 lie one step outside the topics 1 to 15.
    for (int tag : {0, 16}) {
        SCOPED_TRACE(tag);
        ProgressFlags::setInt(Flag::keyUnlockMenuTag, tag);
        host.clear();
        // The callback is called directly with the real button, found in the panel's last child.
        // Twitter leaves the panel open until the host reports, so the same button serves both
        // passes.
        sns->menuItemCallback(sns->getChildren().back()->getChildByTag(SnsLayer::tagTwitter));
        EXPECT_EQ(hostCallNames(), std::vector<std::string>{"shareTwitter"});
    }
    // The topic is still 16 here, and LINE unlocks and resets it to 0 all the same.
    press(SnsLayer::tagLine);
    EXPECT_EQ(hints->unlocks, 1);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyUnlockMenuTag), 0);
}

TEST_F(ShareTest, CloseRemovesThePanelAndSharesNothing) {
    ProgressFlags::setInt(Flag::keyUnlockMenuTag, 2);
    press(SnsLayer::tagClose);
    EXPECT_EQ(sns->getParent(), nullptr);
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(hints->unlocks, 0);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyUnlockMenuTag), 2);
}

TEST_F(ShareTest, ThePanelSwallowsTouchesOutsideItsButtons) {
    int below = 0;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&below](Touch*, Event*) { return ++below, true; };
    Stage::getInstance()->getEventDispatcher()->listenInSceneOrder(listener, scene);
    tap(20, 20);
    EXPECT_EQ(below, 0);
}

// Plain TEST, as hintLabel is static and needs no launched game.
TEST(HintLabels, ByTopicNumber) {
    EXPECT_STREQ(SnsLayer::hintLabel(1), "ヒントNO_SCOPE");
    EXPECT_STREQ(SnsLayer::hintLabel(8), "ヒントTV_NUM");
    EXPECT_STREQ(SnsLayer::hintLabel(15), "ヒントBOARD_ALL_DJ");
    EXPECT_STREQ(SnsLayer::hintLabel(0), "");
    EXPECT_STREQ(SnsLayer::hintLabel(16), "");
}

} // namespace
