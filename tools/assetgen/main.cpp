// halvard_assetgen: writes every picture, sprite sheet, sound, video and font that the manifest lists
// into the built asset tree, and prints how long it took.
//
//   halvard_assetgen --manifest assets/manifest.txt --out build/assets --work build/tools/assetgen
//                    --font /path/to/ipag.ttf --icons tools/node_modules/@iconify-json/NAME
//                    --scenes tools/scenes --sources tools/assetgen [--cache build-asset-cache]
//
// The work directory keeps what the asset tree must not hold: the per-file fingerprints, the
// caption files of the videos, the list of placed labels (labels.txt), the texts written on every
// picture (written/PATH.txt) and the bare scenes of the photographs (bare/PATH.png). --cache names the
// folder the build trees share (see SharedCache).

#include "BuildCache.h"
#include "IconSet.h"
#include "ItemDrawings.h"
#include "MediaMaker.h"
#include "PictureMaker.h"
#include "PlaceTable.h"
#include "SceneBook.h"
#include "SharedCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string_view>
#include <system_error>
#include <thread>

using namespace halvard::assets;

namespace {

struct Options {
    std::filesystem::path sources; // the generator's own sources: a change to them makes everything again
    std::filesystem::path manifest;
    std::filesystem::path out;
    std::filesystem::path work;
    std::filesystem::path font;
    std::filesystem::path icons;  // the icon set's package folder (icons.json, info.json)
    std::filesystem::path scenes; // the scene descriptions and the game's places (places.txt)
    std::filesystem::path cache;  // the cache shared by the build trees (none when empty)
};

// The generator's sources, read whole: whatever draws differently remakes everything, and two build
// trees of the same sources (whatever their compiler) share what they make.
std::string sourceStamp(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string stamp;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        stamp += file.filename().string() + '\n' + std::to_string(BuildCache::fingerprint(text.str())) + '\n';
    }
    return stamp;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--manifest")
            options.manifest = argv[i + 1];
        else if (flag == "--out")
            options.out = argv[i + 1];
        else if (flag == "--work")
            options.work = argv[i + 1];
        else if (flag == "--font")
            options.font = argv[i + 1];
        else if (flag == "--icons")
            options.icons = argv[i + 1];
        else if (flag == "--scenes")
            options.scenes = argv[i + 1];
        else if (flag == "--sources")
            options.sources = argv[i + 1];
        else if (flag == "--cache")
            options.cache = argv[i + 1];
        else
            return false;
    }
    return !options.manifest.empty() && !options.out.empty() && !options.work.empty() &&
           !options.font.empty() && !options.icons.empty() && !options.scenes.empty() &&
           !options.sources.empty();
}

// One flat colour per folder, spread around the colour wheel in the order folders first appear.
std::map<std::string, Colour> folderColours(const Manifest& manifest) {
    std::map<std::string, Colour> colours;
    for (const auto& entry : manifest.entries()) {
        const auto folder = std::filesystem::path(entry.path).parent_path().generic_string();
        if (colours.count(folder)) continue;
        const double hue = static_cast<double>(colours.size()) * 0.618033988749895;
        colours.emplace(folder, Colour::fromHue(hue, 0.45, 0.82));
    }
    return colours;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the media commands on a few threads, each a separate ffmpeg process; returns which succeeded.
std::vector<char> runAll(const std::vector<std::pair<std::string, std::vector<std::string>>>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::vector<char> succeeded(jobs.size(), 0);
    std::mutex report;
    const auto worker = [&] {
        for (std::size_t i; (i = next++) < jobs.size();) {
            succeeded[i] = runProgram(jobs[i].second);
            if (succeeded[i]) continue;
            const std::lock_guard lock(report);
            std::cerr << "halvard_assetgen: failed to make " << jobs[i].first << '\n';
        }
    };
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i) threads.emplace_back(worker);
    for (auto& thread : threads) thread.join();
    return succeeded;
}

// Every text placed on a picture with its box, for the content check that compares what a
// photograph draws with where it can be tapped: "path<TAB>x y w h<TAB>text" per line, pixels, y down.
void writeLabels(const Manifest& manifest, PictureMaker& pictures, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (const auto& entry : manifest.entries()) {
        for (const auto& label : pictures.placedLabels(entry)) {
            out << entry.path << '\t' << label.box.x << ' ' << label.box.y << ' ' << label.box.w << ' '
                << label.box.h << '\t' << label.text << '\n';
        }
    }
}

// The files an entry makes besides its own: a sheet's property list, a photograph's bare scene and the
// texts a picture writes (one a line), all shared through the cache with the entry.
std::vector<SharedCache::File> filesOf(const ManifestEntry& entry, const Options& options, bool bare) {
    std::vector<SharedCache::File> files{{"file", options.out / entry.path}};
    if (entry.kind == "sheet") files.push_back({"plist", options.out / sheetPlistPath(entry)});
    if (bare) files.push_back({"bare", (options.work / "bare" / entry.path).replace_extension(".png")});
    if (entry.isPicture()) files.push_back({"written", options.work / "written" / (entry.path + ".txt")});
    return files;
}

void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
}

int generate(const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    const auto manifest = Manifest::load(options.manifest);
    const auto colours = folderColours(manifest);
    const IconSet icons = IconSet::load(options.icons / "icons.json");
    // The set's own package description names its version: another version redraws everything.
    const std::string iconsVersion = readText(options.icons / "package.json");
    const std::string generatorStamp = sourceStamp(options.sources);
    const PlaceTable places = PlaceTable::load(options.scenes / "places.txt");
    // Every picture drawn from a scene, a video's still at the still's size (an English twin is drawn
    // from its picture's scene).
    SceneBook::Sizes photographs;
    for (const auto& entry : manifest.entries()) {
        if (isEnglishTwin(entry.path)) continue;
        if (entry.kind == "photo" || entry.kind == "view" || entry.kind == "story")
            photographs[entry.path] = entry.size();
        if (entry.kind == "video")
            photographs[entry.path] = {PictureMaker::stillWidth, PictureMaker::stillHeight};
    }
    const SceneBook scenes = SceneBook::load(options.scenes, photographs, places);
    BuildCache cache(options.work / "fingerprints.txt");
    const SharedCache shared(options.cache);
    FontCache fonts(options.font);
    PictureMaker pictures(fonts, icons, scenes);
    MediaMaker media(options.out, options.work, options.font);
    std::vector<std::pair<std::string, std::vector<std::string>>> jobs;
    struct Pending {
        const ManifestEntry* entry;
        std::uint64_t fingerprint;
    };
    std::vector<Pending> pendingMedia;
    int made = 0;
    int copied = 0;
    for (const auto& entry : manifest.entries()) {
        const auto folder = std::filesystem::path(entry.path).parent_path().generic_string();
        const Colour colour = colours.at(folder);
        const bool scene = photographs.count(entry.path) != 0;
        // The font by its contents' size and name, not its place: trees on one machine find the same.
        const auto fingerprint = BuildCache::fingerprint(
            generatorStamp + '\n' + entry.source + '\n' + options.font.filename().string() + ' ' +
            std::to_string(std::filesystem::file_size(options.font)) + '\n' + iconsVersion + '\n' +
            std::to_string(colour.r) + ',' + std::to_string(colour.g) + ',' + std::to_string(colour.b) +
            '\n' + (scene ? scenes.fingerprintText(entry.path) : std::string()));
        if (cache.isCurrent(options.out, entry.path, fingerprint)) continue;
        // An English twin's bare scene is its picture's.
        const bool bare = (entry.kind == "photo" || entry.kind == "view") && !isEnglishTwin(entry.path);
        const auto files = filesOf(entry, options, bare);
        if (shared.fetch(fingerprint, files)) {
            ++copied;
            cache.record(entry.path, fingerprint);
            continue;
        }
        ++made;
        if (entry.isPicture()) {
            writeLines(options.work / "written" / (entry.path + ".txt"),
                       pictures.make(entry, colour, options.out));
            if (bare) pictures.makeBare(entry, options.work / "bare");
        } else if (entry.kind == "licence") {
            const auto target = options.out / entry.path;
            std::filesystem::create_directories(target.parent_path());
            std::ofstream(target, std::ios::binary) << iconLicence(options.icons);
        } else if (entry.kind == "font") {
            const auto target = options.out / entry.path;
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(options.font, target,
                                       std::filesystem::copy_options::overwrite_existing);
        } else {
            std::filesystem::path still;
            if (entry.kind == "video") {
                still =
                    options.work / "stills" / (std::filesystem::path(entry.path).stem().string() + ".png");
                pictures.makeStill(entry, still);
            }
            jobs.emplace_back(entry.path, media.command(entry, still));
            pendingMedia.push_back({&entry, fingerprint});
            continue;
        }
        shared.store(fingerprint, files);
        cache.record(entry.path, fingerprint);
    }
    writeLabels(manifest, pictures, options.work / "labels.txt");
    const auto succeeded = runAll(jobs);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!succeeded[i]) continue;
        shared.store(pendingMedia[i].fingerprint, filesOf(*pendingMedia[i].entry, options, false));
        cache.record(pendingMedia[i].entry->path, pendingMedia[i].fingerprint);
    }
    const bool ok = std::all_of(succeeded.begin(), succeeded.end(), [](char s) { return s != 0; });
    cache.save();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("halvard_assetgen: %d of %zu files made, %d copied from the shared cache, in %.1f s\n", made,
                manifest.entries().size(), copied, seconds);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: halvard_assetgen --manifest FILE --out DIR --work DIR --font FONT --icons DIR "
                     "--scenes DIR --sources DIR [--cache DIR]\n";
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) == 0) {
        std::cerr << "halvard_assetgen: cannot start SDL: " << SDL_GetError() << '\n';
        return 1;
    }
    int result = 1;
    try {
        result = generate(options);
    } catch (const std::exception& error) {
        std::cerr << "halvard_assetgen: " << error.what() << '\n';
    }
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return result;
}
