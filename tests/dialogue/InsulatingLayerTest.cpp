// Touch shields: which touches each kind blocks, its backdrop, and that a
// passed touch reaches the listeners below while a blocked one does not.

#include "game/explore/InsulatingLayer.h"
#include "DialogueFixture.h"
#include "game/app/SceneTags.h"

using namespace engine;
using namespace dialoguetest;

namespace {

class InsulatingLayerTest : public DialogueTest {};

TEST_F(InsulatingLayerTest, EachKindBlocksItsRectangles) {
    struct Case {
        int kind;
        Vec2 at;
        bool blocked;
    } cases[] = {
        {2, {320, 100}, true},
        {2, {320, 500}, false},
        {2, {320, 220}, true},
        {2, {320, 221}, false},
        {2, {0, 100}, false},
        {2, {640, 100}, false},
        {2, {1, 0}, true},
        {7, {320, 100}, true},
        {7, {320, 500}, false},
        {6, {345, 1100}, true},
        {6, {345, 1000}, false},
        {6, {497, 50}, true},
        {6, {290, 1042}, true},
        {6, {400, 1136}, true},
        {6, {401, 1100}, false},
        {6, {345, 1041}, false},
        {6, {452, 113}, true},
        {6, {542, 2}, true},
        {6, {543, 50}, false},
        {6, {497, 1}, false},
        {4, {320, 600}, false},
        {4, {20, 600}, true},
        {4, {38, 348}, false},
        {4, {610, 1030}, false},
        {4, {320, 1031}, true},
        {4, {497, 50}, false},
        {4, {400, 50}, true},
        {4, {497, 114}, true},
        {5, {500, 50}, true},
        {5, {452, 50}, false},
        {5, {500, 1}, false},
        {5, {639, 113}, true},
        {5, {320, 50}, false},
        {1, {320, 600}, true},
        {3, {10, 10}, true},
        {0, {320, 600}, true},
        {9, {320, 600}, true},
        {-1, {320, 600}, true},
        // Over a mini-game: the bottom strip and the HUD's top row only.
        {8, {320, 600}, false},
        {8, {320, 220}, true},
        {8, {320, 221}, false},
        {8, {0, 0}, true},
        {8, {640, 100}, true},
        {8, {320, 1041}, false},
        {8, {320, 1042}, true},
        {8, {640, 1136}, true},
        // The map's shield lets the map button (tag 43) close the map.
        {4, {588, 50}, false},
        {4, {633, 7}, false},
        {4, {636, 50}, true},
        {4, {588, 100}, true},
    };
    for (const Case& c : cases) {
        InsulatingLayer* shield = InsulatingLayer::createInsulatingLayer(c.kind);
        ASSERT_NE(shield, nullptr);
        EXPECT_EQ(shield->blocks(c.at), c.blocked) << "kind " << c.kind << " at " << c.at.x << "," << c.at.y;
    }
}

// The decision is the shield's swallowing for that touch: a blocked touch
// goes no further, a passed one reaches the box and the room.
TEST_F(InsulatingLayerTest, APassedTouchReachesTheLayersBelowABlockedOneDoesNot) {
    play->addChild(InsulatingLayer::createInsulatingLayer(2), 8, SceneTags::dialogueShield);
    int roomTouches = 0;
    auto* roomListener = TouchListener::create();
    roomListener->onTouchBegan = [&](Touch*, Event*) { return ++roomTouches, true; };
    Stage::getInstance()->getEventDispatcher()->listenAtPriority(roomListener, 1, room);
    GameDialogueLayer* box = openBox({"A", "B"}, false, 0);

    tap(320, 100);
    EXPECT_EQ(shownText(box), "A");
    EXPECT_EQ(roomTouches, 0);
    tap(320, 500);
    EXPECT_EQ(shownText(box), "B");
    box->removeFromParent();
    tap(320, 500);
    EXPECT_EQ(roomTouches, 1);
    tap(320, 100);
    EXPECT_EQ(roomTouches, 1);
}

// Blocking and drawing are separate: kinds 6 and 7 block touches yet have no picture. The pictures
// are compared in child order, so for kind 4 the dark ground comes first, then the band at 120,
// then the one at 1036.
TEST_F(InsulatingLayerTest, BackdropsByKind) {
    struct Picture {
        std::string file;
        Vec2 lowerLeft;
    };
    const std::string black = "GameMain/GameMainItem/main_Item_BlackBg.png", band = "GameHome/adv_bg.png";
    struct Case {
        int kind;
        std::vector<Picture> pictures;
    } cases[] = {
        {1, {}},
        {2, {{black, {0, 0}}, {band, {0, 120}}}},
        {3, {}},
        {4, {{black, {0, 0}}, {band, {0, 120}}, {band, {0, 1036}}}},
        {5, {{black, {452, 0}}}},
        {6, {}},
        {7, {}},
        {9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        InsulatingLayer* shield = InsulatingLayer::createInsulatingLayer(c.kind);
        std::vector<Node*> shown;
        for (Node* child : shield->getChildren()) shown.push_back(child);
        // Has to be fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(shown.size(), c.pictures.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            auto* sprite = dynamic_cast<Sprite*>(shown[i]);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getFileName(), c.pictures[i].file);
            // With the anchor at 0,0 the position is the lower left corner, which the expected
            // values stand for.
            EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 0));
            EXPECT_EQ(sprite->getPosition(), c.pictures[i].lowerLeft);
            EXPECT_EQ(sprite->getOpacity(), 200);
            EXPECT_EQ(sprite->getTag(), InsulatingLayer::backdropTag);
            EXPECT_EQ(sprite->getLocalZOrder(), 0);
        }
    }
}

// Each check builds a new shield after the note's state has been set, since this is about what a
// shield finds when it is created.
TEST_F(InsulatingLayerTest, TheDialogueShieldIsClearUnderAVisibleNoteLayer) {
    Layer* note = Layer::create();
    play->addChild(note, 2, SceneTags::noteLayer);
    EXPECT_EQ(InsulatingLayer::createInsulatingLayer(2)->getChildrenCount(), 0u);
    // Only kind 2 gives way to the note, and only while it shows.
    EXPECT_EQ(InsulatingLayer::createInsulatingLayer(4)->getChildrenCount(), 3u);
    note->setVisible(false);
    EXPECT_EQ(InsulatingLayer::createInsulatingLayer(2)->getChildrenCount(), 2u);
}

TEST_F(InsulatingLayerTest, LeavingTheSceneUnregistersAndDropsTheBackdrop) {
    InsulatingLayer* shield = InsulatingLayer::createInsulatingLayer(4);
    play->addChild(shield, 8, SceneTags::dialogueShield);
    size_t listeners = Stage::getInstance()->getEventDispatcher()->listenerCount();
    RefPtr<InsulatingLayer> hold(shield);
    play->removeChild(shield);
    EXPECT_EQ(Stage::getInstance()->getEventDispatcher()->listenerCount(), listeners - 1);
    EXPECT_EQ(shield->getChildByTag(InsulatingLayer::backdropTag), nullptr);
    int roomTouches = 0;
    auto* roomListener = TouchListener::create();
    roomListener->onTouchBegan = [&](Touch*, Event*) { return ++roomTouches, true; };
    Stage::getInstance()->getEventDispatcher()->listenAtPriority(roomListener, 1, room);
    tap(20, 600);
    EXPECT_EQ(roomTouches, 1);
}

} // namespace
