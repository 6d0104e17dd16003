// The monkey's lost-progress check: an item used up is followed, within its
// sequence's time, by what its use leads to; otherwise the check names it.

#include "runner/MonkeyChecks.h"
#include "game/data/GameMainItem.h"
#include "game/items/GameMainItemView.h"
#include "tests/common/GameTestFixture.h"

namespace {

class MonkeyChecksTest : public gametest::HeadlessGameTest {
protected:
    void SetUp() override { launchGame("halvard-monkeychecks"); }
    void TearDown() override { closeGame(); }
    static double now() { return engine::Stage::getInstance()->getTotalTime(); }
    // Checks every frame for the given time, as the monkey does after moves.
    std::string checkFor(float s) {
        for (int i = 0; i < int(s * 60); ++i) {
            frames(1);
            std::string found = checks.fault(now());
            if (!found.empty()) return found;
        }
        return "";
    }
    void startIn(int room) {
        continueAt(room);
        checks.fault(now());
    }
    runner::MonkeyChecks checks;
};

TEST_F(MonkeyChecksTest, ATicketUsedUpWithoutTheRideIsLostProgress) {
    startIn(22);
    // As the ride did when a tap cancelled it: the ticket gone, the hall still shown.
    bar()->changeItemImage(41);
    bar()->removeItemImage(41);
    ASSERT_EQ(item(41)->getIsUsed(), 1);
    std::string found = checkFor(9);
    EXPECT_NE(found.find("item 41 used up"), std::string::npos) << found;
    EXPECT_NE(found.find("without floor 2 reached"), std::string::npos) << found;
}

TEST_F(MonkeyChecksTest, TheRideThatArrivesIsNoFault) {
    startIn(22);
    hold(41);
    // The gate's place in the hall's photograph, as the room table gives it.
    touch(engine::EventDispatcher::TouchPhase::BEGAN, 320, 676);
    frames(1);
    touch(engine::EventDispatcher::TouchPhase::ENDED, 320, 676);
    ASSERT_EQ(item(41)->getIsUsed(), 1);
    EXPECT_EQ(checkFor(9), "");
}

} // namespace
