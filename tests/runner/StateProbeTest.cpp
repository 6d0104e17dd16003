// What the scripted player's view expectations read: the photograph shown in
// front (a missing file tells itself apart) and the open view's hotspot with
// its place on screen.

#include "runner/StateProbe.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "tests/common/GameTestFixture.h"

namespace {

class StateProbeTest : public gametest::HeadlessGameTest {
protected:
    void SetUp() override {
        launchGame("halvard-stateprobe");
        continueAt(253);
    }
    void TearDown() override { closeGame(); }
    GameViewPointActionLayer* open(int v, int h) {
        auto* room = dynamic_cast<GameMainBaseLayer*>(probe.frontLayer());
        auto* view = GameViewPointActionLayer::createGameViewPointActionLayer(v, h, 253);
        room->childFadeIn(room, view);
        seconds(1);
        return view;
    }
    runner::StateProbe probe;
};

TEST_F(StateProbeTest, ThePhotographInFrontIsTheViewsElseTheRooms) {
    ASSERT_TRUE(probe.photo());
    EXPECT_EQ(probe.photo()->file, "GameMain/GameMainFloorTwo/room_253_0.jpg");
    EXPECT_FALSE(probe.photo()->placeholder);
    EXPECT_FALSE(probe.viewSpot());
    open(253, 2534);
    EXPECT_EQ(probe.photo()->file, "GameMain/GameViewPoint/point_view_253_0.jpg");
    // A view without pictures shows the placeholder, and says so.
    open(9999, 0);
    EXPECT_EQ(probe.photo()->file, "GameMain/GameViewPoint/point_view_9999_0.jpg");
    EXPECT_TRUE(probe.photo()->placeholder);
}

TEST_F(StateProbeTest, TheSpotIsTheHotspotWhereTheViewsTablePutsIt) {
    open(253, 2534);
    auto spot = probe.viewSpot();
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->hotspotId, 2534);
    // The 200 x 200 picture centred at (0.575, 0.44) of the 640 x 915
    // photograph, whose middle is at (320, 0.604 x 1136).
    EXPECT_NEAR(spot->rect.getMidX(), 0.575f * 640, 0.5f);
    EXPECT_NEAR(spot->rect.getMidY(), 0.604f * 1136 + (0.44f - 0.5f) * 915, 0.5f);
    EXPECT_NEAR(spot->rect.size.width, 200, 0.5f);
    auto lines = probe.reveal();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("spot ", 0), 0u) << lines.front();
    EXPECT_NE(lines.front().find(" 2534"), std::string::npos) << lines.front();
}

TEST_F(StateProbeTest, AViewWithoutUsableHotspotHasNoSpot) {
    EXPECT_FALSE(open(182, 0)->hotspot);
    EXPECT_FALSE(probe.viewSpot());
    // A hotspot scaled to nothing (the band's end) is no spot either.
    GameViewPointActionLayer* band = open(1711, 1711);
    ASSERT_TRUE(probe.viewSpot());
    band->hotspot->setScale(0);
    EXPECT_FALSE(probe.viewSpot());
}

} // namespace
