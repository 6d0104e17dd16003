// The end actions on the real screens: a play scene for a new game with its
// rooms, item bar and ground-floor shield, close-up views and the story scene.

#include "DialogueFixture.h"
#include "game/app/SceneTags.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/InsulatingLayer.h"
#include "game/items/GameMainItemView.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "game/story/GameStoryLayer.h"
#include "game/story/GameStoryScene.h"

using namespace engine;
using namespace dialoguetest;

namespace {

class DialogueWiringTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        dialogueCollaborators().reset();
        // A second game: no tutorial, only the greeting line, which the
        // first tap takes away.
        ProgressFlags::setBool(Flag::isFirstGame, true);
        scene = GameMainScene::createGameMainScene(true);
        Stage::getInstance()->replaceScene(scene);
        frames(1);
        tap();
        frames(1);
        center = scene->getChildByName<GameMainBaseLayer*>(GameMainBaseLayer::roomChildName);
        ASSERT_NE(center, nullptr);
        itemBar = GameMainItemView::sharedItemView();
        ASSERT_NE(itemBar, nullptr);
    }
    GameViewPointActionLayer* openView(int v, int h, int r) {
        GameViewPointActionLayer* view = GameViewPointActionLayer::createGameViewPointActionLayer(v, h, r);
        center->childFadeIn(center, view);
        frames(1);
        return view;
    }
    static std::string runningStoryStep() {
        auto* story = dynamic_cast<GameStoryScene*>(Stage::getInstance()->getRunningScene());
        return story ? std::to_string(story->getStoryLayer()->getCurrentStep()) : "no story";
    }

    GameMainScene* scene = nullptr;
    GameMainBaseLayer* center = nullptr;
    GameMainItemView* itemBar = nullptr;
};

// Both shields carry the same tag and are told apart by kind: 6 stands on the ground floor, 2
// belongs to a box. After the close there is none, so the replaced ground shield does not come
// back by itself.
TEST_F(DialogueWiringTest, TheBoxShieldReplacesTheGroundFloorShieldAndComesDown) {
    auto* ground = scene->getChildByTag<InsulatingLayer*>(SceneTags::dialogueShield);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getKind(), 6);
    openBox({"A"}, true, 0, center);
    auto* boxShield = scene->getChildByTag<InsulatingLayer*>(SceneTags::dialogueShield);
    ASSERT_NE(boxShield, nullptr);
    EXPECT_EQ(boxShield->getKind(), 2);
    tap();
    EXPECT_EQ(scene->getChildByTag(SceneTags::dialogueShield), nullptr);
}

TEST_F(DialogueWiringTest, GivenItemsGoToTheBar) {
    GameDialogueLayer* box = openBox({"A"}, true, 131, center);
    tap();
    EXPECT_EQ(itemBar->itemInSlot(0), 38);
    EXPECT_EQ(GameApplication::getItemMapInstance()->at("38")->getIsEnable(), 1);
    EXPECT_EQ(box->getParent(), center);
    tap();
    EXPECT_EQ(box->getParent(), nullptr);

    // The line that ends the band's performance takes item 22 and reserves
    // 40 and 24 without showing them.
    itemBar->changeItemImage(22);
    openBox({"A", "B"}, true, 1710, center);
    tap();
    EXPECT_EQ(itemBar->itemInSlot(1), 0);
    EXPECT_EQ(GameApplication::getItemMapInstance()->at("22")->getIsUsed(), 1);
    EXPECT_EQ(GameApplication::getItemMapInstance()->at("40")->getIsEnable(), 1);
    EXPECT_EQ(GameApplication::getItemMapInstance()->at("24")->getIsEnable(), 1);
}

TEST_F(DialogueWiringTest, CloseUpViewsOpenOverTheOpenerAndChangeTheirPicture) {
    openBox({"A"}, true, 2213, center);
    tap();
    auto* opened = center->getChildByName<GameViewPointActionLayer*>(GameMainBaseLayer::roomChildName);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->viewPointId, 2213);
    EXPECT_EQ(opened->roomId, 221);
    // A continue starts where the player stands, under the view.
    frames(1);
    EXPECT_EQ(ProgressFlags::getInt(Flag::saveRoomKeyGameEnd), center->roomId);
    EXPECT_EQ(ProgressFlags::getInt(Flag::currentRoomId), center->roomId);

    GameViewPointActionLayer* band = openView(1711, 1711, 171);
    ProgressFlags::setInt(Flag::lockStatus1, 1);
    openBox({"A", "B"}, true, 1710, band);
    tap(); // line 1: the band's performance is over
    EXPECT_EQ(ProgressFlags::getInt(Flag::lockStatus1), 0);
    tap();
    EXPECT_EQ(band->background->getFileName(), "GameMain/GameViewPoint/viewPoint_1711_6.jpg");

    GameViewPointActionLayer* corner = openView(2412, 2412, 241);
    Sprite* person = Sprite::create();
    corner->background->addChild(person, 2, "kadobito_bazure");
    openBox({"A"}, true, 2412, corner);
    tap();
    EXPECT_FALSE(person->isVisible());
}

TEST_F(DialogueWiringTest, StoryChaptersArePushedOverPlay) {
    openBox({"A"}, true, 30201, center);
    tap();
    frames(1);
    EXPECT_EQ(runningStoryStep(), "201");
    EXPECT_EQ(Stage::getInstance()->getSceneStackSize(), 2u);
}

TEST_F(DialogueWiringTest, TheOpeningsEndCodeReplacesTheStoryByANewGame) {
    GameStoryScene* story = GameStoryScene::createStoryScene();
    Stage::getInstance()->replaceScene(story);
    frames(1);
    // Held here: the box goes with the replaced story scene.
    RefPtr<GameDialogueLayer> box = GameDialogueLayer::create();
    box->makeDialogue(DialogueRecord::createWithStr("A"), false, 60001);
    story->getStoryLayer()->addChild(box, 100);
    tap();
    frames(1);
    auto* next = dynamic_cast<GameMainScene*>(Stage::getInstance()->getRunningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(GameMainScene::getGameMainScene(), next);
    EXPECT_EQ(box->getEndCode(), 0);
}

TEST_F(DialogueWiringTest, TheOpeningsFirstEndCodeMovesTheStoryToStepFour) {
    GameStoryScene* story = GameStoryScene::createStoryScene();
    Stage::getInstance()->replaceScene(story);
    frames(1);
    GameStoryLayer* layer = story->getStoryLayer();
    layer->getBackground()->setScale(1.7f);
    GameDialogueLayer* box = GameDialogueLayer::create();
    box->makeDialogue(DialogueRecord::createWithStr("A"), false, 1);
    layer->addChild(box, 100);
    tap();
    EXPECT_EQ(layer->getCurrentStep(), 4);
    EXPECT_FLOAT_EQ(layer->getBackground()->getScale(), 1);
}

} // namespace
