#pragma once

#include "Canvas.h"
#include "Colour.h"
#include "IconSet.h"
#include "Manifest.h"
#include "SceneBook.h"

#include <filesystem>
#include <string>
#include <vector>

namespace halvard::assets {

// A text drawn at its own place on a picture, with the box of its glyphs in pixels (y down).
struct PlacedLabel {
    std::string text;
    SDL_Rect box;
};

// Draws the pictures: photographs and views as the scenes their descriptions give, items by the item
// table, the others as panels in their folder's colour carrying their texts. Only the texts the
// manifest and the scene descriptions give are written on a picture (never a file name).
class PictureMaker {
public:
    PictureMaker(FontCache& fonts, const IconSet& icons, const SceneBook& scenes)
        : fonts_(fonts), icons_(icons), scenes_(scenes) {}

    // Writes the entry's picture (and a sheet's property list) under root; returns the texts it
    // wrote on the picture.
    std::vector<std::string> make(const ManifestEntry& entry, Colour folderColour,
                                  const std::filesystem::path& root);
    // Writes a photograph's bare scene (its ground without objects or words) as a PNG at the
    // entry's path under root, for the check that every place shows something.
    void makeBare(const ManifestEntry& entry, const std::filesystem::path& root);
    // Writes the drawing a video moves over (its scene, without words) as a PNG.
    static constexpr int stillWidth = 704;
    static constexpr int stillHeight = 576;
    void makeStill(const ManifestEntry& entry, const std::filesystem::path& file);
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
    void drawScene(Canvas& canvas, const ManifestEntry& entry);
    // The entry's words on a scene: placed ones where they say, SEGMENTS as sticks, the rest on a plate.
    void drawSceneWords(Canvas& canvas, const ManifestEntry& entry);
    void drawSheet(Canvas& canvas, const ManifestEntry& entry);
    // The entry's texts around the middle or at their places.
    void drawLabels(Canvas& canvas, const ManifestEntry& entry, Colour ink, bool outlined);
    void writeSheetPlist(const ManifestEntry& entry, const std::filesystem::path& root);

    FontCache& fonts_;
    const IconSet& icons_;
    const SceneBook& scenes_;
    // The last scene drawn and its pixels before any words, for the English twin after it.
    const Scene* lastScene_ = nullptr;
    std::vector<unsigned char> lastDrawing_;
};

} // namespace halvard::assets
