// What the play scene does for others: the share success unlocking the hint
// the player chose, the one-time report of the hidden share buttons, the host
// icons on entering a room, and the item map saved when a room leaves.

#include "ExploreFixture.h"
#include "game/app/GameHooks.h"
#include "game/app/GameWiring.h"
#include "game/app/SceneTags.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SaveDatabase.h"
#include "game/hud/GameMainHintLayer.h"

namespace exploretest {
namespace {

using PlaySceneTest = ExploreTest;

TEST_F(PlaySceneTest, AShareSuccessUnlocksTheChosenHint) {
    continueAt(111);
    GameMainHintLayer* hints = GameMainHintLayer::create();
    scene()->addChild(hints, 3);
    engine::Node* topic = engine::Node::create();
    engine::Node* badge = engine::Node::create();
    topic->addChild(badge, 0, SceneTags::hintLockBadge);
    hints->addChild(topic);
    hints->addChild(engine::Node::create(), 0, SceneTags::shareLayer);
    hints->setPendingBadge(badge);
    ProgressFlags::setInt(Flag::keyUnlockMenuTag, 4);

    wireGame(); // as every host does before it starts the game
    GameHooks::runShareSuccess();
    EXPECT_EQ(badge->getParent(), nullptr);
    EXPECT_EQ(hints->getChildByTag(SceneTags::shareLayer), nullptr);
    EXPECT_EQ(ProgressFlags::getInt(ProgressFlags::hintTopic(4)), 3);
    EXPECT_EQ(ProgressFlags::getInt(Flag::keyUnlockMenuTag), 0);
}

TEST_F(PlaySceneTest, TheHiddenShareButtonsAreReportedOnce) {
    struct Case {
        void (*report)();
        const char* action;
    } cases[] = {{&GameMainScene::hideTwitterSend, "twitter投稿ボタンタップ表示"},
                 {&GameMainScene::hideTwitterCancel, "twitter投稿キャンセルボタンタップ表示"}};
    for (const Case& c : cases) {
        host.clear();
        ProgressFlags::setBool(Flag::hideToTwitter, true);
        c.report();
        c.report();
        hosts::RecordingHostBridge::Call want{"startGAEvent", {"裏技表示", c.action, "裏技1"}};
        EXPECT_EQ(host.calls(), std::vector<hosts::RecordingHostBridge::Call>{want});
        EXPECT_FALSE(ProgressFlags::getBool(Flag::hideToTwitter));
    }
}

TEST_F(PlaySceneTest, EnteringARoomShowsThePlayIcons) {
    continueAt(12);
    for (const char* icon : {"3", "5", "6"})
        EXPECT_TRUE(called("showIcon", {icon, "0", "0", "0", "0"})) << icon;
}

TEST_F(PlaySceneTest, ARoomLeavingTheSceneSavesTheItemMap) {
    continueAt(111);
    GameApplication::getItemMapInstance()->at("24")->setIsEnable(1);
    shownRoom()->goRight();
    frames(1);
    GameApplication::getItemMapInstance()->at("24")->setIsEnable(0);
    convertDBToMapOnItem();
    EXPECT_EQ(GameApplication::getItemMapInstance()->at("24")->getIsEnable(), 1);
}

} // namespace
} // namespace exploretest
