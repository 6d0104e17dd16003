#pragma once

#include "Canvas.h"
#include "Colour.h"
#include "Manifest.h"

#include <filesystem>

namespace halvard::assets {

// Draws the placeholder pictures: every one shows its base name, photographs show a scene, clue
// pictures their clue texts.
class PictureMaker {
public:
    explicit PictureMaker(FontCache& fonts) : fonts_(fonts) {}

    // Writes the entry's picture (and a sheet's property list) under root.
    void make(const ManifestEntry& entry, Colour folderColour, const std::filesystem::path& root);

private:
    void drawFlat(Canvas& canvas, Colour colour);
    void drawClear(Canvas& canvas, Colour colour);
    void drawPhoto(Canvas& canvas, Colour colour, std::uint32_t seed);
    void drawView(Canvas& canvas, Colour colour);
    void drawSheet(Canvas& canvas, const ManifestEntry& entry);
    // The base name in the middle and the entry's texts under it or at their places.
    void drawLabels(Canvas& canvas, const ManifestEntry& entry, Colour ink, bool outlined);
    void writeSheetPlist(const ManifestEntry& entry, const std::filesystem::path& root);

    FontCache& fonts_;
};

} // namespace halvard::assets
