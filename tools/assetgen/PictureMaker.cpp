#include "PictureMaker.h"

#include "Backdrop.h"
#include "Drawings.h"
#include "ItemDrawings.h"
#include "Painter.h"
#include "PanelDrawings.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace halvard::assets {
namespace {

// "@X,Y text" or "@X,Y,W text": the place (fractions of the picture, Y from the bottom) and, with
// W, the widest the text may be (a fraction of the picture's width) so it fits what it marks.
bool placedText(const std::string& text, double& fx, double& fy, double& fw, std::string& rest) {
    if (text.size() < 2 || text[0] != '@') return false;
    const auto space = text.find(' ');
    // Stays 0 when only X and Y are given, which placement() reads as no width limit.
    fw = 0;
    // Two numbers are enough, three are read if present: "@0.25,0.4,0.2 Deck" gives 0.25, 0.4, 0.2
    // and "Deck". Without a space there is no text to place, so the entry is treated as unplaced.
    if (space == std::string::npos || std::sscanf(text.c_str() + 1, "%lf,%lf,%lf", &fx, &fy, &fw) < 2)
        return false;
    rest = text.substr(space + 1);
    return true;
}

// Where a placed text goes on a picture of w x h: centred at the place, at one size for the whole
// picture, shrunk to its width (or the picture's width less its margins).
struct Placement {
    // Pixels, with cy counted from the top, unlike the fraction it comes from.
    int cx, cy, size, maxWidth;
};

// On 960 x 640, the place 0.25,0.25 becomes 240,480 at size 35 (640 / 18). The widest is 912
// without a width, or 240 with a width of 0.25.
Placement placement(int w, int h, double fx, double fy, double fw) {
    const int margin = std::max(2, w / 40);
    const int widest = fw > 0 ? static_cast<int>(fw * w) : w - 2 * margin;
    return {static_cast<int>(fx * w), static_cast<int>((1.0 - fy) * h),
            std::clamp(std::min(w, h) / 18, 8, 56), widest};
}

} // namespace

// Works in two passes: the first finds the smallest size any part needs, the second measures every
// part again at that size, so both lines look alike.
std::vector<PictureMaker::PlacedLine> PictureMaker::layOut(const std::string& text, int cx, int cy, int size,
                                                           int maxWidth, int pictureWidth) {
    // A narrowed text with both languages ("日本語 / English") reads better on two lines.
    std::vector<std::string> parts{text};
    const auto slash = text.find(" / ");
    // On a picture 960 wide the limit is 320: a text held to 240 is split, one held to 400 stays
    // on one line.
    if (maxWidth < pictureWidth / 3 && slash != std::string::npos)
        parts = {text.substr(0, slash), text.substr(slash + 3)};
    int fitted = size;
    for (const auto& part : parts)
        fitted = std::min(fitted, Canvas::textBox(fonts_, part, cx, cy, size, maxWidth, pictureWidth).size);
    std::vector<PlacedLine> lines;
    // A size of 0 for any part drops the whole text; both callers accept an empty result.
    if (fitted == 0) return lines;
    const int skip = Canvas::textBox(fonts_, parts[0], cx, cy, fitted, maxWidth, pictureWidth).box.h;
    // Moves the first line up so the group stays centred on cy: with cy 200 and a skip of 30, two
    // lines sit at 185 and 215, while a single line stays at 200.
    int y = cy - skip * (static_cast<int>(parts.size()) - 1) / 2;
    for (const auto& part : parts) {
        lines.push_back(
            {part, Canvas::textBox(fonts_, part, cx, y, fitted, maxWidth, pictureWidth).box, fitted});
        y += skip;
    }
    return lines;
}

std::vector<PlacedLabel> PictureMaker::placedLabels(const ManifestEntry& entry) {
    std::vector<PlacedLabel> labels;
    if (!entry.isPicture()) return labels;
    const auto [w, h] = entry.size();
    for (const auto& text : entry.texts) {
        double fx = 0;
        double fy = 0;
        double fw = 0;
        std::string rest;
        if (!placedText(text, fx, fy, fw, rest) || rest.rfind("SEGMENTS ", 0) == 0) continue;
        rest = inLanguage(rest, isEnglishTwin(entry.path));
        const Placement at = placement(w, h, fx, fy, fw);
        const auto lines = layOut(rest, at.cx, at.cy, at.size, at.maxWidth, w);
        if (lines.empty()) continue;
        SDL_Rect box = lines.front().box;
        for (const auto& line : lines) SDL_UnionRect(&box, &line.box, &box);
        labels.push_back({rest, box});
    }
    return labels;
}

std::vector<std::string> PictureMaker::make(const ManifestEntry& entry, Colour folderColour,
                                            const std::filesystem::path& root) {
    const auto [w, h] = entry.size();
    Canvas canvas(w, h);
    const Colour dark{20, 20, 28, 255};
    if (entry.kind == "fill") {
        canvas.fill(Colour::fromHex(entry.args[1]));
    } else if (entry.kind == "clear") {
        // Fully transparent: nothing to draw.
    } else if (entry.kind == "pic") {
        // A pressed-state picture ("_o" before the extension) is a darker shade of its normal one.
        const bool pressed = std::filesystem::path(entry.path).stem().string().ends_with("_o");
        const Colour base = entry.args.size() > 1 ? Colour::fromHex(entry.args[1]) : folderColour;
        const Colour colour = pressed ? base.scaled(0.7) : base;
        drawFlat(canvas, colour);
        drawLabels(canvas, entry, colour.isLight() ? dark : Colour{245, 245, 245, 255}, false);
    } else if (entry.kind == "clearpic") {
        drawClear(canvas, folderColour);
        drawLabels(canvas, entry, {255, 255, 255, 255}, true);
    } else if (entry.kind == "photo" || entry.kind == "view" || entry.kind == "story") {
        drawScene(canvas, entry);
    } else if (entry.kind == "item") {
        const std::string& look = entry.args[2];
        if (!isItemDrawing(entry.args[1]) || (look != "bar" && look != "closeup" && look != "lying"))
            throw std::runtime_error("manifest line " + std::to_string(entry.line) +
                                     ": unknown item drawing \"" + entry.args[1] + "\" " + look);
        Painter painter(canvas);
        drawItem(painter, icons_, entry);
    } else if (entry.kind == "panel") {
        if (!isPanelLook(entry.args[1]))
            throw std::runtime_error("manifest line " + std::to_string(entry.line) +
                                     ": unknown panel look \"" + entry.args[1] + "\"");
        Painter painter(canvas);
        drawPanel(painter, icons_, entry);
    } else if (entry.kind == "sheet") {
        drawSheet(canvas, entry);
        writeSheetPlist(entry, root);
    }
    canvas.save(root / entry.path);
    return canvas.written();
}

void PictureMaker::drawFlat(Canvas& canvas, Colour colour) {
    canvas.fill(colour);
    // A sixtieth of the shorter side, at least one pixel: 320 x 240 gets 4, while 50 x 40 would
    // round down to 0 and gets 1.
    const int border = std::max(1, std::min(canvas.width(), canvas.height()) / 60);
    canvas.frame(0, 0, canvas.width(), canvas.height(), border, colour.scaled(0.55));
}

void PictureMaker::drawClear(Canvas& canvas, Colour colour) {
    canvas.fill(colour.withAlpha(70));
    const int border = std::max(1, std::min(canvas.width(), canvas.height()) / 40);
    // The frame is made from the colour as passed in, not from the thinned fill, so the edge
    // stands out.
    canvas.frame(0, 0, canvas.width(), canvas.height(), border, colour.scaled(0.6));
}

void PictureMaker::drawScene(Canvas& canvas, const ManifestEntry& entry) {
    const Scene& scene = scenes_.of(entry.path);
    const std::size_t bytes = static_cast<std::size_t>(canvas.pitch()) * canvas.height();
    // An English twin follows its picture in the asset list and shows the same drawing under other
    // words: it starts from the drawing kept from its picture.
    if (&scene == lastScene_ && lastDrawing_.size() == bytes) {
        std::copy(lastDrawing_.begin(), lastDrawing_.end(), canvas.pixels());
    } else {
        {
            Painter painter(canvas);
            Backdrop::draw(painter, scene);
            const bool photograph = entry.kind == "photo" || entry.kind == "view";
            for (const SceneObject& object : scene.objects)
                drawObject(painter, icons_, scene, object, photograph);
        }
        lastScene_ = &scene;
        lastDrawing_.assign(canvas.pixels(), canvas.pixels() + bytes);
    }
    drawSceneWords(canvas, entry);
}

void PictureMaker::drawSceneWords(Canvas& canvas, const ManifestEntry& entry) {
    const int w = canvas.width();
    const int h = canvas.height();
    const Colour white{255, 255, 255, 255};
    // The words not placed anywhere are a plate near the foot of the picture,
    // one line each, above the part the play screen's bottom bands cover (its
    // lowest seventh).
    std::vector<std::string> plate;
    for (const auto& text : entry.texts) {
        double fx = 0;
        double fy = 0;
        double fw = 0;
        std::string rest;
        const bool placed = placedText(text, fx, fy, fw, rest);
        // A "日本語 / English" text shows the picture's language only.
        const std::string shown = inLanguage(placed ? rest : text, isEnglishTwin(entry.path));
        if (shown.rfind("SEGMENTS ", 0) == 0) {
            canvas.segments(shown.substr(9), {w / 10, h / 5, w * 8 / 10, h / 6}, {255, 90, 60, 255});
            canvas.noteWritten(shown.substr(9));
        } else if (placed) {
            const Placement at = placement(w, h, fx, fy, fw);
            for (const auto& line : layOut(shown, at.cx, at.cy, at.size, at.maxWidth, w))
                canvas.text(fonts_, line.text, line.box.x + line.box.w / 2, line.box.y + line.box.h / 2,
                            line.size, at.maxWidth, white, true);
        } else {
            plate.push_back(shown);
        }
    }
    if (plate.empty()) return;
    const int lineHeight = std::clamp(h / 22, 18, 44);
    const int top = h * 6 / 7 - lineHeight * static_cast<int>(plate.size()) - lineHeight / 2;
    canvas.fillRect(w / 12, top - lineHeight / 4, w * 10 / 12,
                    lineHeight * static_cast<int>(plate.size()) + lineHeight / 2, {24, 34, 56, 220});
    for (std::size_t i = 0; i < plate.size(); ++i)
        canvas.text(fonts_, plate[i], w / 2, top + lineHeight / 2 + static_cast<int>(i) * lineHeight,
                    lineHeight * 3 / 4, w * 9 / 12, white, false);
}

void PictureMaker::makeStill(const ManifestEntry& entry, const std::filesystem::path& file) {
    Canvas canvas(stillWidth, stillHeight);
    {
        Painter painter(canvas);
        const Scene& scene = scenes_.of(entry.path);
        Backdrop::draw(painter, scene);
        for (const SceneObject& object : scene.objects) drawObject(painter, icons_, scene, object, false);
    }
    canvas.save(file);
}

void PictureMaker::makeBare(const ManifestEntry& entry, const std::filesystem::path& root) {
    const auto [w, h] = entry.size();
    Canvas canvas(w, h);
    {
        Painter painter(canvas);
        Backdrop::draw(painter, scenes_.of(entry.path));
    }
    canvas.save((root / entry.path).replace_extension(".png"));
}

void PictureMaker::drawSheet(Canvas& canvas, const ManifestEntry& entry) {
    const int w = canvas.width();
    const int h = canvas.height();
    const Colour sky = Colour::fromHex(entry.args[3]);
    canvas.fill(sky);
    // The tower across the whole picture, so that the tiles only make sense together, and something
    // of its own on every tile around it: the sun (or the moon under a dark sky) and a cloud above,
    // birds and a tree beside it, the city and the river at its foot.
    {
        Painter painter(canvas);
        const bool dark = !sky.isLight() && sky.r + sky.g + sky.b < 200;
        painter.ellipse(w * 0.16, h * 0.14, w * 0.07, w * 0.07,
                        dark ? Colour{240, 236, 200, 255} : Colour{255, 200, 60, 255});
        painter.icon(icons_, "cloud", w * 0.7, h * 0.05, w * 0.26, h * 0.2);
        painter.icon(icons_, "bird", w * 0.08, h * 0.42, w * 0.18, h * 0.16);
        painter.icon(icons_, "deciduous-tree", w * 0.74, h * 0.5, w * 0.22, h * 0.3);
        for (int b = 0; b < 8; ++b) {
            const double bx = w * (0.02 + 0.12 * b);
            const double bh = h * (0.06 + 0.03 * ((b * 5) % 4));
            painter.rect(bx, h * 0.92 - bh, w * 0.09, bh, {90, 96, 118, 255});
        }
        Backdrop::tower(painter, w * 0.5, h * 0.04, h * 0.88, w * 0.34);
        painter.rect(0, h * 0.92, w, h * 0.08, {70, 130, 70, 255});
        painter.rect(w * 0.1, h * 0.95, w * 0.8, h * 0.02, {80, 140, 200, 255});
    }
    const auto [tw, th] = parseSize(entry.args[1]);
    const auto names = sheetFrameNames(entry);
    const Colour ink = sky.isLight() ? Colour{20, 20, 28, 255} : Colour{255, 255, 255, 255};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int x = static_cast<int>(i) % (w / tw) * tw;
        const int y = static_cast<int>(i) / (w / tw) * th;
        canvas.frame(x, y, tw, th, 2, sky.scaled(0.5));
        if (!entry.texts.empty())
            canvas.text(fonts_, inLanguage(entry.texts[0], isEnglishTwin(entry.path)), x + tw / 2,
                        y + th - 18, 20, tw - 8, ink, true);
    }
}

void PictureMaker::drawLabels(Canvas& canvas, const ManifestEntry& entry, Colour ink, bool outlined) {
    const int w = canvas.width();
    const int h = canvas.height();
    const int margin = std::max(2, w / 40);
    // Small buttons and keys: what they show (their one text) large.
    if (h < 120 && entry.texts.size() == 1 && entry.texts[0].front() != '@') {
        canvas.text(fonts_, entry.texts[0], w / 2, h / 2, std::clamp(h * 4 / 9, 8, 40), w - 2 * margin, ink,
                    outlined);
        return;
    }
    // The texts one under the other around the middle; panels without a text of their own are what
    // the game writes on (lists, notes, dialogs) and stay plain.
    int y = h / 2 - std::clamp(h / 5, 6, 32) * static_cast<int>(entry.texts.size()) / 2;
    const int textSize = std::clamp(h / 5, 6, 32);
    for (const auto& text : entry.texts) {
        double fx = 0;
        double fy = 0;
        double fw = 0;
        std::string rest;
        const bool placed = placedText(text, fx, fy, fw, rest);
        const std::string shown = placed ? rest : text;
        if (shown.rfind("SEGMENTS ", 0) == 0) {
            canvas.segments(shown.substr(9), {w / 10, h / 5, w * 8 / 10, h / 6}, {255, 90, 60, 255});
            canvas.noteWritten(shown.substr(9));
            continue;
        }
        if (placed) {
            const Placement at = placement(w, h, fx, fy, fw);
            for (const auto& line : layOut(shown, at.cx, at.cy, at.size, at.maxWidth, w))
                canvas.text(fonts_, line.text, line.box.x + line.box.w / 2, line.box.y + line.box.h / 2,
                            line.size, at.maxWidth, ink, true);
        } else {
            const int used = canvas.text(fonts_, shown, w / 2, y + textSize / 2 + 2, textSize, w - 2 * margin,
                                         ink, outlined);
            y += used + 2;
        }
    }
}

// Tiles are described as untrimmed and unrotated: zero offset, and a source size equal to the
// tile.
void PictureMaker::writeSheetPlist(const ManifestEntry& entry, const std::filesystem::path& root) {
    const auto [w, h] = entry.size();
    const auto [tw, th] = parseSize(entry.args[1]);
    const auto names = sheetFrameNames(entry);
    const auto texture = std::filesystem::path(entry.path).filename().string();
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int x = static_cast<int>(i) % (w / tw) * tw;
        const int y = static_cast<int>(i) / (w / tw) * th;
        out << "        <key>" << names[i] << "</key>\n        <dict>\n"
            << "            <key>frame</key>\n            <string>{{" << x << "," << y << "},{" << tw << ","
            << th << "}}</string>\n"
            << "            <key>offset</key>\n            <string>{0,0}</string>\n"
            << "            <key>rotated</key>\n            <false/>\n"
            << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << tw << "," << th
            << "}}</string>\n"
            << "            <key>sourceSize</key>\n            <string>{" << tw << "," << th << "}</string>\n"
            << "        </dict>\n";
    }
    // Both texture names are bare file names, so the picture and its list belong in the same
    // folder.
    out << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
        << "        <key>format</key>\n        <integer>2</integer>\n"
        << "        <key>realTextureFileName</key>\n        <string>" << texture << "</string>\n"
        << "        <key>size</key>\n        <string>{" << w << "," << h << "}</string>\n"
        << "        <key>textureFileName</key>\n        <string>" << texture << "</string>\n"
        << "    </dict>\n</dict>\n</plist>\n";
    const auto file = root / sheetPlistPath(entry);
    // An output stream doesn't create missing folders, so this must come before the write.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << out.str();
}

} // namespace halvard::assets
