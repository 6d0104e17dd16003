#pragma once

#include "Canvas.h"
#include "Colour.h"
#include "Manifest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace halvard::assets {

// A text drawn at its own place on a picture, with the box of its glyphs in pixels (y down).
struct PlacedLabel {
    std::string text;
    SDL_Rect box;
};

// Draws the placeholder pictures: every one shows its base name, photographs show a scene, clue
// pictures their clue texts.
class PictureMaker {
public:
    explicit PictureMaker(FontCache& fonts) : fonts_(fonts) {}

    // Writes the entry's picture (and a sheet's property list) under root.
    void make(const ManifestEntry& entry, Colour folderColour, const std::filesystem::path& root);
    // The texts the entry places with "@X,Y", where make() draws them.
    std::vector<PlacedLabel> placedLabels(const ManifestEntry& entry);

private:
    // One line of a placed text, at the size all its lines share.
    struct PlacedLine {
        std::string text;
        SDL_Rect box;
        int size;
    };
    std::vector<PlacedLine> layOut(const std::string& text, int cx, int cy, int size, int maxWidth,
                                   int pictureWidth);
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
