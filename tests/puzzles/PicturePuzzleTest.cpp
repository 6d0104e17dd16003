// The picture puzzle: the seeded shuffle, tile taps at the places of the
// grid, confirming in both languages, and missing tile pictures.

#include "game/data/WordMap.h"
#include "game/puzzles/MiniGameLayer2.h"
#include "game/puzzles/RandomSource.h"
#include "tests/puzzles/MiniGameFixture.h"

#include <array>
#include <filesystem>

using namespace engine;

namespace puzzletest {
namespace {

using Versions = std::array<int, 9>;

// The centre of the top-left tile: half the width less one tile, half the
// height plus one tile and 100; tiles are 160 apart.
constexpr float originX = 320 - 160, originY = 568 + 160 + 100;

// Each test drives the puzzle through screen taps and reads the result back from the tile
// versions, the progress flags, the dialogue box and the recorded sounds.
class PicturePuzzleTest : public MiniGameTest {
protected:
    void TearDown() override {
        // Some tests fix the seed of the shared random source, so it is reseeded after each test
        // to keep a fixed sequence from carrying over.
        RandomSource::reseed();
        MiniGameTest::TearDown();
    }
    // Tiles are numbered 0 to 8 by row from the top left. Rows subtract from y because y grows
    // upwards: tile 5 is column 2, row 1, so the tap lands at 480, 668.
    static void tapTile(int index) {
        tap(originX + 160 * float(index % 3), originY - 160 * float(index / 3));
    }
    static void confirm() { tapAt(0.7, 0.28); }
    // Gives null if the frame holds another puzzle; callers use the result unchecked, so the frame
    // must have been opened as minigame_02.
    static MiniGameLayer2* puzzle(MiniGameLayer* frame) {
        return dynamic_cast<MiniGameLayer2*>(frame->getPuzzle());
    }
    static Versions versions(MiniGameLayer2* p) {
        Versions v{};
        for (int i = 0; i < 9; ++i) v[size_t(i)] = p->tileVersion(i);
        return v;
    }
    // Replaces the shuffled tiles with known ones directly, without taps.
    static void set(MiniGameLayer2* p, const Versions& v) {
        for (int i = 0; i < 9; ++i) p->setTileVersion(i, v[size_t(i)]);
    }
    // View 222's room with the puzzle opened at z-order 4.
    MiniGameLayer* openPuzzle() { return open(continueAt(222), "minigame_02", 4); }
};

TEST_F(PicturePuzzleTest, TheShuffleFollowsTheSeed) {
    GameMainBaseLayer* room = continueAt(222);
    // The seed must be set before opening, as the tiles are already shuffled when open returns.
    RandomSource::seed(2213);
    RefPtr<MiniGameLayer> first(open(room, "minigame_02", 4));
    Versions a = versions(puzzle(first.get()));
    first->removeFromParent();
    // Seeding again restarts the sequence; otherwise the second puzzle would draw on from where
    // the first one stopped.
    RandomSource::seed(2213);
    RefPtr<MiniGameLayer> second(open(room, "minigame_02", 4));
    EXPECT_EQ(versions(puzzle(second.get())), a);
    for (int v : a) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 5);
    }
}

// Each tile's version is drawn uniformly from 1 to 5.
TEST_F(PicturePuzzleTest, TheRandomSourceDrawsEachVersionAlike) {
    RandomSource::seed(7);
    // Slots 0 and 6 are there to catch draws just outside 1 to 5.
    int counts[7] = {};
    constexpr int draws = 50000;
    for (int i = 0; i < draws; ++i) ++counts[RandomSource::uniform(1, 5)];
    EXPECT_EQ(counts[0] + counts[6], 0);
    // About 10000 draws are expected for each version, with a standard deviation near 89, so 500
    // is a wide margin.
    for (int v = 1; v <= 5; ++v) EXPECT_NEAR(counts[v], draws / 5, 500) << v;
}

TEST_F(PicturePuzzleTest, ATapTurnsTheTileUnderTheFingerToItsNextVersion) {
    struct Case {
        // After the taps the version is (from - 1 + taps) % 5 + 1: tile 6 goes from 4 through 5, 1
        // and 2 to 3.
        int tile, from, taps, to;
    };
    const Case cases[] = {
        {0, 1, 1, 2}, {4, 2, 1, 3}, {8, 5, 1, 1}, // 5 wraps to 1
        {2, 3, 5, 3}, {6, 4, 4, 3}, {5, 5, 3, 3},
    };
    RefPtr<MiniGameLayer> frame(openPuzzle());
    MiniGameLayer2* p = puzzle(frame.get());
    for (const Case& c : cases) {
        set(p, {1, 1, 1, 1, 1, 1, 1, 1, 1});
        p->setTileVersion(c.tile, c.from);
        audio().clear();
        for (int i = 0; i < c.taps; ++i) tapTile(c.tile);
        Versions want{1, 1, 1, 1, 1, 1, 1, 1, 1};
        want[size_t(c.tile)] = c.to;
        // Comparing all nine versions also shows that no neighbouring tile turned.
        EXPECT_EQ(versions(p), want) << "tile " << c.tile;
        EXPECT_EQ(effects().size(), size_t(c.taps));
        // Tile sprites carry their index plus one as tag.
        auto* tile = dynamic_cast<Sprite*>(p->getChildByTag(c.tile + 1));
        ASSERT_NE(tile, nullptr);
        EXPECT_FALSE(tile->isPlaceholder());
    }
}

TEST_F(PicturePuzzleTest, TapsOutsideTheTilesChangeNothingAndAreSilent) {
    RefPtr<MiniGameLayer> frame(openPuzzle());
    MiniGameLayer2* p = puzzle(frame.get());
    Versions before = versions(p);
    // Left of, right of, above and below the grid, and on the background.
    const float places[][2] = {{originX - 100, originY},
                               {originX + 420, originY - 160},
                               {320, originY + 100},
                               {320, originY - 420},
                               {100, 300}};
    // The grid spans 80 to 560 across and 428 to 908 up, so the first four places miss it by just
    // 20.
    for (const auto& at : places) tap(at[0], at[1]);
    EXPECT_EQ(versions(p), before);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(frame->getParent(), shownRoom());
}

TEST_F(PicturePuzzleTest, ConfirmingChecksEveryTileAndClosesEitherWay) {
    struct Case {
        Versions tiles;
        bool otherLanguage;
        bool solved;
        const char* sound;
    };
    const Versions right{3, 3, 3, 3, 3, 3, 3, 3, 3};
    const Case cases[] = {
        {right, false, true, "GameMusic/tawabo_success.mp3"},
        {right, true, true, "GameMusic/tawabo_success_o.mp3"},
        {{3, 3, 3, 3, 2, 3, 3, 3, 3}, false, false, "GameMusic/tawabo_fail.mp3"},
        {{3, 3, 3, 3, 3, 3, 3, 3, 4}, true, false, "GameMusic/tawabo_fail_o.mp3"},
        {{1, 2, 4, 5, 1, 2, 4, 5, 1}, false, false, "GameMusic/tawabo_fail.mp3"},
    };
    for (const Case& c : cases) {
        ProgressFlags::setBool(Flag::isAnotherLanguage, c.otherLanguage);
        // The flag starts as the opposite of the expected result, so the check below proves that
        // confirming writes it both ways.
        ProgressFlags::setBool(Flag::minigame02, !c.solved);
        ProgressFlags::setInt(Flag::keyHintStatus, 1);
        // Confirming takes the frame off the room, so each case opens a new one; the RefPtr keeps
        // it valid for the parent check.
        RefPtr<MiniGameLayer> frame(openPuzzle());
        set(puzzle(frame.get()), c.tiles);
        confirm();
        EXPECT_EQ(frame->getParent(), nullptr);
        EXPECT_EQ(ProgressFlags::getBool(Flag::minigame02), c.solved);
        EXPECT_EQ(ProgressFlags::getInt(Flag::keyHintStatus), c.solved ? 2 : 1);
        EXPECT_EQ(effects(), std::vector<std::string>{c.sound});
        GameDialogueLayer* box = openBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getParent(), shownRoom());
        EXPECT_EQ(box->getEndCode(), c.solved ? 2213 : 0);
        const std::vector<std::string> lines =
            c.solved ? std::vector<std::string>{wordText("22F7A")}
                     : std::vector<std::string>{wordText("22F6A"), wordText("22F6B")};
        EXPECT_EQ(linesOf(box), lines);
        // The box keeps its own shield until it is read.
        EXPECT_NE(shield(), nullptr);
        EXPECT_EQ(host.callsNamed("startGAEvent").size(), 1u);
        // The box and its shield are removed by hand, without tapping through the lines, so the
        // next case finds neither.
        box->removeFromParent();
        scene()->removeChildByTag(SceneTags::dialogueShield);
    }
}

// Without the sheets every tile is a placeholder of the tile's size, and the
// puzzle still turns and checks them.
TEST_F(PicturePuzzleTest, MissingTilePicturesShowPlaceholdersAndThePuzzleStillWorks) {
    GameMainBaseLayer* room = continueAt(222);
    std::string assets = Files::getInstance()->getAssetRoot();
    std::filesystem::path empty = std::filesystem::temp_directory_path() / "halvard-no-tiles";
    std::filesystem::create_directories(empty);
    Files::getInstance()->setAssetRoot(empty.string() + "/");
    FrameAtlas::getInstance()->clear();
    RefPtr<MiniGameLayer> frame(open(room, "minigame_02", 4));
    Files::getInstance()->setAssetRoot(assets);
    MiniGameLayer2* p = puzzle(frame.get());
    set(p, {3, 3, 3, 3, 2, 3, 3, 3, 3});
    for (int n = 1; n <= 9; ++n) {
        auto* tile = dynamic_cast<Sprite*>(p->getChildByTag(n));
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->isPlaceholder());
        EXPECT_EQ(tile->getBoundingBox().size, Size(160, 160));
    }
    tapTile(4);
    EXPECT_EQ(p->tileVersion(4), 3);
    confirm();
    EXPECT_TRUE(ProgressFlags::getBool(Flag::minigame02));
    std::filesystem::remove_all(empty);
    FrameAtlas::getInstance()->clear();
}

} // namespace
} // namespace puzzletest
