#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace halvard::assets {

// A place the game lets the player tap on a photograph, as the game itself reported it while
// scripts played (tools/scenes/places.txt, written by tools/record_places.sh).
struct Place {
    std::string kind; // hotspot, tap, spot (the open view's hotspot) or object (a picture laid over it)
    int x = 0, y = 0, w = 0, h = 0; // pixels of the photograph, y downwards
    std::string key;                // text key, tap area or node name, hotspot number; may be empty
};

class PlaceTable {
public:
    // Reads the table; throws std::runtime_error naming the file and line of a malformed line.
    static PlaceTable load(const std::filesystem::path& file);
    static PlaceTable parse(const std::string& text, const std::string& fileName);

    // The places of one photograph (by its asset path); empty when the game showed none there.
    const std::vector<Place>& of(const std::string& path) const;
    // The table's lines of one photograph, for the photograph's fingerprint.
    std::string linesOf(const std::string& path) const;

private:
    std::map<std::string, std::vector<Place>> places_;
    std::map<std::string, std::string> lines_;
};

} // namespace halvard::assets
