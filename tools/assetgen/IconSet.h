#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace halvard::assets {

// The drawings of the icon set package (an iconify JSON file): each icon's SVG body by name,
// aliases resolved to the icon they stand for.
class IconSet {
public:
    // Reads the set; throws std::runtime_error naming the file when it cannot be read.
    static IconSet load(const std::filesystem::path& file);
    static IconSet parse(const std::string& json);

    bool has(const std::string& name) const;
    // A whole SVG document of the icon, its view box the icon's own; throws on an unknown name.
    std::string svg(const std::string& name) const;

private:
    struct Icon {
        std::string body;
        int width;
        int height;
    };
    std::map<std::string, Icon> icons_;
};

// The licence and attribution shipped with the pictures: the set's name, author and licence as its
// package describes them (info.json) and the licence's text.
std::string iconLicence(const std::filesystem::path& packageDir);

} // namespace halvard::assets
