// halvard_contact_sheets: lays the generated pictures onto a few sheets a person can look through in
// a minute: the rooms and the views as the game shows them (the photograph with the pictures the
// game lays over it at the places it reports), the items at bar and close-up size, the pictures
// lying in rooms, the story and everything else.
//
//   halvard_contact_sheets --manifest assets/manifest.txt --assets build/assets
//                          --places tools/scenes/places.txt --out build/contact-sheets
//
// With --update-thumbnails DIR or --check-thumbnails DIR instead of --out it writes or checks the
// thumbnails of the rooms, views and screens that the tree keeps (tests/pictures/thumbnails/);
// --screens DIR gives the screen shots (a folder of shots per script).

#include "Canvas.h"
#include "Manifest.h"
#include "Painter.h"
#include "PlaceTable.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string_view>

using namespace halvard::assets;

namespace {

// One sheet: which pictures it holds and how large each is shown.
struct SheetRule {
    const char* name;
    int cellWidth;
    std::function<bool(const ManifestEntry&)> holds;
};

bool isItem(const ManifestEntry& e, const char* look) {
    return e.kind == "item" && e.args[2] == look;
}

const std::vector<SheetRule>& sheetRules() {
    static const std::vector<SheetRule> rules = {
        {"rooms", 320, [](const ManifestEntry& e) { return e.kind == "photo"; }},
        {"views", 180, [](const ManifestEntry& e) { return e.kind == "view"; }},
        {"items-bar", 110, [](const ManifestEntry& e) { return isItem(e, "bar"); }},
        {"items-closeup", 220, [](const ManifestEntry& e) { return isItem(e, "closeup"); }},
        {"items-lying", 130, [](const ManifestEntry& e) { return isItem(e, "lying"); }},
        {"story", 180, [](const ManifestEntry& e) { return e.path.starts_with("GameStory/"); }},
        {"other", 160, [](const ManifestEntry&) { return true; }},
    };
    return rules;
}

SDL_Surface* loadPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

// Paints a straight-alpha ARGB surface scaled into the rectangle.
void paintScaled(Painter& painter, SDL_Surface* picture, double x, double y, double w, double h) {
    Canvas copy(picture->w, picture->h);
    SDL_BlitSurface(picture, nullptr, copy.surface(), nullptr);
    copy.premultiply();
    cairo_surface_t* source = cairo_image_surface_create_for_data(copy.pixels(), CAIRO_FORMAT_ARGB32,
                                                                  picture->w, picture->h, copy.pitch());
    cairo_t* cr = painter.cairo();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / picture->w, h / picture->h);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(source);
}

// The picture as the game shows it: a photograph with the pictures the game lays over it, where it
// lays them (the places it reports), scaled by scale with its corner at (x, y).
void paintAsShown(Painter& painter, SDL_Surface* picture, const ManifestEntry& e,
                  const std::filesystem::path& assets, const PlaceTable& places, double x, double y,
                  double scale) {
    paintScaled(painter, picture, x, y, picture->w * scale, picture->h * scale);
    for (const Place& place : places.of(e.path)) {
        if (place.kind != "object" || !place.key.ends_with(".png")) continue;
        if (SDL_Surface* over = loadPicture(assets / place.key)) {
            paintScaled(painter, over, x + place.x * scale, y + place.y * scale, place.w * scale,
                        place.h * scale);
            SDL_FreeSurface(over);
        }
    }
}

// A thumbnail of every room and view as the game shows it, 64 pixels wide, by its picture's path
// ("/" turned into "."), and of every screen shot, for the regression check that keeps them in the
// tree.
constexpr int thumbnailWidth = 64;

std::filesystem::path thumbnailName(const ManifestEntry& e) {
    std::string name = e.path;
    std::replace(name.begin(), name.end(), '/', '.');
    return std::filesystem::path(name).replace_extension(".png");
}

// The mean difference of each channel (red, green, blue, alpha) of two pictures of one size, 0 to 1.
std::array<double, 4> channelDifference(SDL_Surface* a, SDL_Surface* b) {
    std::array<double, 4> sums{};
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; ++x) sums[x % 4] += std::abs(ra[x] - rb[x]);
    }
    for (double& sum : sums) sum /= 255.0 * a->w * a->h;
    return sums;
}

// Writes the thumbnails into folder (update), or compares them with the ones there (check): a
// thumbnail missing, left over, of another size or differing by more than 3 % in a channel (the
// pictures differ by up to 2.6 % between processors) fails. Returns the number of failures.
int thumbnails(const Manifest& manifest, const std::filesystem::path& assets, const PlaceTable& places,
               const std::filesystem::path& screens, const std::filesystem::path& folder, bool update) {
    int failures = 0;
    std::set<std::filesystem::path> expected;
    if (update) std::filesystem::create_directories(folder);
    // What to thumbnail: every room and view as the game shows it, and every screen shot a script took
    // (screens/SCRIPT/NAME.png, named screen.SCRIPT.NAME.png).
    struct Source {
        std::filesystem::path file;
        const ManifestEntry* entry; // a room or view, else a screen shot
        std::filesystem::path name;
    };
    std::vector<Source> sources;
    for (const auto& e : manifest.entries())
        if (e.kind == "photo" || e.kind == "view") sources.push_back({assets / e.path, &e, thumbnailName(e)});
    if (!screens.empty() && std::filesystem::is_directory(screens)) {
        std::vector<std::filesystem::path> shots;
        for (const auto& file : std::filesystem::recursive_directory_iterator(screens))
            if (file.path().extension() == ".png") shots.push_back(file.path());
        std::sort(shots.begin(), shots.end());
        for (const auto& shot : shots)
            sources.push_back(
                {shot, nullptr,
                 "screen." + shot.parent_path().filename().string() + "." + shot.filename().string()});
    }
    for (const Source& source : sources) {
        SDL_Surface* picture = loadPicture(source.file);
        if (!picture) {
            std::cerr << source.file.string() << ": cannot be read\n";
            ++failures;
            continue;
        }
        const double scale = double(thumbnailWidth) / picture->w;
        Canvas thumbnail(thumbnailWidth, std::max(1, int(std::lround(picture->h * scale))));
        {
            Painter painter(thumbnail);
            if (source.entry)
                paintAsShown(painter, picture, *source.entry, assets, places, 0, 0, scale);
            else
                paintScaled(painter, picture, 0, 0, picture->w * scale, picture->h * scale);
        }
        SDL_FreeSurface(picture);
        const auto file = folder / source.name;
        expected.insert(file.filename());
        if (update) {
            thumbnail.save(file);
            continue;
        }
        SDL_Surface* kept = loadPicture(file);
        SDL_Surface* made = SDL_ConvertSurfaceFormat(thumbnail.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
        if (!kept || kept->w != made->w || kept->h != made->h) {
            std::cerr << file.string() << ": " << (kept ? "another size" : "missing") << '\n';
            ++failures;
        } else {
            const auto difference = channelDifference(kept, made);
            if (*std::max_element(difference.begin(), difference.end()) > 0.03) {
                std::cerr << file.string() << ": differs by " << std::lround(100 * difference[2])
                          << " % red, " << std::lround(100 * difference[1]) << " % green, "
                          << std::lround(100 * difference[0]) << " % blue, "
                          << std::lround(100 * difference[3]) << " % alpha\n";
                ++failures;
            }
        }
        if (kept) SDL_FreeSurface(kept);
        SDL_FreeSurface(made);
    }
    if (!update && std::filesystem::is_directory(folder))
        for (const auto& file : std::filesystem::directory_iterator(folder))
            if (!expected.count(file.path().filename())) {
                std::cerr << file.path().string() << ": no room, view or screen has it\n";
                ++failures;
            }
    return failures;
}

void makeSheet(const SheetRule& rule, const std::vector<const ManifestEntry*>& entries,
               const std::filesystem::path& assets, const PlaceTable& places,
               const std::filesystem::path& out) {
    const int columns = std::max(1, 2400 / (rule.cellWidth + 12));
    int cellHeight = 0;
    for (const ManifestEntry* e : entries) {
        const auto [w, h] = e->size();
        cellHeight = std::max(cellHeight, w ? rule.cellWidth * h / w : 0);
    }
    cellHeight = std::min(cellHeight, rule.cellWidth * 2) + 22;
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    Canvas sheet(columns * (rule.cellWidth + 12) + 12, rows * (cellHeight + 12) + 12);
    {
        Painter painter(sheet);
        painter.rect(0, 0, painter.width(), painter.height(), {48, 48, 56, 255});
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ManifestEntry& e = *entries[i];
            const double x = 12 + static_cast<int>(i) % columns * (rule.cellWidth + 12);
            const double y = 12 + static_cast<int>(i) / columns * (cellHeight + 12);
            SDL_Surface* picture = loadPicture(assets / e.path);
            if (!picture) continue;
            const double scale =
                std::min(double(rule.cellWidth) / picture->w, double(cellHeight - 22) / picture->h);
            const double w = picture->w * scale;
            const double h = picture->h * scale;
            // A checked ground shows what is transparent.
            for (int cy = 0; cy < h; cy += 8)
                for (int cx = 0; cx < w; cx += 8)
                    painter.rect(x + cx, y + cy, std::min(8.0, w - cx), std::min(8.0, h - cy),
                                 (cx / 8 + cy / 8) % 2 ? Colour{90, 90, 100, 255}
                                                       : Colour{120, 120, 130, 255});
            paintAsShown(painter, picture, e, assets, places, x, y, scale);
            SDL_FreeSurface(picture);
            const auto name = std::filesystem::path(e.path).filename().string();
            painter.text(name, x + rule.cellWidth / 2.0, y + cellHeight - 11, 13, rule.cellWidth,
                         {230, 230, 230, 255}, false, false);
        }
    }
    sheet.save(out / (std::string(rule.name) + ".png"));
    std::cout << (out / (std::string(rule.name) + ".png")).string() << ": " << entries.size()
              << " pictures\n";
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::filesystem::path> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    const bool thumbnailsOnly = options.count("--update-thumbnails") || options.count("--check-thumbnails");
    for (const char* flag : {"--manifest", "--assets", "--places"}) {
        if (!options.count(flag) || (!thumbnailsOnly && !options.count("--out"))) {
            std::cerr << "usage: halvard_contact_sheets --manifest FILE --assets DIR --places FILE "
                         "(--out DIR | (--update-thumbnails | --check-thumbnails) DIR [--screens DIR])\n";
            return 2;
        }
    }
    if (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) == 0) return 1;
    int result = 0;
    try {
        const Manifest manifest = Manifest::load(options["--manifest"]);
        const PlaceTable places = PlaceTable::load(options["--places"]);
        if (thumbnailsOnly) {
            const bool update = options.count("--update-thumbnails") != 0;
            const int failures =
                thumbnails(manifest, options["--assets"], places, options["--screens"],
                           options[update ? "--update-thumbnails" : "--check-thumbnails"], update);
            if (failures)
                std::cerr << failures
                          << " thumbnails differ; if the pictures changed on purpose, write them again "
                             "with scripts/update_thumbnails.sh\n";
            result = failures ? 1 : 0;
        } else {
            std::filesystem::create_directories(options["--out"]);
            std::vector<std::vector<const ManifestEntry*>> sheets(sheetRules().size());
            for (const auto& entry : manifest.entries()) {
                if (!entry.isPicture() || entry.kind == "sheet") continue;
                for (std::size_t r = 0; r < sheetRules().size(); ++r) {
                    if (!sheetRules()[r].holds(entry)) continue;
                    sheets[r].push_back(&entry);
                    break;
                }
            }
            for (std::size_t r = 0; r < sheetRules().size(); ++r)
                makeSheet(sheetRules()[r], sheets[r], options["--assets"], places, options["--out"]);
        }
    } catch (const std::exception& error) {
        std::cerr << "halvard_contact_sheets: " << error.what() << '\n';
        result = 1;
    }
    IMG_Quit();
    return result;
}
