// Hotspots: words spoken at once or on a tap, cut at "_", with the end code
// as a last numeric piece, fixed to the photograph while it pans.

#include "ExploreFixture.h"
#include "game/items/LongTapMenu.h"

using namespace engine;

namespace exploretest {
namespace {

// A base layer on its own over a continued game's scene, with a photograph
// of 1280 x 960 and no hotspots of its own.
class HotspotRoom : public GameMainBaseLayer {
public:
    static HotspotRoom* create() {
        auto* room = new HotspotRoom();
        room->roomId = 111;
        room->setBuLiFlag(true, "GameMain/GameMainFloorOne/room_111", 0);
        room->setOnCenterRoom();
        room->init();
        room->background->setContentSize(Size(1280, 960));
        room->releaseLater();
        return room;
    }
};

// Since the room starts without hotspots, the lists and counts in these tests hold just what the
// test itself declared.
class HotspotTest : public ExploreTest {
protected:
    // The base SetUp launches the game and has to run first. The real room is then swapped for the
    // bare one, and one frame lets it settle.
    void SetUp() override {
        ExploreTest::SetUp();
        continueAt(111);
        shownRoom()->removeFromParent();
        room = HotspotRoom::create();
        scene()->addChild(room, 0);
        frames(1);
    }
    // Hotspots sit two levels down, as items of menus on the photograph, which is why they pan
    // with it. Other children of the background are skipped.
    std::vector<LongTapMenu*> hotspots() const {
        std::vector<LongTapMenu*> items;
        for (Node* child : room->background->getChildren())
            if (auto* menu = dynamic_cast<Menu*>(child))
                for (Node* item : menu->getChildren())
                    if (auto* spot = dynamic_cast<LongTapMenu*>(item)) items.push_back(spot);
        return items;
    }
    // Taps the middle of a hotspot and returns the box it opened.
    GameDialogueLayer* tapHotspot(LongTapMenu* spot) {
        // Carries the item's own rectangle through all its transforms, so the tap lands in the
        // middle even with the spot scaled or the photograph panned.
        Rect r = spot->getNodeToWorldTransform().applyToRect(
            Rect(0, 0, spot->getContentSize().width, spot->getContentSize().height));
        // Counting first tells a newly opened box from one that was already there; null means that
        // the tap opened nothing.
        size_t before = boxesOn(room).size();
        tap(r);
        std::vector<GameDialogueLayer*> boxes = boxesOn(room);
        return boxes.size() > before ? boxes.back() : nullptr;
    }
    // Each tap moves a box on by a step, so several may be needed. The limit of ten keeps a box
    // that never closes from hanging the test.
    void closeBoxes() {
        for (int i = 0; i < 10 && !boxesOn(room).empty(); ++i) tap(320, 600);
    }

    // Owned by the scene once added; the fixture only borrows it.
    HotspotRoom* room = nullptr;
};

// A rectangle of zeros means there is no place to tap, so the words are spoken during the call
// itself. The box lies at order 100 and blocks the scene.
TEST_F(HotspotTest, AnEmptyRectangleSpeaksAtOnceAndAddsNoHotspot) {
    room->setWordEnvent(0, 0, 0, 0, "%s", "\b亮「もう何もない。」");
    std::vector<GameDialogueLayer*> boxes = boxesOn(room);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getLocalZOrder(), 100);
    EXPECT_EQ(linesOf(boxes[0]), std::vector<std::string>{"\b亮「もう何もない。」"});
    EXPECT_TRUE(boxes[0]->getBlocksScene());
    EXPECT_TRUE(hotspots().empty());
}

// The format is filled in first and the result cut afterwards, so "A_B" with "_500333" gives three
// pieces. Empty pieces count: "A_" gives two and a lone "_" gives two empty ones. A text of 700
// characters must arrive whole.
TEST_F(HotspotTest, WordsAreCutAtEveryUnderscoreKeepingEmptyPieces) {
    std::string longText(700, 'x');
    struct Case {
        const char* format;
        std::string a, b;
        std::vector<std::string> lines;
    } cases[] = {
        {"%s%s", "A_B", "_500333", {"A", "B", "500333"}},
        {"%s", "A__B", "", {"A", "", "B"}},
        {"%s", "A_", "", {"A", ""}},
        {"%s", "_", "", {"", ""}},
        {"%s", longText, "", {longText}},
        {"%s-%s", "2", "3", {"2-3"}},
    };
    for (const Case& c : cases) {
        room->setWordEnvent(0, 0, 0, 0, c.format, c.a.c_str(), c.b.c_str());
        // The boxes of earlier cases are still open, so the newest one is taken from the end of
        // the list.
        EXPECT_EQ(linesOf(boxesOn(room).back()), c.lines) << c.a << c.b;
    }
}

TEST_F(HotspotTest, TheTableTextWithAnEndCodePieceEndsWithThatCode) {
    // The end code is appended to the table text as one more piece, so the box holds exactly one
    // line more than the text alone would give.
    std::string text = Word_Map.at("11L4A").asString();
    room->setWordEnvent(0, 0, 0, 0, "%s%s", text.c_str(), "_500333");
    GameDialogueLayer* box = boxesOn(room).back();
    std::vector<std::string> lines = linesOf(box);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "500333");
    EXPECT_EQ(lines.size(), GameMainBaseLayer::splitWords(text).size() + 1);
}

TEST_F(HotspotTest, AHotspotLiesOnThePhotographAndPansWithIt) {
    room->setWordEnvent(0.5f, 0.5f, 2, 3, "%s", "A");
    std::vector<LongTapMenu*> spots = hotspots();
    ASSERT_EQ(spots.size(), 1u);
    LongTapMenu* spot = spots[0];
    // The first two arguments are fractions of the photograph, 0.5 of 1280 and 0.5 of 960, and
    // mark the lower left corner of the spot. The next two are its scale.
    EXPECT_EQ(spot->getPosition(), Vec2(640, 480));
    EXPECT_EQ(spot->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(spot->getScaleX(), 2);
    EXPECT_FLOAT_EQ(spot->getScaleY(), 3);
    EXPECT_EQ(spot->getNormalImage()->getFileName(), GameMainBaseLayer::hotspotPicture);
    EXPECT_TRUE(boxesOn(room).empty()) << "declaring says nothing";

    // The position is compared in world space, because relative to the photograph it does not
    // change during a pan.
    Vec2 before = spot->convertToWorldSpace(Vec2(0, 0));
    touch(Phase::BEGAN, 100, 300);
    // A move of 50 is past the drag limit and well within the 320 units that a photograph 1280
    // wide can pan, so the spot moves by exactly 50.
    touch(Phase::MOVED, 150, 300);
    touch(Phase::ENDED, 150, 300);
    Vec2 after = spot->convertToWorldSpace(Vec2(0, 0));
    EXPECT_FLOAT_EQ(after.x - before.x, 50);
    EXPECT_FLOAT_EQ(after.y, before.y);
}

TEST_F(HotspotTest, TappingAHotspotSpeaksItsWordsEveryTime) {
    room->setWordEnvent(0.3f, 0.3f, 2, 2, "%s", "A_B");
    LongTapMenu* spot = hotspots().at(0);
    // The second round shows that speaking does not use up the hotspot.
    for (int round = 0; round < 2; ++round) {
        GameDialogueLayer* box = tapHotspot(spot);
        ASSERT_NE(box, nullptr) << round;
        EXPECT_EQ(linesOf(box), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(box->getLocalZOrder(), 100);
        // The boxes must be gone before the next round, so that its tap reaches the hotspot rather
        // than an open box.
        closeBoxes();
        EXPECT_TRUE(boxesOn(room).empty()) << round;
    }
}

TEST_F(HotspotTest, TheSoundVariantHandsItsSoundMapToTheBox) {
    LineSoundMap sounds = {{1, "1GameMusic/music_tap_nothing.mp3"}};
    room->setWordEffectMusic(sounds, 0.3f, 0.3f, 2, 2, "%s", "A_B");
    GameDialogueLayer* box = tapHotspot(hotspots().at(0));
    ASSERT_NE(box, nullptr);
    // The map has to reach the box unchanged, and the words are still cut as they are without
    // sounds.
    EXPECT_EQ(box->getLineSounds(), sounds);
    EXPECT_EQ(linesOf(box), (std::vector<std::string>{"A", "B"}));
}

TEST_F(HotspotTest, RevealListsHotspotsWithTheirKeysAndTapAreas) {
    std::string text = Word_Map.at("11L3A").asString();
    // The text comes from the table so that the reveal can find its key again; the hotspot itself
    // is given only the words.
    room->setWordEnvent(0.25f, 0.5f, 1, 1, "%s", text.c_str());
    // A visible sprite with a name on the photograph counts as a tap area under that name. Its
    // rectangle follows the scale, here 100 wide.
    Sprite* area = Sprite::create("GameMain/whitePoint.png");
    area->setName("gate");
    area->setScale(100, 50);
    area->setPosition(640, 480);
    room->background->addChild(area);
    // The third kind of entry is a rectangle handed over directly. It keeps its given size and is
    // listed after the hotspot and the sprite.
    room->addRevealArea(Rect(0, 0, 10, 20), "yellow");

    std::vector<RevealArea> areas = room->revealAreas();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].kind, RevealArea::Kind::hotspot);
    EXPECT_EQ(areas[0].key, "11L3A");
    EXPECT_EQ(areas[0].firstLine, GameMainBaseLayer::splitWords(text).front());
    // The corner is 0.25 of 1280 and 0.5 of 960, turned into screen coordinates as the revealed
    // rectangles are.
    Vec2 corner = room->background->convertToWorldSpace(Vec2(320, 480));
    EXPECT_FLOAT_EQ(areas[0].rect.origin.x, corner.x);
    EXPECT_FLOAT_EQ(areas[0].rect.origin.y, corner.y);
    EXPECT_EQ(areas[1].kind, RevealArea::Kind::tapArea);
    EXPECT_EQ(areas[1].key, "gate");
    EXPECT_FLOAT_EQ(areas[1].rect.size.width, 100);
    EXPECT_EQ(areas[2].key, "yellow");
    EXPECT_FLOAT_EQ(areas[2].rect.size.height, 20);

    area->setVisible(false);
    EXPECT_EQ(room->revealAreas().size(), 2u) << "hidden places are not revealed";
}

TEST_F(HotspotTest, RevealNamesTheKeyOfTheRoomsAreaWhenKeysShareTheirText) {
    // With the same words under two keys the text alone cannot tell them apart, so the room id has
    // to decide: 183 gives 18R2A and 283 gives 28R3A.
    Word_Map["18R2A"] = Value("same words");
    Word_Map["28R3A"] = Value("same words");
    for (int id : {183, 283}) {
        room->roomId = id;
        room->setWordEnvent(0.25f, 0.5f, 1, 1, "%s", "same words");
        // The hotspot of the first round is still on the room in the second, so the newest entry
        // is the one checked.
        EXPECT_EQ(room->revealAreas().back().key, id == 183 ? "18R2A" : "28R3A");
    }
}

TEST_F(HotspotTest, TheMemoStampPopsUpOnTheRunningSceneAndGoes) {
    size_t before = scene()->getChildrenCount();
    room->doMemoListAction(1);
    ASSERT_EQ(scene()->getChildrenCount(), before + 1);
    Sprite* stamp = nullptr;
    for (Node* child : scene()->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(child);
            s && s->getFileName() == "GameMain/GameMemo/dialouge_saveNote_1.png")
            stamp = s;
    ASSERT_NE(stamp, nullptr);
    // Above the place of a dialogue box, so the line that recorded the memo stays readable.
    const Sprite* frame = GameDialogueLayer::create()->getBox();
    EXPECT_GT(stamp->getPosition().y - 0.5f * stamp->getContentSize().height,
              frame->getPosition().y + 0.5f * frame->getContentSize().height);
    seconds(1.2f);
    EXPECT_FLOAT_EQ(stamp->getScale(), 1.0f);
    EXPECT_EQ(stamp->getOpacity(), 255);
    seconds(1.6f);
    EXPECT_EQ(scene()->getChildrenCount(), before) << "the faded stamp removes itself";
}

} // namespace
} // namespace exploretest
