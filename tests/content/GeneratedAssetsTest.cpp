// The built asset tree holds every file of the manifest as the generator promised: pictures at
// their listed sizes, sprite sheets with all their frames, sounds, videos and the font.

#include "ContentFiles.h"
#include "Manifest.h"
#include "engine/platform/ImageHeader.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

using namespace halvard::content;
using halvard::assets::Manifest;
using halvard::assets::ManifestEntry;

namespace {

// The tree the build wrote is checked against the source folder, which holds the manifest and the
// hand-written files.
const std::filesystem::path kBuilt = HALVARD_ASSET_DIR;
const std::filesystem::path kSource = HALVARD_ASSET_SOURCE_DIR;

// Loaded on first use rather than at program start, so an exception from loading fails a test
// instead of stopping the program before any test runs.
const Manifest& manifest() {
    static const Manifest loaded = Manifest::load(kSource / "manifest.txt");
    return loaded;
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Null when the file is missing or cannot be decoded; callers assert on it before using the
// surface.
Surface load(const ManifestEntry& entry) {
    return Surface(IMG_Load((kBuilt / entry.path).c_str()));
}

// Returns fewer bytes than asked for when the file is shorter, and none when it cannot be opened.
std::string head(const std::filesystem::path& file, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Accepts an ID3 tag or a bare frame header, which starts with eleven set bits: FF FB passes
// because FB & E0 is E0, FF 1B does not. The casts matter where char is signed, since 0xFF would
// otherwise compare as -1.
bool looksLikeMp3(const std::string& bytes) {
    if (bytes.rfind("ID3", 0) == 0) return true;
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0;
}

TEST(GeneratedAssetsTest, EveryManifestFileWasMade) {
    for (const auto& entry : manifest().entries()) {
        const auto file = kBuilt / entry.path;
        // An empty file counts as not made. The file test has to come first, because file_size
        // throws for a missing file.
        EXPECT_TRUE(std::filesystem::is_regular_file(file) && std::filesystem::file_size(file) > 0)
            << "manifest line " << entry.line << ": " << entry.path << " was not generated";
    }
}

TEST(GeneratedAssetsTest, PicturesHaveTheirListedSize) {
    for (const auto& entry : manifest().entries()) {
        if (!entry.isPicture()) continue;
        const auto surface = load(entry);
        // Must stop the test here, since the surface is dereferenced below.
        ASSERT_TRUE(surface) << entry.path << ": " << IMG_GetError();
        const auto [w, h] = entry.size();
        EXPECT_EQ(std::make_pair(surface->w, surface->h), std::make_pair(w, h)) << entry.path;
        // The game sizes its pictures from the file's header and decodes
        // them only when drawn: both must give the same size.
        int headerW = 0, headerH = 0;
        EXPECT_TRUE(engine::readImageSize((kBuilt / entry.path).string(), headerW, headerH)) << entry.path;
        EXPECT_EQ(std::make_pair(headerW, headerH), std::make_pair(w, h)) << entry.path << " (header)";
    }
}

TEST(GeneratedAssetsTest, SpriteSheetsListEveryFrame) {
    for (const auto& entry : manifest().entries()) {
        if (entry.kind != "sheet") continue;
        auto frames = readSheetFrames(kBuilt / halvard::assets::sheetPlistPath(entry));
        auto expected = halvard::assets::sheetFrameNames(entry);
        // The order of frames in the sheet does not matter, but a missing, extra or repeated name
        // still makes the lists differ.
        std::sort(frames.begin(), frames.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(frames, expected) << entry.path;
    }
}

TEST(GeneratedAssetsTest, SoundsVideosAndFontAreReadable) {
    for (const auto& entry : manifest().entries()) {
        const auto file = kBuilt / entry.path;
        if (entry.isSound()) {
            EXPECT_TRUE(looksLikeMp3(head(file, 4))) << entry.path << " is not an MP3 file";
        }
        if (entry.kind == "video") {
            // An MP4 file starts with a four-byte box size followed by the box type "ftyp", so the
            // first four bytes are skipped.
            EXPECT_EQ(head(file, 8).substr(4), "ftyp") << entry.path << " is not an MP4 file";
        }
        if (entry.kind == "font") {
            // The font library has to be running before a font is opened; it is started once, and
            // only if nothing else has done so.
            ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
            TTF_Font* font = TTF_OpenFont(file.c_str(), 20);
            EXPECT_NE(font, nullptr) << entry.path;
            if (font) TTF_CloseFont(font);
        }
    }
}

TEST(GeneratedAssetsTest, EveryAssetTheCodeNamesExists) {
    const auto names = readAssetNames(listOfFiles(HALVARD_ASSET_NAME_FILES));
    if (names.paths.empty() && names.frames.empty()) GTEST_SKIP() << "no list of asset names given";
    // What the build puts into the asset tree: the generator's files and the hand-written ones.
    std::set<std::string> made;
    // Frames of all sheets go into one set, as a listed frame does not say which sheet holds it.
    std::set<std::string> frames;
    for (const auto& entry : manifest().entries()) {
        made.insert(entry.path);
        if (entry.kind != "sheet") continue;
        made.insert(halvard::assets::sheetPlistPath(entry));
        for (const auto& frame : readSheetFrames(kBuilt / halvard::assets::sheetPlistPath(entry)))
            frames.insert(frame);
    }
    // Looks only at the top level of the source folder, so these files are known by bare name.
    // Other files there, such as manifest.txt, do not count as assets.
    for (const auto& file : std::filesystem::directory_iterator(kSource))
        if (file.path().extension() == ".plist" || file.path().extension() == ".script")
            made.insert(file.path().filename().string());
    // Both halves are needed: a file left from an earlier build is on disk but not in made, and a
    // listed file may have failed to build.
    for (const auto& [path, where] : names.paths)
        EXPECT_TRUE(made.count(path) && std::filesystem::is_regular_file(kBuilt / path))
            << path << " is named by " << (where.empty() ? "the code" : where)
            << " but the build does not make it";
    for (const auto& [frame, where] : names.frames)
        EXPECT_TRUE(frames.count(frame)) << "no sprite sheet holds frame " << frame << ", named by "
                                         << (where.empty() ? "the code" : where);
}

// The layouts assume these sizes; each rule must match at least one manifest entry.
struct FixedSize {
    // A regular expression for the whole path below the asset root, not just a part of it.
    const char* pattern;
    int w;
    int h;
};

// For example, GameMain/GameMainFloorOne/room_111_0.jpg falls under the first rule and must be
// 1280x915.
const FixedSize kFixedSizes[] = {
    {R"(GameMain/GameMainFloor(Zero|One|Two)/room_\d{3}_\d\.jpg)", 1280, 915},
    {R"(GameMain/GameViewPoint/point_view_\d+_\d\.jpg)", 640, 915},
    {R"(GameMain/whitePoint\.png)", 1, 1},
    {R"(GameMain/yellowPoint\.png)", 1, 1},
    {R"(GameMain/GameMainClick/serifTapMenu\.png)", 100, 125},
    {R"(GameMain/GameMainItem/main_Item_BlackBg\.png)", 640, 113},
    {R"(GameMain/GameMainItem/main_Item_Bg\.png)", 113, 113},
    {R"(GameHome/adv_bg\.png)", 640, 100},
    {R"(GameStory/[^/]+\.jpg)", 640, 1136},
    {R"(GameMini/tower/Halvard[1-5]_default\.png)", 480, 480},
};

TEST(GeneratedAssetsTest, LayoutSizesAreKept) {
    for (const auto& rule : kFixedSizes) {
        const std::regex pattern(rule.pattern);
        // Counts the matches so that a renamed folder or file cannot leave a rule passing with
        // nothing to compare.
        int matched = 0;
        for (const auto& entry : manifest().entries()) {
            if (!std::regex_match(entry.path, pattern)) continue;
            ++matched;
            EXPECT_EQ(entry.size(), std::make_pair(rule.w, rule.h))
                << entry.path << " must be " << rule.w << "x" << rule.h;
        }
        EXPECT_GT(matched, 0) << "no manifest entry matches " << rule.pattern;
    }
}

// Four rooms are named by hand and 48 are numbered floor, area, room: floor 2, area 3, room 1
// gives GameMainFloorTwo/room_231. Only the "_0" picture is required, and only in the manifest;
// whether it was built is checked by EveryManifestFileWasMade.
TEST(GeneratedAssetsTest, EveryRoomHasItsPhotograph) {
    std::set<std::string> paths;
    for (const auto& entry : manifest().entries()) paths.insert(entry.path);
    std::vector<std::string> rooms = {"GameMainFloorZero/room_011", "GameMainFloorZero/room_012",
                                      "GameMainFloorZero/room_013", "GameMainFloorZero/room_022"};
    for (int floor = 1; floor <= 2; ++floor)
        for (int area = 1; area <= 8; ++area)
            for (int room = 1; room <= 3; ++room)
                rooms.push_back(std::string(floor == 1 ? "GameMainFloorOne" : "GameMainFloorTwo") + "/room_" +
                                std::to_string(floor * 100 + area * 10 + room));
    for (const auto& room : rooms)
        EXPECT_TRUE(paths.count("GameMain/" + room + "_0.jpg")) << room << "_0.jpg missing";
}

TEST(GeneratedAssetsTest, HotspotPicturesAreInvisibleOrFaint) {
    for (const auto& entry : manifest().entries()) {
        if (entry.path != "GameMain/GameMainClick/serifTapMenu.png" &&
            entry.path != "GameMain/yellowPoint.png")
            continue;
        const auto surface = load(entry);
        ASSERT_TRUE(surface) << entry.path;
        // RGBA32 puts the bytes in the order red, green, blue, alpha on every machine, so offset 3
        // below is alpha. A picture without an alpha channel becomes fully opaque and fails.
        const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
        Uint8 highest = 0;
        // Rows are found by pitch, since a row may take more than w * 4 bytes. With a pitch of
        // 400, the alpha of x = 2, y = 1 is at 400 + 8 + 3 = 411.
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                highest = std::max(highest, pixels[y * rgba->pitch + x * 4 + 3]);
        // The limit applies to the most opaque pixel, not to the average, so a single pixel with
        // alpha 128 fails the picture.
        EXPECT_LT(highest, 128) << entry.path << " must be transparent or nearly so";
    }
}

} // namespace
