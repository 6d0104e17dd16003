// No heap allocation in an idle frame: each screen is opened as a player
// would reach it, left alone to settle, and then 600 frames must run without
// a single allocation. A new screen is one more row of the table.

#include "AllocationCounter.h"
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

    void storyStep(int step) {
        auto* scene = GameStoryScene::createStoryScene();
        engine::Director::getInstance()->replaceScene(scene);
        frames(1);
        scene->getStoryLayer()->addDialogue(step);
    }
};

TEST_P(IdleFrameTest, AllocatesNothing) {
    GetParam().open(*this);
    frames(kWarmUpFrames);
    budgettest::AllocationCounter counter;
    counter.start();
    frames(kIdleFrames);
    EXPECT_EQ(counter.stop(), 0u) << GetParam().name;
}

const Screen kScreens[] = {
    {"StoryStep1", [](IdleFrameTest& t) { t.storyStep(1); }},
};

INSTANTIATE_TEST_SUITE_P(Screens, IdleFrameTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
