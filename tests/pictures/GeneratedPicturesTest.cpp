// The generated pictures as a player sees them: every place of a photograph that can be tapped shows
// something against the bare scene, the item pictures of one size are told apart, no picture
// writes a file or folder name, and every picture with Japanese words has an English twin.

#include "Manifest.h"
#include "PlaceTable.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

using namespace halvard::assets;

namespace {

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Picture load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return {nullptr, SDL_FreeSurface};
    Picture picture(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    return picture;
}

const std::uint8_t* pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

const Manifest& manifest() {
    static const Manifest m = Manifest::load(HALVARD_ASSET_SOURCE_DIR "/manifest.txt");
    return m;
}

// The 64-bit difference hash: the picture in grey, averaged down to 9 x 8, one bit per pair of
// neighbours in a row (is the left one darker). Transparent pixels count as the bar's black.
std::uint64_t differenceHash(const SDL_Surface* s) {
    double cells[8][9] = {};
    double counts[8][9] = {};
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const std::uint8_t* p = pixel(s, x, y);
            const double alpha = p[3] / 255.0;
            cells[y * 8 / s->h][x * 9 / s->w] += alpha * (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
            counts[y * 8 / s->h][x * 9 / s->w] += 1;
        }
    std::uint64_t hash = 0;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            hash = hash << 1 | (cells[row][column] / counts[row][column] <
                                cells[row][column + 1] / counts[row][column + 1]);
    return hash;
}

TEST(GeneratedPictures, EveryPlaceThatCanBeTappedShowsSomethingAgainstTheBareScene) {
    const PlaceTable places = PlaceTable::load(HALVARD_SCENES "/places.txt");
    int checked = 0;
    for (const ManifestEntry& entry : manifest().entries()) {
        if (entry.kind != "photo" && entry.kind != "view") continue;
        const Picture drawn = load(std::filesystem::path(HALVARD_ASSET_DIR) / entry.path);
        // An English twin is its picture's scene with other words: it shares
        // that picture's bare scene.
        std::filesystem::path scene = entry.path;
        const std::string stem = scene.stem().string();
        if (stem.size() > 3 && stem.compare(stem.size() - 3, 3, "_en") == 0)
            scene.replace_filename(stem.substr(0, stem.size() - 3) + scene.extension().string());
        const Picture bare =
            load((std::filesystem::path(HALVARD_WORK_DIR) / "bare" / scene).replace_extension(".png"));
        ASSERT_TRUE(drawn && bare) << entry.path;
        for (const Place& place : places.of(entry.path)) {
            if (place.kind == "object") continue; // a picture of its own, laid over the photograph
            const int x0 = std::max(0, place.x), y0 = std::max(0, place.y);
            const int x1 = std::min(drawn->w, place.x + place.w), y1 = std::min(drawn->h, place.y + place.h);
            // Points and slivers (a place of a pixel, a rectangle mostly off the picture) show nothing
            // by themselves; a place over most of the picture is the picture.
            if (x1 - x0 < 8 || y1 - y0 < 8 || 10 * (x1 - x0) * (y1 - y0) >= 6 * drawn->w * drawn->h) continue;
            int differing = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t* a = pixel(drawn.get(), x, y);
                    const std::uint8_t* b = pixel(bare.get(), x, y);
                    const int difference =
                        std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
                    differing += difference >= 3 * 24;
                }
            ++checked;
            EXPECT_GE(differing * 10, 3 * (x1 - x0) * (y1 - y0))
                << entry.path << ": the " << place.kind << " \"" << place.key << "\" at " << place.x << ","
                << place.y << " " << place.w << "x" << place.h << " looks like the bare scene ("
                << 100 * differing / ((x1 - x0) * (y1 - y0)) << " % differs)";
        }
    }
    EXPECT_GT(checked, 100);
}

TEST(GeneratedPictures, ItemPicturesOfOneSizeAndLanguageAreToldApart) {
    // Bar pictures among themselves, close-ups among themselves in each language.
    std::map<std::string, std::vector<std::pair<std::string, std::uint64_t>>> groups;
    for (const ManifestEntry& entry : manifest().entries()) {
        if (entry.kind != "item" || entry.args[2] == "lying") continue;
        const bool english = std::filesystem::path(entry.path).stem().string().ends_with("_en");
        const Picture picture = load(std::filesystem::path(HALVARD_ASSET_DIR) / entry.path);
        ASSERT_TRUE(picture) << entry.path;
        groups[entry.args[2] + (english ? " en" : "")].push_back({entry.path, differenceHash(picture.get())});
    }
    ASSERT_EQ(groups.size(), 3u);
    for (const auto& [group, hashes] : groups) {
        SCOPED_TRACE(group);
        EXPECT_GE(hashes.size(), 38u);
        for (std::size_t i = 0; i < hashes.size(); ++i)
            for (std::size_t j = i + 1; j < hashes.size(); ++j)
                EXPECT_GE(std::bitset<64>(hashes[i].second ^ hashes[j].second).count(), 10u)
                    << hashes[i].first << " and " << hashes[j].first;
    }
}

// Every file and folder name of the asset list: the whole name and its stem, each folder.
std::set<std::string> assetNames() {
    std::set<std::string> names;
    for (const ManifestEntry& entry : manifest().entries()) {
        const std::filesystem::path path(entry.path);
        names.insert(path.filename().string());
        names.insert(path.stem().string());
        for (const auto& part : path.parent_path()) names.insert(part.string());
    }
    return names;
}

// A text is a name when it is one of three letters or more (a key's picture named after its one
// letter shows that letter); a name stands out in a longer text when it is a made-up word (with "_",
// a dot or a digit) or long.
bool namesIn(const std::string& text, const std::string& name) {
    if (text == name) return name.size() >= 3;
    const bool madeUp = name.find_first_of("_.0123456789") != std::string::npos || name.size() >= 8;
    return madeUp && name.size() >= 4 && text.find(name) != std::string::npos;
}

TEST(GeneratedPictures, NoPictureWritesAFileOrFolderName) {
    const std::set<std::string> names = assetNames();
    std::vector<std::pair<std::string, std::string>> texts; // where, what
    // What the generator wrote on every picture ...
    const std::filesystem::path writtenRoot = std::string(HALVARD_WORK_DIR) + "/written";
    for (const auto& file : std::filesystem::recursive_directory_iterator(writtenRoot)) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);)
            texts.push_back({std::filesystem::relative(file.path(), writtenRoot).string(), line});
    }
    // ... and every text the scene descriptions give.
    for (const auto& file : std::filesystem::directory_iterator(HALVARD_SCENES)) {
        if (file.path().extension() != ".scene") continue;
        std::ifstream in(file.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const auto bar = line.find(" | ");
            if (bar != std::string::npos)
                texts.push_back(
                    {file.path().filename().string() + ":" + std::to_string(number), line.substr(bar + 3)});
        }
    }
    for (const auto& [where, text] : texts)
        for (const std::string& name : names)
            EXPECT_FALSE(namesIn(text, name)) << where << " writes \"" << text << "\"";
}

// Whether a text holds kana, kanji or full-width forms.
bool writesJapanese(const std::string& text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        // U+3000..U+9FFF and U+FF00..U+FFEF in UTF-8.
        if ((b0 >= 0xE3 && b0 <= 0xE9) || (b0 == 0xEF && b1 >= 0xBC && b1 <= 0xBF)) return true;
    }
    return false;
}

std::string writtenOn(const std::string& path) {
    std::ifstream in(std::string(HALVARD_WORK_DIR) + "/written/" + path + ".txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A picture that writes Japanese has its English twin (the same path with "_en" before the
// extension) in the asset list, and the twin writes no Japanese: the English game reads the twin.
TEST(GeneratedPictures, EveryPictureWithJapaneseWordsHasAnEnglishTwinWithout) {
    std::set<std::string> paths;
    for (const auto& entry : manifest().entries()) paths.insert(entry.path);
    for (const auto& entry : manifest().entries()) {
        if (!entry.isPicture() || entry.kind == "font") continue;
        const std::filesystem::path path(entry.path);
        const bool twin = path.stem().string().ends_with("_en");
        const std::string written = writtenOn(entry.path);
        if (twin) {
            EXPECT_FALSE(writesJapanese(written)) << entry.path << " writes \"" << written << "\"";
        } else if (writesJapanese(written)) {
            const std::string english =
                (path.parent_path() / (path.stem().string() + "_en" + path.extension().string()))
                    .generic_string();
            EXPECT_TRUE(paths.count(english)) << entry.path << " writes Japanese and has no twin " << english;
        }
    }
    EXPECT_TRUE(writesJapanese("ヒント"));
    EXPECT_TRUE(writesJapanese("３枚"));
    EXPECT_FALSE(writesJapanese("memo saved ¥10 ★ ×"));
}

TEST(GeneratedPictures, TheNameCheckFindsNamesInTexts) {
    EXPECT_TRUE(namesIn("room_011_0", "room_011_0"));
    EXPECT_TRUE(namesIn("see GameMainItem here", "GameMainItem"));
    EXPECT_TRUE(namesIn("main Item_Bg", "Item_Bg"));
    EXPECT_FALSE(namesIn("a note on the floor", "note"));
    EXPECT_TRUE(namesIn("note", "note"));
    EXPECT_FALSE(namesIn("W", "W"));
}

} // namespace
