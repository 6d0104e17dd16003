// The name collector reads what a small fixture of game code looks up, names and records, and
// reports the names it cannot follow.

#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

using namespace halvard::content;

namespace {

class CollectNamesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out_ = std::filesystem::temp_directory_path() / ("collect_names_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(out_);
        const std::string command = std::string("\"") + HALVARD_PYTHON + "\" \"" + HALVARD_COLLECTOR +
                                    "\" --source \"" + HALVARD_COLLECTOR_FIXTURE + "\" --keys \"" +
                                    (out_ / "keys.txt").string() + "\" --assets \"" +
                                    (out_ / "assets.txt").string() + "\" --memos \"" +
                                    (out_ / "memos.txt").string() + "\" 2>/dev/null";
        status_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(out_); }

    static std::filesystem::path out_;
    static int status_;
};

std::filesystem::path CollectNamesTest::out_;
int CollectNamesTest::status_ = -1;

std::string listText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(CollectNamesTest, FindsTheKeysLookedUpWithTheWayTheyAreShownAndReportsRunTimeKeys) {
    ASSERT_EQ(status_, 0);
    const auto keys = readKeyLists({out_ / "keys.txt"});
    struct Expected {
        const char* key;
        KeyMode mode;
    };
    const Expected expected[] = {
        {"AA1", KeyMode::Line},     // say("…")
        {"AA2", KeyMode::Line},     // say({…})
        {"AA3", KeyMode::Line},     //
        {"AA4", KeyMode::Words},    // sayWords
        {"AA5", KeyMode::Words},    // wordText inside setWordEnvent
        {"BOTH", KeyMode::Line},    // spoken both ways: the stricter way wins
        {"HS1", KeyMode::Words},    // hotspot table rows
        {"HS2", KeyMode::Words},    //
        {"LOOP1", KeyMode::Line},   // a format filled by a counted loop
        {"LOOP2", KeyMode::Line},   //
        {"LOOP3", KeyMode::Line},   //
        {"CHOICE1", KeyMode::Line}, // a local set from a condition
        {"CHOICE2", KeyMode::Line}, //
    };
    for (const auto& [key, mode] : expected) {
        const auto found = keys.find(key);
        ASSERT_NE(found, keys.end()) << key;
        EXPECT_EQ(found->second.mode, mode) << key;
        EXPECT_NE(found->second.where.find("explore/rooms/"), std::string::npos) << key << " has no place";
    }
    EXPECT_EQ(keys.size(), std::size(expected))
        << "a node name, a comment or a parameter was taken for a key";
    EXPECT_NE(
        listText(out_ / "keys.txt").find("FixtureRoom.cpp:54: text key looked up at run time: say(chapter)"),
        std::string::npos);
}

TEST_F(CollectNamesTest, FindsNamedAssetsAndFramesAndReportsRunTimePaths) {
    ASSERT_EQ(status_, 0);
    const auto names = readAssetNames({out_ / "assets.txt"});
    std::set<std::string> paths;
    for (const auto& path : names.paths) paths.insert(path.name);
    // A constant, and a format fed by a function that only returns literals.
    EXPECT_EQ(paths, (std::set<std::string>{"GameMusic/tap.mp3", "GameMain/ad11.png", "GameMain/ad12.png"}));
    ASSERT_EQ(names.frames.size(), 1u);
    EXPECT_EQ(names.frames[0].name, "tile_1.png");

    const auto text = listText(out_ / "assets.txt");
    for (const char* unseen : {"FixtureRoom.cpp:42: path built at run time from \"GameMain/busy_%d.png\"",
                               "FixtureRoom.cpp:43: path built at run time from \"GameMain/%s.png\""})
        EXPECT_NE(text.find(unseen), std::string::npos) << unseen;
}

TEST_F(CollectNamesTest, FindsTheMemoIndicesRecorded) {
    ASSERT_EQ(status_, 0);
    std::set<int> indices;
    for (const auto& memo : readMemoIndices(out_ / "memos.txt")) indices.insert(memo.index);
    // 700003 note hotspot, 500051 and 500123 memo end codes, addNote with a constant; not the
    // range bound 500000.
    EXPECT_EQ(indices, (std::set<int>{3, 5, 7, 12}));
}

} // namespace
