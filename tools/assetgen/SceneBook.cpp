#include "SceneBook.h"

#include "Drawings.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace halvard::assets {
namespace {

[[noreturn]] void fail(const SourceLine& at, const std::string& what) {
    throw std::runtime_error(at.where() + ": " + what);
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

int overlap(const SceneObject& o, const Place& p) {
    const int w = std::min(o.x + o.w, p.x + p.w) - std::max(o.x, p.x);
    const int h = std::min(o.y + o.h, p.y + p.h) - std::max(o.y, p.y);
    return w > 0 && h > 0 ? w * h : 0;
}

} // namespace

SceneBook SceneBook::load(const std::filesystem::path& folder, const Sizes& sizes, const PlaceTable& places) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".scene") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    SceneBook book;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        book = parse(text.str(), file.string(), sizes, places, std::move(book));
    }
    // Every photograph of the asset list is described.
    for (const auto& [path, size] : sizes)
        if (!book.has(path)) throw std::runtime_error(folder.string() + ": no scene describes " + path);
    return book;
}

SceneBook SceneBook::parse(const std::string& text, const std::string& fileName, const Sizes& sizes,
                           const PlaceTable& places, SceneBook book) {
    std::istringstream in(text);
    Scene* scene = nullptr;
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        const SourceLine at{fileName, number};
        const std::string line = trimmed(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        // The words written on an object follow a "|" and keep their spaces (and may hold a "#").
        const auto bar = raw.find(" | ");
        const std::string words = trimmed(bar == std::string::npos ? line : raw.substr(0, bar));
        const std::string written = bar == std::string::npos ? std::string() : trimmed(raw.substr(bar + 3));
        std::istringstream fields(words);
        std::string verb;
        fields >> verb;
        if (verb == "picture") {
            if (scene) book.finish(*scene, places, sizes);
            std::string path;
            fields >> path;
            if (!sizes.count(path)) fail(at, "the asset list has no photograph " + path);
            if (book.scenes_.count(path)) fail(at, path + " is described twice");
            scene = &book.scenes_[path];
            scene->path = path;
            scene->source = at;
            continue;
        }
        if (!scene) fail(at, "\"" + verb + "\" before the first picture line");
        if (verb == "like") {
            std::string path;
            fields >> path;
            const auto found = book.scenes_.find(path);
            if (found == book.scenes_.end() || &found->second == scene)
                fail(at, "no earlier scene " + path + " to start from");
            // A variant is its own picture, described from its own line on.
            const std::string own = scene->path;
            const SourceLine start = scene->source;
            *scene = found->second;
            scene->path = own;
            scene->source = start;
        } else if (verb == "backdrop") {
            fields >> scene->backdrop;
            static const std::set<std::string> backdrops{"deck",       "hall", "wall",  "window",
                                                         "glassfloor", "dark", "tower", "clear"};
            if (!backdrops.count(scene->backdrop)) fail(at, "unknown backdrop " + scene->backdrop);
        } else if (verb == "floor") {
            fields >> scene->floor;
            if (scene->floor != "ground" && scene->floor != "main" && scene->floor != "special")
                fail(at, "unknown floor " + scene->floor);
        } else if (verb == "facing") {
            if (!(fields >> scene->facing) || scene->facing < 0 || scene->facing >= 360)
                fail(at, "facing takes a bearing from 0 to 359");
        } else if (verb == "draw") {
            SceneObject object;
            object.source = at;
            object.text = written;
            std::string word;
            fields >> object.drawing >> word;
            if (!isDrawing(object.drawing)) fail(at, "unknown drawing \"" + object.drawing + "\"");
            if (word != "at") fail(at, "expected: draw DRAWING at KEY, or at X Y W H");
            std::string first;
            fields >> first;
            std::string rest;
            std::getline(fields, rest);
            std::istringstream numbers(first + rest);
            if (numbers >> object.x >> object.y >> object.w >> object.h) {
                const auto [w, h] = sizes.at(scene->path);
                if (object.w <= 0 || object.h <= 0 || object.x < 0 || object.y < 0 ||
                    object.x + object.w > w || object.y + object.h > h)
                    fail(at, "rectangle " + first + rest + " is off the " + std::to_string(w) + "x" +
                                 std::to_string(h) + " picture");
            } else {
                object.key = trimmed(first + rest);
                const auto& found = places.of(scene->path);
                const auto place = std::find_if(found.begin(), found.end(),
                                                [&](const Place& p) { return p.key == object.key; });
                if (place == found.end())
                    fail(at, "the game reports no place \"" + object.key + "\" on " + scene->path);
                object.x = place->x;
                object.y = place->y;
                object.w = place->w;
                object.h = place->h;
            }
            scene->objects.push_back(object);
        } else if (verb == "drop") {
            std::string key;
            std::getline(fields, key);
            key = trimmed(key);
            const auto before = scene->objects.size();
            std::erase_if(scene->objects, [&](const SceneObject& o) { return o.key == key; });
            if (scene->objects.size() == before) fail(at, "no object stands on \"" + key + "\" to drop");
        } else {
            fail(at, "unknown word \"" + verb + "\"");
        }
    }
    if (scene) book.finish(*scene, places, sizes);
    return book;
}

void SceneBook::finish(const Scene& scene, const PlaceTable& places, const Sizes& sizes) const {
    const auto [w, h] = sizes.at(scene.path);
    // Every named place the player can tap shows something: some object covers half of it at least
    // (a place over most of the picture is the picture itself).
    for (const Place& place : places.of(scene.path)) {
        if (place.kind == "object" || place.key.empty() || place.w * place.h < 64 ||
            10 * place.w * place.h >= 6 * w * h)
            continue;
        const bool drawn = std::any_of(scene.objects.begin(), scene.objects.end(), [&](const SceneObject& o) {
            return 2 * overlap(o, place) >= place.w * place.h;
        });
        if (!drawn)
            fail(scene.source,
                 "the " + place.kind + " \"" + place.key + "\" of " + scene.path + " has no drawing");
    }
}

const Scene& SceneBook::of(const std::string& path) const {
    // An English twin ("_en" before the extension) shows the scene of the picture it stands for.
    auto found = scenes_.find(path);
    const auto dot = path.rfind('.');
    if (found == scenes_.end() && dot != std::string::npos && dot >= 3 &&
        path.compare(dot - 3, 3, "_en") == 0)
        found = scenes_.find(path.substr(0, dot - 3) + path.substr(dot));
    if (found == scenes_.end()) throw std::runtime_error("no scene describes " + path);
    return found->second;
}

std::string SceneBook::fingerprintText(const std::string& path) const {
    const Scene& scene = of(path);
    std::ostringstream out;
    out << scene.backdrop << ' ' << scene.floor << ' ' << scene.facing << '\n';
    for (const SceneObject& o : scene.objects)
        out << o.drawing << ' ' << o.x << ' ' << o.y << ' ' << o.w << ' ' << o.h << ' ' << o.text << '\n';
    return out.str();
}

} // namespace halvard::assets
