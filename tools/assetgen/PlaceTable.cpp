#include "PlaceTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace halvard::assets {

PlaceTable PlaceTable::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

PlaceTable PlaceTable::parse(const std::string& text, const std::string& fileName) {
    PlaceTable table;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string path, kind, box, key;
        std::getline(fields, path, '\t');
        std::getline(fields, kind, '\t');
        std::getline(fields, box, '\t');
        std::getline(fields, key);
        Place place{kind, 0, 0, 0, 0, key};
        std::istringstream numbers(box);
        const bool read = bool(numbers >> place.x >> place.y >> place.w >> place.h);
        if (path.empty() || !read ||
            (kind != "hotspot" && kind != "tap" && kind != "spot" && kind != "object"))
            throw std::runtime_error(fileName + ":" + std::to_string(number) +
                                     ": expected PATH, KIND, X Y W H and KEY separated by tabs");
        table.places_[path].push_back(place);
        table.lines_[path] += line + '\n';
    }
    return table;
}

const std::vector<Place>& PlaceTable::of(const std::string& path) const {
    static const std::vector<Place> none;
    const auto found = places_.find(path);
    return found == places_.end() ? none : found->second;
}

std::string PlaceTable::linesOf(const std::string& path) const {
    const auto found = lines_.find(path);
    return found == lines_.end() ? std::string() : found->second;
}

} // namespace halvard::assets
