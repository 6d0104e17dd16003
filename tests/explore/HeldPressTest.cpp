// A press held past the long-press time and released is one held touch of the
// room, wherever it lies: on a hotspot or beside every hotspot, tap area and
// object. It plays one sound, opens nothing and is never also a tap.

#include "ExploreFixture.h"

using namespace engine;

namespace exploretest {
namespace {

class HeldPressTest : public ExploreTest {
protected:
    // A point of the photograph, between the direction pad and the HUD,
    // outside every area the room shows with the reveal key.
    static std::optional<Vec2> besideEverything(GameMainBaseLayer* room) {
        std::vector<RevealArea> areas = room->revealAreas();
        for (float y = 400; y <= 850; y += 25)
            for (float x = 40; x <= 600; x += 20) {
                bool free = std::none_of(areas.begin(), areas.end(), [&](const RevealArea& a) {
                    return a.rect.containsPoint({x, y});
                });
                if (free) return Vec2{x, y};
            }
        return std::nullopt;
    }
    static std::optional<Vec2> onAHotspot(GameMainBaseLayer* room) {
        for (const RevealArea& a : room->revealAreas())
            if (a.kind == RevealArea::Kind::hotspot && a.rect.getMidX() > 0 && a.rect.getMidX() < 640)
                return Vec2{a.rect.getMidX(), a.rect.getMidY()};
        return std::nullopt;
    }
};

TEST_F(HeldPressTest, AHeldPressIsOneHeldTouchOnOrBesideAHotspot) {
    struct Case {
        const char* name;
        int room;
        bool beside;
    } cases[] = {
        {"room 112 (hotspots only), beside", 112, true},
        {"room 112, on a hotspot", 112, false},
        {"room 171 (objects), beside", 171, true},
        {"room 171, on a hotspot", 171, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        continueAt(c.room);
        GameMainBaseLayer* room = shownRoom();
        ASSERT_NE(room, nullptr);
        std::optional<Vec2> at = c.beside ? besideEverything(room) : onAHotspot(room);
        ASSERT_TRUE(at);
        frames(1);
        audio().clear();
        touch(Phase::BEGAN, at->x, at->y);
        seconds(0.3f);
        touch(Phase::ENDED, at->x, at->y);
        frames(2);
        EXPECT_EQ(effects(), std::vector<std::string>{"GameMusic/music_tap_nothing.mp3"});
        EXPECT_TRUE(boxesOn(room).empty());
        EXPECT_TRUE(boxesOn(scene()).empty());
    }
}

} // namespace
} // namespace exploretest
