#pragma once

#include "PlaceTable.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace halvard::assets {

// Where a line of a scene description was written, for messages.
struct SourceLine {
    std::string file;
    int line = 0;
    std::string where() const { return file + ":" + std::to_string(line); }
};

// One drawn object of a scene: a drawing of the drawing table standing on a rectangle (pixels of the
// picture, y downwards), which either comes from the game's places (by key) or is written out.
struct SceneObject {
    std::string drawing;
    int x = 0, y = 0, w = 0, h = 0;
    std::string text; // the words written on it (a sign, a note, a screen), only as the description says
    std::string key;  // the place it stands on, empty when the rectangle was written out
    SourceLine source;
};

// What a photograph shows: the ground it is drawn on and its objects.
struct Scene {
    std::string path;
    std::string backdrop = "deck"; // deck, hall, wall, window, glassfloor, dark, tower, clear
    std::string floor = "main";    // ground, main, special: the colours of the floor
    double facing = 0;             // compass bearing the picture looks to (0 north, 90 east)
    std::vector<SceneObject> objects;
    SourceLine source;
};

// The scene descriptions (tools/scenes/*.scene), checked against the drawing table, the pictures'
// sizes and the game's places.
//
//   picture PATH                 a new scene (PATH as the asset list gives it)
//   like PATH                    starts it as a copy of an earlier scene (a picture variant)
//   backdrop NAME                deck, hall, wall, window, glassfloor, dark, tower (the tower from
//                                outside) or clear (nothing: a figure on a transparent picture)
//   floor NAME                   ground, main or special
//   facing DEGREES               where the picture looks (0 north, 90 east, 180 south, 270 west)
//   draw DRAWING at KEY [| TEXT]          on the game's place KEY of this picture
//   draw DRAWING at X Y W H [| TEXT]      on a rectangle of the picture
//   drop KEY                     removes the copied objects standing on KEY
class SceneBook {
public:
    using Sizes = std::map<std::string, std::pair<int, int>>;
    // Reads every description file of the folder, in name order. Throws std::runtime_error naming the
    // file and line of a bad line: an unknown word or drawing, a place the game does not report, a
    // rectangle off the picture, a picture the asset list does not have, a place left undrawn.
    static SceneBook load(const std::filesystem::path& folder, const Sizes& sizes, const PlaceTable& places);
    static SceneBook parse(const std::string& text, const std::string& fileName, const Sizes& sizes,
                           const PlaceTable& places, SceneBook book = {});

    // The scene of a photograph (an English twin's is its picture's); throws naming the picture when
    // it has no description.
    const Scene& of(const std::string& path) const;
    bool has(const std::string& path) const { return scenes_.count(path) != 0; }
    // The description lines of a scene, for its picture's fingerprint.
    std::string fingerprintText(const std::string& path) const;

private:
    void finish(const Scene& scene, const PlaceTable& places, const Sizes& sizes) const;
    std::map<std::string, Scene> scenes_;
};

} // namespace halvard::assets
