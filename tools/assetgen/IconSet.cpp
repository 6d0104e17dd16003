#include "IconSet.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace halvard::assets {
namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr const char* mitText =
    "Permission is hereby granted, free of charge, to any person obtaining a copy\n"
    "of this software and associated documentation files (the \"Software\"), to deal\n"
    "in the Software without restriction, including without limitation the rights\n"
    "to use, copy, modify, merge, publish, distribute, sublicense, and/or sell\n"
    "copies of the Software, and to permit persons to whom the Software is\n"
    "furnished to do so, subject to the following conditions:\n\n"
    "The above copyright notice and this permission notice shall be included in all\n"
    "copies or substantial portions of the Software.\n\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR\n"
    "IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,\n"
    "FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE\n"
    "AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER\n"
    "LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,\n"
    "OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE\n"
    "SOFTWARE.\n";

} // namespace

std::string iconLicence(const std::filesystem::path& packageDir) {
    const auto info = nlohmann::json::parse(readFile(packageDir / "info.json"));
    const auto package = nlohmann::json::parse(readFile(packageDir / "package.json"));
    const std::string spdx = info.at("license").at("spdx").get<std::string>();
    // Only a licence whose text we ship may be drawn from; another set needs its text added here.
    if (spdx != "MIT") throw std::runtime_error("icon set licence " + spdx + " has no text in the generator");
    const std::string author = info.at("author").at("name").get<std::string>();
    std::ostringstream out;
    out << "The pictures of this game are our own drawings; some are composed from the icons of\n"
        << info.at("name").get<std::string>() << " " << package.at("version").get<std::string>() << " by "
        << author << " (" << info.at("author").at("url").get<std::string>() << "),\n"
        << "used under the " << info.at("license").at("title").get<std::string>() << " licence ("
        << info.at("license").at("url").get<std::string>() << "):\n\n"
        << "Copyright (c) " << author << ".\n\n"
        << mitText;
    return out.str();
}

IconSet IconSet::load(const std::filesystem::path& file) {
    const std::string text = readFile(file);
    try {
        return parse(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

IconSet IconSet::parse(const std::string& json) {
    const auto root = nlohmann::json::parse(json);
    const int width = root.value("width", 16);
    const int height = root.value("height", 16);
    IconSet set;
    for (const auto& [name, icon] : root.at("icons").items())
        set.icons_[name] = {icon.at("body").get<std::string>(), icon.value("width", width),
                            icon.value("height", height)};
    // An alias names another icon (possibly another alias); follow it a few steps at most.
    if (root.contains("aliases")) {
        const auto& aliases = root.at("aliases");
        for (const auto& [name, alias] : aliases.items()) {
            std::string parent = alias.at("parent").get<std::string>();
            for (int step = 0; step < 8 && !set.icons_.count(parent) && aliases.contains(parent); ++step)
                parent = aliases.at(parent).at("parent").get<std::string>();
            if (set.icons_.count(parent)) set.icons_[name] = set.icons_.at(parent);
        }
    }
    return set;
}

bool IconSet::has(const std::string& name) const {
    return icons_.count(name) != 0;
}

std::string IconSet::svg(const std::string& name) const {
    const auto found = icons_.find(name);
    if (found == icons_.end()) throw std::runtime_error("no icon named " + name);
    const Icon& icon = found->second;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(icon.width) +
           "\" height=\"" + std::to_string(icon.height) + "\" viewBox=\"0 0 " + std::to_string(icon.width) +
           ' ' + std::to_string(icon.height) + "\">" + icon.body + "</svg>";
}

} // namespace halvard::assets
