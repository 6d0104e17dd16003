// The hotspot item on a room's photograph: a still short tap fires it, a drag
// pans the photograph and fires nothing, a held press goes to the room.

#include "game/items/LongTapMenu.h"
#include "DialogueFixture.h"
#include "game/explore/GameMainBaseLayer.h"

using namespace engine;
using namespace dialoguetest;

namespace {

// A room with a panning photograph 1400 points wide.
class TestRoom : public GameMainBaseLayer {
public:
    static TestRoom* create() {
        auto* room = new TestRoom();
        room->setBuLiFlag(true, "GameMain/GameMainFloorOne/room_111", 0);
        room->setNoDirection();
        room->init();
        room->background->setContentSize(Size(1400, 900));
        room->releaseLater();
        return room;
    }
};

class LongTapMenuTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        owner = TestRoom::create();
        room->addChild(owner);
        // A 100 x 100 hotspot whose centre lies under the screen centre.
        item = LongTapMenu::createLongTapMenu(
            "", "", [this](Ref*) { ++fired; }, owner);
        item->setContentSize(Size(100, 100));
        item->setAnchorPoint({0, 0});
        item->setPosition(650, 420);
        Menu* menu = Menu::create({item});
        menu->setPosition(0, 0);
        owner->background->addChild(menu);
        frames(1);
    }

    TestRoom* owner = nullptr;
    LongTapMenu* item = nullptr;
    int fired = 0;
    static constexpr Vec2 at{320, 676}; // on the hotspot
};

TEST_F(LongTapMenuTest, AStillShortTapFires) {
    touch(Phase::BEGAN, at.x, at.y);
    EXPECT_TRUE(owner->pressActive);
    EXPECT_EQ(owner->touchState, 1);
    frames(5);
    touch(Phase::ENDED, at.x, at.y);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(owner->pressActive);
    EXPECT_EQ(owner->touchState, 2);
}

TEST_F(LongTapMenuTest, ADragPansThePhotographAndFiresNothing) {
    float x = owner->background->getPositionX();
    touch(Phase::BEGAN, at.x, at.y);
    touch(Phase::MOVED, at.x + 6, at.y);
    EXPECT_FLOAT_EQ(owner->background->getPositionX(), x + 6);
    EXPECT_TRUE(owner->panned);
    touch(Phase::ENDED, at.x + 6, at.y);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(owner->pressActive);

    // The item is live again for the next tap.
    tap(at.x + 6, at.y);
    EXPECT_EQ(fired, 1);
}

TEST_F(LongTapMenuTest, AHeldPressFiresNothingAndTheRoomTakesIt) {
    touch(Phase::BEGAN, at.x, at.y);
    frames(18); // 0.3 s
    EXPECT_TRUE(owner->held);
    touch(Phase::ENDED, at.x, at.y);
    EXPECT_EQ(fired, 0);
    // The room's own end of a held touch: no pan, under 0.5 s.
    EXPECT_EQ(audio.files("playEffect"), std::vector<std::string>{"GameMusic/music_tap_nothing.mp3"});
    EXPECT_FALSE(owner->held);
    EXPECT_FALSE(owner->pressActive);
    frames(1);
    tap(at.x, at.y);
    EXPECT_EQ(fired, 1);
}

TEST_F(LongTapMenuTest, ATouchBesideTheHotspotLeavesTheRoomAlone) {
    touch(Phase::BEGAN, 100, 300);
    EXPECT_FALSE(owner->pressActive);
    touch(Phase::ENDED, 100, 300);
    EXPECT_EQ(fired, 0);
}

} // namespace
