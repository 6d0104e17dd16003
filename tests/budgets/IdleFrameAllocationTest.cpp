// No heap allocation in an idle frame: each screen is opened as a player
// would reach it, left alone to settle, and then 600 frames must run without
// a single allocation. A new screen is one more row of the table.

#include "AllocationCounter.h"
#include "game/hud/GameMainHintLayer.h"
#include "game/hud/GameMainUILayer.h"
#include "game/items/GameMainItemView.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "game/puzzles/MiniGameLayer.h"
#include "game/story/GameStoryLayer.h"
#include "game/story/GameStoryScene.h"
#include "tests/explore/ExploreFixture.h"

#include <functional>

namespace {

class IdleFrameTest;

struct Screen {
    const char* name;
    std::function<void(IdleFrameTest&)> open;
    friend void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
};

class IdleFrameTest : public exploretest::ExploreTest, public ::testing::WithParamInterface<Screen> {
public:
    static constexpr int kWarmUpFrames = 120;
    static constexpr int kIdleFrames = 600;

    // A room with its caption and every slot of the bar holding an item.
    void roomWithFullBar(int roomId) {
        continueAt(roomId);
        int given = 0;
        for (const auto& [key, item] : *GameApplication::getItemMapInstance())
            if (given++ < GameMainItemView::slotCount)
                GameMainItemView::sharedItemView()->changeItemImage(std::stoi(key));
        ASSERT_NE(GameMainItemView::sharedItemView()->itemInSlot(GameMainItemView::slotCount - 1), 0);
    }
    // The close-up added over the shown room as the room's objects add it.
    void closeUp(int roomId, int viewPointId) {
        continueAt(roomId);
        shownRoom()->addChild(
            GameViewPointActionLayer::createGameViewPointActionLayer(viewPointId, 0, roomId), 10);
    }
    // A HUD button tapped at its place: the map or the hint panel.
    void hudButton(int roomId, float x, float y) {
        continueAt(roomId);
        tap(x, y);
    }
    void miniGame(int roomId, const char* name) {
        continueAt(roomId);
        shownRoom()->addChild(MiniGameLayer::createMiniGame(name), 10);
    }
    void storyStep(int step) {
        auto* scene = GameStoryScene::createStoryScene();
        engine::Stage::getInstance()->replaceScene(scene);
        frames(1);
        scene->getStoryLayer()->addDialogue(step);
    }
};

TEST_P(IdleFrameTest, AllocatesNothing) {
    GetParam().open(*this);
    ASSERT_FALSE(HasFatalFailure());
    frames(kWarmUpFrames);
    budgettest::AllocationCounter counter;
    counter.start();
    frames(kIdleFrames);
    EXPECT_EQ(counter.stop(), 0u) << GetParam().name;
}

const Screen kScreens[] = {
    {"Room111WithCaptionsAndAFullBar", [](IdleFrameTest& t) { t.roomWithFullBar(111); }},
    {"CloseUp11", [](IdleFrameTest& t) { t.closeUp(11, 11); }},
    {"MapOfFloor1", [](IdleFrameTest& t) { t.hudButton(132, 0.92f * 640, 0.085f * 1136 - 45); }},
    {"HintPanel", [](IdleFrameTest& t) { t.hudButton(112, 0.51f * 640, 1136 - 2.5f - 45); }},
    {"MiniGameLetterCode", [](IdleFrameTest& t) { t.miniGame(111, "minigame_01"); }},
    {"StoryStep1", [](IdleFrameTest& t) { t.storyStep(1); }},
};

INSTANTIATE_TEST_SUITE_P(Screens, IdleFrameTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
