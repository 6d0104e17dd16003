// Every rule of the close-up views, one row per case: the state before, the
// tap at the place the view's table gives, and what the tap did (lines said,
// views and mini-games opened, items given and used, the tap sound).

#include "ViewsFixture.h"
#include "game/app/SceneTags.h"
#include "game/data/GameMainRoom.h"
#include "game/explore/TimedSequence.h"

#include <functional>

using namespace engine;

namespace viewtest {
namespace {

// The sound's file. Row has a bool member of the same name, which hides this one inside the
// struct, so the test reads the file as tapSound and the expectation as row.tapSound.
constexpr const char* tapSound = "GameMusic/SE-common-tap.mp3";

// Marks the item as taken without putting it in the hand.
void take(int id) {
    ViewTest::item(id)->setIsEnable(1);
}
// A used item has also been taken, so both marks are set. Setting the second alone would make a
// state in which an item is used but was never picked up.
void use(int id) {
    ViewTest::item(id)->setIsEnable(1);
    ViewTest::item(id)->setIsUsed(1);
}
std::function<void()> holding(int id) {
    // The id is captured by copy, because the function runs long after this call has returned.
    return [id] { ViewTest::hold(id); };
}
std::function<void()> taking(std::initializer_list<int> ids) {
    // The ids are copied into a vector. An initializer_list only points at an array that is gone
    // once the row has been built, while the function runs later, in the test.
    return [v = std::vector<int>(ids)] {
        for (int id : v) take(id);
    };
}
// The underscore is there because "using" is a keyword.
std::function<void()> using_(std::initializer_list<int> ids) {
    return [v = std::vector<int>(ids)] {
        for (int id : v) use(id);
    };
}
int roomStatus(int id) {
    // The rooms are stored under their number written as text, so 261 is looked up as "261".
    return GameApplication::getRoomMapInstance()->at(std::to_string(id))->getStatus();
}

struct Row {
    // The rows name the members they set, which must follow the order of declaration here. A
    // member left out takes its default, so a new one needs a default that suits the existing
    // rows. The name also becomes the test's name.
    const char* name;
    int room, v, h;
    // Handed to open() to set up the state. The default is a function that does nothing, because
    // calling an empty std::function would throw.
    std::function<void()> given = [] {};
    float x = 0, y = 0; // the tap, in fractions of the photograph
    // The whole list is compared, so leaving it out demands that nothing is said.
    std::vector<const char*> says = {};
    // The default is -1 and not 0 because 0 is a code a box can have.
    int endCode = -1; // of the last box on the view, -1 not looked at
    // The views expected afterwards, from the bottom up, as pairs of view and hotspot. Left empty,
    // it stands for the opened view alone with its hotspot unchanged, not for no view at all.
    std::vector<View> opens = {};
    // Always compared, so a row that leaves it out demands that no mini-game opens.
    int miniGames = 0;
    // Only the items listed are checked. An item that changes without being listed has to be
    // caught in "also".
    std::vector<int> inBar = {}, used = {};
    // Compared in every row, so the default demands silence. Some rows expect both a line and the
    // sound, such as the offering box with nothing offered.
    bool tapSound = false;
    // Runs between the opening and the tap, for state that lives in the view itself and so cannot
    // be set by "given".
    std::function<void(GameViewPointActionLayer*)> prepare = [](GameViewPointActionLayer*) {};
    // Runs last, for what the other members cannot express.
    std::function<void(GameViewPointActionLayer*)> also = [](GameViewPointActionLayer*) {};
};

// Makes the test framework print a failing row by its name instead of by its raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.name;
}

// One row per case; long rows are kept whole so the table reads across.
// clang-format off
const Row rows[] = {
    // ---- Views 221, 261, 2614 and 151: their own rules, spots first ----
    {.name = "scope counter, scope not taken", .room = 221, .v = 221, .h = 221, .x = 0.33f, .y = 0.471f,
     .says = {"22F1A", "22F1B"}, .endCode = 2212},
    {.name = "scope counter, scope and medal taken, scope in hand", .room = 221, .v = 221, .h = 221,
     .given = [] { take(8); ViewTest::hold(1); }, .x = 0.33f, .y = 0.471f, .says = {"22F4A"}, .endCode = 2211},
    {.name = "scope counter, scope and medal taken, other in hand", .room = 221, .v = 221, .h = 221,
     .given = [] { take(1); take(8); ViewTest::hold(19); }, .x = 0.33f, .y = 0.471f, .says = {"22F2A"}},
    {.name = "scope counter, scope taken, medal not", .room = 221, .v = 221, .h = 221, .given = taking({1}),
     .x = 0.33f, .y = 0.471f, .tapSound = true},
    {.name = "scope counter, scope used", .room = 221, .v = 221, .h = 221, .given = using_({1}), .x = 0.33f,
     .y = 0.471f, .says = {"22F3A"}},
    {.name = "scope counter, the shelf beside", .room = 221, .v = 221, .h = 221, .x = 0.825f, .y = 0.536f,
     .opens = {{221, 221}, {2214, 0}},
     .also = [](GameViewPointActionLayer*) { EXPECT_EQ(ViewTest::note(11), 1); }},
    {.name = "rack, tablet hung", .room = 261, .v = 261, .h = 2614, .given = holding(11), .x = 0.62f,
     .y = 0.536f, .used = {11}, .also = [](GameViewPointActionLayer* v) {
         EXPECT_EQ(v->hotspot->getFileName(), "GameMain/GameMainItem/itemu_ema_small_2.png");
     }},
    {.name = "rack, tablet hung in the light", .room = 261, .v = 261, .h = 2615,
     .given = [] { use(42); ViewTest::hold(11); }, .x = 0.62f, .y = 0.536f, .says = {"25R0A"}, .used = {11},
     .also = [](GameViewPointActionLayer* v) {
         EXPECT_EQ(v->background->getFileName(), "GameMain/GameViewPoint/point_view_261_2.jpg");
         EXPECT_EQ(roomStatus(261), 2);
         EXPECT_EQ(roomStatus(263), 1);
         EXPECT_EQ(roomStatus(252), 2);
     }},
    {.name = "rack, tablet hung in the light, figure standing", .room = 261, .v = 261, .h = 2615,
     .given = [] { use(42); use(12); ViewTest::hold(11); }, .x = 0.62f, .y = 0.536f, .says = {"25R0A"},
     .opens = {{261, 2615}, {262, 0}}, .used = {11}},
    {.name = "cafe, drink ticket in hand", .room = 151, .v = 151, .h = 151, .given = holding(7), .x = 0.48f,
     .y = 0.51f, .says = {"15F1A", "15F1B", "15F1C"}, .endCode = 151, .used = {7},
     .also =
         [](GameViewPointActionLayer*) {
             EXPECT_EQ(ViewTest::item(14)->getIsEnable(), 1);
             EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 4) << "saved with the coffee";
         }},
    {.name = "cafe, no ticket", .room = 151, .v = 151, .h = 151, .x = 0.48f, .y = 0.51f, .says = {"15F0A"}},
    {.name = "offering box, 5 yen in hand", .room = 261, .v = 2614, .h = 264, .given = holding(44), .x = 0.49f,
     .y = 0.35f, .says = {"26F5A", "26F5B"}, .endCode = 2614, .used = {44},
     .also = [](GameViewPointActionLayer* v) {
         EXPECT_TRUE(v->boardSprite->isVisible());
         EXPECT_TRUE(v->coinSprite->isVisible());
     }},
    {.name = "offering box, nothing offered", .room = 261, .v = 2614, .h = 264, .x = 0.49f, .y = 0.35f,
     .says = {"26F5A1"}, .tapSound = true},
    {.name = "offering box, offered", .room = 261, .v = 2614, .h = 264, .given = using_({44}), .x = 0.49f,
     .y = 0.35f, .says = {"26F5A2"}, .tapSound = true},
    {.name = "offering box, the board", .room = 261, .v = 2614, .h = 264, .given = using_({44}), .x = 0.56f,
     .y = 0.15f, .inBar = {31}, .tapSound = true, .also = [](GameViewPointActionLayer* v) {
         EXPECT_FALSE(v->boardSprite->isVisible());
         EXPECT_TRUE(v->coinSprite->isVisible());
         EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 6);
     }},
    {.name = "offering box, the 10 yen coin", .room = 261, .v = 2614, .h = 264, .given = using_({44}),
     .x = 0.37f, .y = 0.1f, .inBar = {27}, .tapSound = true,
     .also = [](GameViewPointActionLayer* v) { EXPECT_TRUE(v->boardSprite->isVisible()); }},

    // ---- Views 2622 and 2624: a tap anywhere ----
    {.name = "glass, before the board fell", .room = 262, .v = 2622, .h = 0, .x = 0.6f, .y = 0.6f,
     .says = {"F260A"}, .tapSound = true, .also = [](GameViewPointActionLayer* v) {
         // The tap exchanges the photograph and speaks. With isHavingGlassOne already set, the
         // next row expects the tap sound and no line.
         EXPECT_EQ(v->background->getFileName(), "GameMain/GameViewPoint/viewPoint_f26_0.jpg");
     }},
    {.name = "glass, after the board fell", .room = 262, .v = 2622, .h = 0,
     .given = [] { ProgressFlags::setBool(Flag::isHavingGlassOne, true); }, .x = 0.6f, .y = 0.6f,
     .tapSound = true},
    {.name = "pedestal, figure in hand", .room = 263, .v = 2624, .h = 0, .given = holding(12), .x = 0.6f,
     .y = 0.7f, .used = {12}, .also = [](GameViewPointActionLayer* v) {
         // The photograph becomes the one numbered 2625, but the view is still 2624: the row lists
         // no views, so the pair 2624 and 0 must be unchanged.
         EXPECT_EQ(v->background->getFileName(), "GameMain/GameViewPoint/point_view_2625_0.jpg");
     }},
    {.name = "pedestal, other in hand", .room = 263, .v = 2624, .h = 0, .given = holding(19), .x = 0.6f,
     .y = 0.7f, .says = {"26R1B"}, .endCode = 500401, .tapSound = true},
    {.name = "pedestal, figure standing", .room = 263, .v = 2624, .h = 0, .given = using_({12}), .x = 0.6f,
     .y = 0.7f, .tapSound = true},

    // ---- The other views: their hotspot ----
    {.name = "ticket taken", .room = 11, .v = 11, .h = 11, .x = 0.5f, .y = 0.5f, .opens = {{11, 0}},
     .inBar = {41}, .also = [](GameViewPointActionLayer* v) { EXPECT_EQ(v->hotspot, nullptr); }},
    {.name = "tv plugged in", .room = 111, .v = 111, .h = 111, .x = 0.2f, .y = 0.8f, .says = {"11F1A"},
     .endCode = 500321, .also = [](GameViewPointActionLayer* v) {
         // One tap sets the power flag, moves the hint to 5 and changes the photograph. The view
         // keeps hotspot 111; the row after this one opens it with 1111, the television already
         // on.
         EXPECT_TRUE(ProgressFlags::getBool(Flag::isTvPoserLineOn));
         EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 5);
         EXPECT_EQ(v->background->getFileName(), "GameMain/GameViewPoint/point_view_111_1.jpg");
     }},
    {.name = "tv already on", .room = 111, .v = 111, .h = 1111,
     .given = [] { ProgressFlags::setBool(Flag::isTvPoserLineOn, true); }, .x = 0.2f, .y = 0.8f,
     .says = {"11F0A"}, .endCode = 500311},
    {.name = "phone, battery taken", .room = 121, .v = 121, .h = 121, .given = taking({26}), .x = 0.72f,
     .y = 0.51f, .says = {"12L0A"}},
    {.name = "phone, 10 yen in hand", .room = 121, .v = 121, .h = 121, .given = holding(27), .x = 0.72f,
     .y = 0.51f, .miniGames = 1},
    {.name = "phone, 5 yen in hand", .room = 121, .v = 121, .h = 121, .given = holding(44), .x = 0.72f,
     .y = 0.51f, .says = {"TEL12LA"}},
    {.name = "phone, other in hand", .room = 121, .v = 121, .h = 121, .given = holding(19), .x = 0.72f,
     .y = 0.51f, .says = {"TEL12LB"}, .endCode = 500301},
    {.name = "phone, the pen on the shelf", .room = 121, .v = 121, .h = 121, .x = 0.5f, .y = 0.71f,
     .inBar = {36}},
    {.name = "black light", .room = 182, .v = 182, .h = 1821, .x = 0.5f, .y = 0.42f, .says = {"18F0A"},
     .opens = {{182, 0}}, .inBar = {2}},
    {.name = "mascot board, puzzle not solved", .room = 222, .v = 222, .h = 2221, .x = 0.518f, .y = 0.584f,
     .miniGames = 1},
    {.name = "mascot board, puzzle solved", .room = 222, .v = 222, .h = 2221,
     .given = [] { ProgressFlags::setBool(Flag::minigame02, true); }, .x = 0.518f, .y = 0.584f,
     .opens = {{222, 2221}, {2212, 0}}},
    {.name = "engraver, medal taken", .room = 231, .v = 231, .h = 231, .given = taking({8}), .x = 0.486f,
     .y = 0.563f, .says = {"23F0A"}},
    {.name = "engraver, code not found", .room = 231, .v = 231, .h = 231, .x = 0.486f, .y = 0.563f,
     .miniGames = 1},
    {.name = "engraver, code found, medal not taken", .room = 231, .v = 231, .h = 231,
     .given = [] { ProgressFlags::setBool(Flag::minigame03, true); }, .x = 0.486f, .y = 0.563f},
    {.name = "holder, pen light in hand", .room = 253, .v = 253, .h = 2534, .given = holding(42), .x = 0.575f,
     .y = 0.44f, .says = {"25R1A"}, .used = {42}, .also = [](GameViewPointActionLayer* v) {
         EXPECT_EQ(roomStatus(252), 1);
         EXPECT_EQ(roomStatus(253), 1);
         EXPECT_EQ(roomStatus(261), 1);
         EXPECT_EQ(v->background->getFileName(), "GameMain/GameViewPoint/point_view_253_1.jpg");
     }},
    {.name = "holder, pen light in hand, tablet and figure in place", .room = 253, .v = 253, .h = 2534,
     .given = [] { use(11); use(12); ViewTest::hold(42); }, .x = 0.575f, .y = 0.44f, .says = {"25R1A", "25R0A"},
     .opens = {{253, 2534}, {262, 0}}, .used = {42}, .also = [](GameViewPointActionLayer*) {
         EXPECT_EQ(roomStatus(261), 2);
         EXPECT_EQ(roomStatus(252), 2);
         EXPECT_EQ(roomStatus(263), 2);
         EXPECT_EQ(roomStatus(262), 1);
     }},
    {.name = "holder, other in hand", .room = 253, .v = 253, .h = 2534, .given = holding(19), .x = 0.575f,
     .y = 0.44f, .says = {"25F1A"}, .endCode = 500381},
    {.name = "holder, pen light back", .room = 253, .v = 253, .h = 2535, .given = using_({42}), .x = 0.575f,
     .y = 0.44f, .opens = {{253, 2534}}, .inBar = {42}, .also = [](GameViewPointActionLayer*) {
         EXPECT_EQ(ViewTest::item(42)->getIsUsed(), 0);
         for (int room : {252, 253, 261, 262, 263}) EXPECT_EQ(roomStatus(room), 0) << "room " << room;
     }},
    {.name = "frame, board 13 first", .room = 153, .v = 1531, .h = 1531, .given = holding(13), .x = 0.4f,
     .y = 0.55f, .says = {"15F3A"}, .used = {13}},
    {.name = "frame, board 40 second", .room = 153, .v = 1531, .h = 1531,
     .given = [] { use(13); ViewTest::hold(40); }, .x = 0.4f, .y = 0.55f, .says = {"15F3B"}, .used = {40}},
    {.name = "frame, board 32 last", .room = 153, .v = 1531, .h = 1531,
     .given = [] { use(13); use(40); ViewTest::hold(32); }, .x = 0.4f, .y = 0.55f, .says = {"15F3C"},
     .used = {32}},
    {.name = "frame, no board", .room = 153, .v = 1531, .h = 1531, .x = 0.4f, .y = 0.55f,
     .opens = {{1531, 1531}, {1533, 0}}},
    {.name = "band, stage open", .room = 171, .v = 1711, .h = 1711, .x = 0.51f, .y = 0.2f,
     .says = {"17F5A", "17F5B", "17F5C", "17F5D"}, .endCode = 1710,
     .prepare = [](GameViewPointActionLayer* v) { v->background->getChildByName("1711_0")->setTag(5); },
     .also = [](GameViewPointActionLayer* v) {
         EXPECT_EQ(v->background->getChildByName("1711_0")->getTag(), 0);
     }},
    {.name = "band, drum played", .room = 171, .v = 1711, .h = 1711,
     .given = [] { GameMainBaseLayer::isUsingDrum = true; }, .x = 0.51f, .y = 0.2f,
     .also = [](GameViewPointActionLayer* v) {
         EXPECT_FALSE(GameMainBaseLayer::isUsingDrum);
         EXPECT_NE(v->getChildByTag(SceneTags::darkLayer), nullptr);
         EXPECT_NE(v->touchShield, nullptr);
     }},
    {.name = "band, driver not taken", .room = 171, .v = 1711, .h = 1711, .x = 0.51f, .y = 0.2f,
     .says = {"17F0B"}},
    {.name = "band, driver taken", .room = 171, .v = 1711, .h = 1711, .given = taking({39}), .x = 0.51f,
     .y = 0.2f, .says = {"17F0A"}},
    {.name = "band, tambourine in hand", .room = 171, .v = 1711, .h = 1711, .given = holding(22), .x = 0.51f,
     .y = 0.2f},
    {.name = "dj, music paper in hand", .room = 171, .v = 1712, .h = 1712, .given = holding(37), .x = 0.5f,
     .y = 0.15f, .says = {"17F2B", "17F2C", "17F2D", "17F2E", "17F2F", "17F2G", "17F2H", "17F2I", "17F2J",
     "17F2K", "17F2L", "17F2M"}, .endCode = 1713, .used = {37},
     .also = [](GameViewPointActionLayer*) { EXPECT_EQ(ViewTest::item(43)->getIsEnable(), 1); }},
    {.name = "dj, other in hand, paper used", .room = 171, .v = 1712, .h = 1712,
     .given = [] { use(37); ViewTest::hold(19); }, .x = 0.5f, .y = 0.15f, .says = {"17F3A"}},
    {.name = "dj, other in hand", .room = 171, .v = 1712, .h = 1712, .given = holding(19), .x = 0.5f,
     .y = 0.15f, .says = {"17F2A"}},
    {.name = "first person, paper in hand", .room = 241, .v = 2411, .h = 2411, .given = holding(34), .x = 0.5f,
     .y = 0.3f, .says = {"24F1B", "24F1C", "24F1D", "24F1E", "24F1F", "24F1G", "24F1H", "24F1I"},
     .endCode = 10001, .used = {34}, .also = [](GameViewPointActionLayer* v) {
         EXPECT_EQ(v->hotspot->getName(), "kadobito_atari");
         EXPECT_EQ(ViewTest::item(35)->getIsEnable(), 1);
         EXPECT_EQ(ViewTest::item(12)->getIsEnable(), 1);
         auto* room = static_cast<GameMainBaseLayer*>(v->getParent());
         for (const char* person : {"kadobito_1", "kadobito_2"})
             EXPECT_FALSE(room->background->getChildByName(person)->isVisible()) << person;
     }},
    {.name = "first person, other in hand", .room = 241, .v = 2411, .h = 2411, .given = holding(19), .x = 0.5f,
     .y = 0.3f, .says = {"24F2A"}},
    {.name = "second person, paper in hand", .room = 241, .v = 2412, .h = 2412, .given = holding(34), .x = 0.5f,
     .y = 0.3f, .says = {"24F_2B", "24F_2C", "24F_2D", "24F_2E", "24F_2F", "24F_2G", "24F_2H", "24F_2I",
     "24F_2J", "24F_2K", "24F_2L", "24F_2M", "24F_2N"}, .endCode = 2412,
     .also = [](GameViewPointActionLayer* v) {
         EXPECT_EQ(v->hotspot->getName(), "kadobito_bazure");
         auto* room = static_cast<GameMainBaseLayer*>(v->getParent());
         EXPECT_FALSE(room->background->getChildByName("kadobito_2")->isVisible());
     }},
    {.name = "second person, other in hand", .room = 241, .v = 2412, .h = 2412, .given = holding(19), .x = 0.5f,
     .y = 0.3f, .says = {"24F2B"}},
    {.name = "lift, special ticket in hand", .room = 241, .v = 2413, .h = 2413, .given = holding(43),
     .x = 0.52f, .y = 0.41f, .used = {43},
     .also = [](GameViewPointActionLayer* v) { EXPECT_NE(v->touchShield, nullptr); }},
    {.name = "lift, ticket not taken", .room = 241, .v = 2413, .h = 2413, .x = 0.52f, .y = 0.41f,
     .says = {"24F3A"}},
    {.name = "lift, ticket taken, other in hand", .room = 241, .v = 2413, .h = 2413,
     .given = [] { take(43); ViewTest::hold(19); }, .x = 0.52f, .y = 0.41f, .says = {"24F3B"}},
    {.name = "laser board", .room = 262, .v = 2621, .h = 2621, .given = taking({31, 40}), .x = 0.5f, .y = 0.32f,
     .opens = {{2621, 0}}, .inBar = {13}, .also = [](GameViewPointActionLayer* v) {
         EXPECT_EQ(v->background->getFileName(), "GameMain/GameViewPoint/point_view_2622_0.jpg");
         EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), 7);
     }},
    {.name = "a view without rules", .room = 111, .v = 999, .h = 999, .x = 0.5f, .y = 0.5f, .tapSound = true},
    {.name = "a tap beside the hotspot", .room = 153, .v = 1531, .h = 1531, .x = 0.9f, .y = 0.1f,
     .tapSound = true},
};
// clang-format on

class ViewRulesTest : public ViewTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ViewRulesTest, TapAtTheTablePlace) {
    // A reference is enough, since the framework keeps the row for the whole test.
    const Row& row = GetParam();
    GameViewPointActionLayer* view = open(row.room, row.v, row.h, row.given);
    ASSERT_NE(view, nullptr);
    // Keeps the view alive to the end, so that "also" can look at it even if the tap took it off
    // the room.
    RefPtr<GameViewPointActionLayer> keep(view);
    // Read before the tap, while the view surely has its parent.
    Node* room = view->getParent();
    row.prepare(view);
    // Comes after the opening and "prepare", so that only sounds made by the tap are counted.
    forgetSounds();
    tapPhoto(view, row.x, row.y);

    // Searches the whole room, so lines count whether their box hangs on the view or on the room.
    EXPECT_EQ(linesShown(room), linesOfKeys(row.says));
    if (row.endCode >= 0) {
        // The end code is read from the last box on the view. A missing box ends the test here,
        // before it is used.
        GameDialogueLayer* box = lastBox(view);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(endCodeOf(box), row.endCode);
    }
    // Fills in the default for rows without views of their own. The row "cafe, no ticket", for
    // example, then expects just the pair 151 and 151.
    std::vector<View> opened = row.opens.empty() ? std::vector<View>{{row.v, row.h}} : row.opens;
    EXPECT_EQ(viewsOver(room), opened);
    // A mini-game may be attached to the room or to the view, so both are counted and added.
    EXPECT_EQ(miniGamesOn(room) + miniGamesOn(view), row.miniGames);
    for (int id : row.inBar) EXPECT_TRUE(inBar(id)) << "item " << id << " in the bar";
    for (int id : row.used) EXPECT_EQ(item(id)->getIsUsed(), 1) << "item " << id << " used";
    // Left is whether the sound file was played, right is what the row expects. A sound that is
    // played without being expected fails as well.
    EXPECT_EQ(played(tapSound), row.tapSound);
    row.also(view);
}

// Makes one test per row and names it after the row. The names must still differ once the
// punctuation is replaced, because the framework does not accept the same name twice.
INSTANTIATE_TEST_SUITE_P(Rows, ViewRulesTest, ::testing::ValuesIn(rows), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores, so "dj, other in hand" becomes
    // "dj__other_in_hand". The cast is needed because isalnum is undefined for a negative char.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

} // namespace
} // namespace viewtest
