#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace halvard::assets {

// One file of the built asset tree as the manifest describes it.
struct ManifestEntry {
    int line = 0;                  // line number in the manifest, for messages
    std::string kind;              // pic, clearpic, photo, view, clear, fill, sheet, font, music, effect, ...
    std::string path;              // relative to the asset root
    std::vector<std::string> args; // the words after the path
    std::vector<std::string> texts; // the "|"-separated texts drawn on a picture or used as a caption
    std::string source;             // the whole line as written

    bool isPicture() const;
    bool isSound() const;
    // Width and height of a picture; {0, 0} for entries without a size.
    std::pair<int, int> size() const;
    // A number drawn from the path (FNV-1a) that varies the generated content
    // from file to file and stays the same on every build.
    std::uint32_t seed() const;
};

// A sprite sheet's frame names, derived from its entry: pattern formatted with 1 .. tile count.
std::vector<std::string> sheetFrameNames(const ManifestEntry& entry);
// The property list written beside a sprite sheet picture (same stem, ".plist").
std::string sheetPlistPath(const ManifestEntry& entry);

class Manifest {
public:
    // Reads and validates the manifest; throws std::runtime_error naming the line on a malformed entry.
    static Manifest load(const std::filesystem::path& file);
    static Manifest parse(const std::string& text);

    const std::vector<ManifestEntry>& entries() const { return entries_; }

private:
    std::vector<ManifestEntry> entries_;
};

// Parses "WIDTHxHEIGHT"; {0, 0} when malformed.
std::pair<int, int> parseSize(const std::string& text);

} // namespace halvard::assets
