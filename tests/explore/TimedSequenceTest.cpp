// A timed sequence blocks every touch for its whole length and runs its end
// once, even when the room that started it has left the scene.

#include "game/explore/TimedSequence.h"
#include "ExploreFixture.h"
#include "game/app/SceneTags.h"

using namespace engine;

namespace exploretest {
namespace {

class TimedSequenceTest : public ExploreTest {};

TEST_F(TimedSequenceTest, ShieldsTouchesAndEndsOnceAfterItsStarterLeaves) {
    ProgressFlags::setBool(Flag::isOnHelpStory, false);
    continueAt(112);
    RefPtr<GameMainBaseLayer> starter(shownRoom());
    ASSERT_TRUE(starter);
    int ends = 0;
    TimedSequence::start(1.0f, [&ends] { ++ends; });
    EXPECT_EQ(TimedSequence::runningCount(), 1);
    int before = shownRoomId();
    tap(320, 1136 * 0.53f); // a move arrow's height: swallowed by the shield
    EXPECT_EQ(shownRoomId(), before);
    starter->removeFromParent();
    frames(30);
    EXPECT_EQ(ends, 0);
    frames(40);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TimedSequence::runningCount(), 0);
    EXPECT_EQ(scene()->getChildByTag(SceneTags::sequenceShield), nullptr);
}

TEST_F(TimedSequenceTest, FinishingEarlyRunsTheEndOnce) {
    continueAt(112);
    int ends = 0;
    RefPtr<TimedSequence> sequence(TimedSequence::start(5.0f, [&ends] { ++ends; }));
    sequence->finish();
    sequence->finish();
    frames(400);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace exploretest
