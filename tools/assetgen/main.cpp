// halvard_assetgen: writes every placeholder picture, sprite sheet, sound, video and font that the
// manifest lists into the built asset tree.
//
//   halvard_assetgen --manifest assets/manifest.txt --out build/assets --work build/tools/assetgen
//                    --font /path/to/ipag.ttf --icons tools/node_modules/@iconify-json/NAME
//
// The work directory keeps what the asset tree must not hold: the per-file fingerprints, the
// caption files of the videos, the list of placed labels (labels.txt), the texts written on every
// picture (written.txt) and the bare scenes of the photographs (bare/).

#include "BuildCache.h"
#include "IconSet.h"
#include "MediaMaker.h"
#include "PictureMaker.h"
#include "PlaceTable.h"
#include "SceneBook.h"
#include "WrittenTexts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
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
    std::string generatorStamp; // changes whenever the generator is rebuilt, so its files are made again
    std::filesystem::path manifest;
    std::filesystem::path out;
    std::filesystem::path work;
    std::filesystem::path font;
    std::filesystem::path icons;  // the icon set's package folder (icons.json, info.json)
    std::filesystem::path scenes; // the scene descriptions and the game's places (places.txt)
};

// The generator's own build time: a rebuilt generator may draw differently, so it remakes everything.
std::string generatorStamp(const char* argv0) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = argv0;
    const auto time = std::filesystem::last_write_time(self, error);
    return error ? std::string() : std::to_string(time.time_since_epoch().count());
}

bool parseOptions(int argc, char** argv, Options& options) {
    options.generatorStamp = generatorStamp(argv[0]);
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
        else
            return false;
    }
    return !options.manifest.empty() && !options.out.empty() && !options.work.empty() &&
           !options.font.empty() && !options.icons.empty() && !options.scenes.empty();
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

int generate(const Options& options) {
    const auto manifest = Manifest::load(options.manifest);
    const auto colours = folderColours(manifest);
    const IconSet icons = IconSet::load(options.icons / "icons.json");
    // The set's own package description names its version: another version redraws everything.
    const std::string iconsVersion = readText(options.icons / "package.json");
    const PlaceTable places = PlaceTable::load(options.scenes / "places.txt");
    SceneBook::Sizes photographs;
    for (const auto& entry : manifest.entries())
        if (entry.kind == "photo" || entry.kind == "view") photographs[entry.path] = entry.size();
    const SceneBook scenes = SceneBook::load(options.scenes, photographs, places);
    BuildCache cache(options.work / "fingerprints.txt");
    WrittenTexts written(options.work / "written.txt");
    FontCache fonts(options.font);
    PictureMaker pictures(fonts, icons, scenes);
    MediaMaker media(options.out, options.work, options.font);
    std::vector<std::pair<std::string, std::vector<std::string>>> jobs;
    std::vector<std::pair<std::string, std::uint64_t>> pendingMedia;
    int made = 0;
    for (const auto& entry : manifest.entries()) {
        const auto folder = std::filesystem::path(entry.path).parent_path().generic_string();
        const Colour colour = colours.at(folder);
        const bool scene = photographs.count(entry.path) != 0;
        const auto fingerprint = BuildCache::fingerprint(
            options.generatorStamp + '\n' + entry.source + '\n' + options.font.string() + '\n' +
            iconsVersion + '\n' + std::to_string(colour.r) + ',' + std::to_string(colour.g) + ',' +
            std::to_string(colour.b) + '\n' + (scene ? scenes.fingerprintText(entry.path) : std::string()));
        if (cache.isCurrent(options.out, entry.path, fingerprint)) continue;
        ++made;
        if (entry.isPicture()) {
            written.set(entry.path, pictures.make(entry, colour, options.out));
            if (scene) pictures.makeBare(entry, options.work / "bare");
            cache.record(entry.path, fingerprint);
        } else if (entry.kind == "licence") {
            const auto target = options.out / entry.path;
            std::filesystem::create_directories(target.parent_path());
            std::ofstream(target, std::ios::binary) << iconLicence(options.icons);
            cache.record(entry.path, fingerprint);
        } else if (entry.kind == "font") {
            const auto target = options.out / entry.path;
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(options.font, target,
                                       std::filesystem::copy_options::overwrite_existing);
            cache.record(entry.path, fingerprint);
        } else {
            jobs.emplace_back(entry.path, media.command(entry));
            pendingMedia.emplace_back(entry.path, fingerprint);
        }
    }
    writeLabels(manifest, pictures, options.work / "labels.txt");
    const auto succeeded = runAll(jobs);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (succeeded[i]) cache.record(pendingMedia[i].first, pendingMedia[i].second);
    }
    const bool ok = std::all_of(succeeded.begin(), succeeded.end(), [](char s) { return s != 0; });
    cache.save();
    written.save();
    std::cout << "halvard_assetgen: " << made << " of " << manifest.entries().size() << " files made\n";
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: halvard_assetgen --manifest FILE --out DIR --work DIR --font FONT --icons DIR "
                     "--scenes DIR\n";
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
