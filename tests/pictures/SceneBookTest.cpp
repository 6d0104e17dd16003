// The scene descriptions: objects stand on the rectangles the game reports, variants start from the
// picture they vary, and every bad line stops the generator with its file and line.

#include "SceneBook.h"
#include "PlaceTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

using namespace halvard::assets;

namespace {

const SceneBook::Sizes sizes{{"room_a.jpg", {1280, 915}}, {"room_b.jpg", {1280, 915}}};

PlaceTable places(int gateX) {
    return PlaceTable::parse("room_a.jpg\ttap\t" + std::to_string(gateX) +
                                 " 200 300 400\televator gate\n"
                                 "room_a.jpg\tobject\t10 10 80 60\tGameMain/GameMemo/notes/note_1.png\n"
                                 "room_b.jpg\thotspot\t100 100 50 50\t11C0A\n",
                             "places.txt");
}

const std::string good = "# a ground hall\n"
                         "picture room_a.jpg\n"
                         "backdrop hall\n"
                         "floor ground\n"
                         "facing 90\n"
                         "draw elevator at elevator gate\n"
                         "draw sign at 600 100 200 80 | 1F\n"
                         "picture room_b.jpg\n"
                         "like room_a.jpg\n"
                         "drop elevator gate\n"
                         "draw ceiling-light at 11C0A\n";

TEST(SceneBook, ObjectsStandOnTheGamesPlacesAndMoveWithThem) {
    for (int gateX : {440, 700}) {
        const SceneBook book = SceneBook::parse(good, "hall.scene", sizes, places(gateX));
        const Scene& a = book.of("room_a.jpg");
        EXPECT_EQ(a.backdrop, "hall");
        EXPECT_EQ(a.floor, "ground");
        EXPECT_EQ(a.facing, 90);
        ASSERT_EQ(a.objects.size(), 2u);
        EXPECT_EQ(a.objects[0].drawing, "elevator");
        EXPECT_EQ(a.objects[0].x, gateX);
        EXPECT_EQ(a.objects[0].w, 300);
        EXPECT_EQ(a.objects[1].text, "1F");
        EXPECT_EQ(a.objects[1].x, 600);
        // The variant keeps the ground and the sign, loses the gate's object, gains its own.
        const Scene& b = book.of("room_b.jpg");
        EXPECT_EQ(b.path, "room_b.jpg");
        EXPECT_EQ(b.backdrop, "hall");
        ASSERT_EQ(b.objects.size(), 2u);
        EXPECT_EQ(b.objects[0].drawing, "sign");
        EXPECT_EQ(b.objects[1].drawing, "ceiling-light");
        EXPECT_EQ(b.objects[1].x, 100);
    }
}

TEST(SceneBook, TheFingerprintFollowsWhatIsDrawn) {
    const SceneBook near = SceneBook::parse(good, "hall.scene", sizes, places(440));
    const SceneBook moved = SceneBook::parse(good, "hall.scene", sizes, places(700));
    EXPECT_NE(near.fingerprintText("room_a.jpg"), moved.fingerprintText("room_a.jpg"));
    EXPECT_EQ(near.fingerprintText("room_b.jpg"), moved.fingerprintText("room_b.jpg"));
}

struct BadLine {
    const char* name;
    std::string text;
    std::string message; // what the error says, after "bad.scene:LINE: "
};

class SceneBookErrors : public testing::TestWithParam<BadLine> {};

TEST_P(SceneBookErrors, NameTheFileAndLine) {
    try {
        SceneBook::parse(GetParam().text, "bad.scene", sizes, places(440));
        FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, GetParam().message.size()), GetParam().message);
    }
}

const std::string roomA = "picture room_a.jpg\ndraw elevator at elevator gate\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, SceneBookErrors,
    testing::Values(BadLine{"unknown_drawing", roomA + "draw spaceship at 10 10 20 20\n",
                            "bad.scene:3: unknown drawing \"spaceship\""},
                    BadLine{"rectangle_off_the_picture", roomA + "\ndraw sign at 1200 10 100 20\n",
                            "bad.scene:4: rectangle 1200 10 100 20 is off the 1280x915 picture"},
                    BadLine{"rectangle_above_the_picture", roomA + "draw sign at 10 -5 100 20\n",
                            "bad.scene:3: rectangle"},
                    BadLine{"place_the_game_does_not_report", roomA + "draw sign at ticket desk\n",
                            "bad.scene:3: the game reports no place \"ticket desk\" on room_a.jpg"},
                    BadLine{"picture_not_in_the_asset_list", "picture room_z.jpg\n",
                            "bad.scene:1: the asset list has no photograph room_z.jpg"},
                    BadLine{"picture_twice", roomA + "picture room_a.jpg\n",
                            "bad.scene:3: room_a.jpg is described twice"},
                    BadLine{"place_left_undrawn", "# no gate\npicture room_a.jpg\nfloor ground\n",
                            "bad.scene:2: the tap \"elevator gate\" of room_a.jpg has no drawing"},
                    BadLine{"variant_of_nothing", "picture room_b.jpg\nlike room_a.jpg\n",
                            "bad.scene:2: no earlier scene room_a.jpg"},
                    BadLine{"drop_of_nothing", roomA + "drop ticket desk\n",
                            "bad.scene:3: no object stands on \"ticket desk\""},
                    BadLine{"word_before_a_picture", "floor main\n",
                            "bad.scene:1: \"floor\" before the first picture line"},
                    BadLine{"unknown_word", roomA + "paint sign\n", "bad.scene:3: unknown word \"paint\""},
                    BadLine{"unknown_floor", roomA + "floor roof\n", "bad.scene:3: unknown floor roof"},
                    BadLine{"bearing_out_of_range", roomA + "facing 360\n",
                            "bad.scene:3: facing takes a bearing"},
                    BadLine{"draw_without_at", roomA + "draw sign 10 10 20 20\n",
                            "bad.scene:3: expected: draw DRAWING at"}),
    [](const testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

TEST(SceneBook, APhotographWithoutADescriptionStopsTheGenerator) {
    const auto folder = std::filesystem::temp_directory_path() / "halvard-scenebook-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "hall.scene") << roomA;
    try {
        SceneBook::load(folder, sizes, places(440));
        FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no scene describes room_b.jpg"), std::string::npos)
            << error.what();
    }
    std::filesystem::remove_all(folder);
}

TEST(PlaceTable, AMalformedLineNamesItsLine) {
    try {
        PlaceTable::parse("room_a.jpg\ttap\t1 2 3 4\tgate\nroom_a.jpg\tdoor\t1 2 3 4\tgate\n", "places.txt");
        FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, 13), "places.txt:2:");
    }
}

} // namespace
