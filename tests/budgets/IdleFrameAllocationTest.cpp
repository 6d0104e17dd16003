// No heap allocation in an idle frame, and no drawing of a frame that looks
// like the last one: each screen is opened as a player would reach it, left
// alone to settle, and then 600 frames must run without a single allocation
// and draw only the frames that change. A new screen is one more row of the
// table.

#include "AllocationCounter.h"
#include "game/hud/GameMainHintLayer.h"
#include "game/hud/GameMainUILayer.h"
#include "game/items/GameMainItemView.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "game/puzzles/MiniGameLayer.h"
#include "game/story/GameStoryLayer.h"
#include "game/story/GameStoryScene.h"
#include "game/title/GameHomeScene.h"
#include "tests/explore/ExploreFixture.h"

#include <functional>

namespace {

class IdleFrameTest;

struct Screen {
    const char* name;
    std::function<void(IdleFrameTest&)> open;
    // Frames drawn and presented in the idle frames: a still screen draws
    // none. Over a room (and the close-ups, panels and mini-games it opens)
    // the HUD's promotion button shows a new picture every 200 frames.
    uint64_t draws = 0;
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
    void title() {
        engine::Stage::getInstance()->replaceScene(GameHomeScene::createHomeScene());
        frames(1);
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

TEST_P(IdleFrameTest, DrawsOnlyTheFramesThatChange) {
    GetParam().open(*this);
    ASSERT_FALSE(HasFatalFailure());
    frames(kWarmUpFrames);
    auto* stage = engine::Stage::getInstance();
    const uint64_t before = stage->getDrawnFrames();
    frames(kIdleFrames);
    EXPECT_EQ(stage->getDrawnFrames() - before, GetParam().draws) << GetParam().name;
    // A change is drawn in the very frame it happens, and only then.
    stage->getRunningScene()->addChild(engine::Node::create());
    frames(1);
    EXPECT_FALSE(stage->drewLastFrame()) << "an empty node draws nothing";
    auto* mark = engine::ColorLayer::create(engine::Rgba(255, 0, 0, 255), 10, 10);
    stage->getRunningScene()->addChild(mark);
    frames(1);
    EXPECT_TRUE(stage->drewLastFrame());
    mark->setPosition(mark->getPosition());
    frames(1);
    EXPECT_FALSE(stage->drewLastFrame()) << "the same place again is no change";
    mark->setOpacity(128);
    frames(1);
    EXPECT_TRUE(stage->drewLastFrame());
}

const Screen kScreens[] = {
    {"Room111WithCaptionsAndAFullBar", [](IdleFrameTest& t) { t.roomWithFullBar(111); }, 3},
    {"CloseUp11", [](IdleFrameTest& t) { t.closeUp(11, 11); }, 3},
    {"MapOfFloor1", [](IdleFrameTest& t) { t.hudButton(132, 0.92f * 640, 0.085f * 1136 - 45); }, 3},
    {"HintPanel", [](IdleFrameTest& t) { t.hudButton(112, 0.51f * 640, 1136 - 2.5f - 45); }, 3},
    {"MiniGameLetterCode", [](IdleFrameTest& t) { t.miniGame(111, "minigame_01"); }, 3},
    {"StoryStep1", [](IdleFrameTest& t) { t.storyStep(1); }},
    {"Title", [](IdleFrameTest& t) { t.title(); }},
};

INSTANTIATE_TEST_SUITE_P(Screens, IdleFrameTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
