#include "ItemDrawings.h"

#include <cmath>
#include <filesystem>

namespace halvard::assets {
namespace {

// What sets a state apart from the item's other states.
enum class Mark {
    none,
    batteryOut,
    lit,
    litDown,
    withSecond,
    level,
    straightened,
    back,
    holed,
    paperOn,
    cutCorner
};

struct ItemDrawing {
    const char* name;
    const char* icon;
    const char* second; // Mark::withSecond, Mark::batteryOut: the other icon shown
    Mark mark;
    double amount; // Mark::level: how full; Mark::holed and Mark::cutCorner: which number it shows
    Colour ground;
    double degrees = 0;    // how the object lies on its tile, so that long slim things differ in pose
    double dx = 0, dy = 0; // where on its tile it lies (fractions of the tile off the middle)
    // The poses were chosen so that every bar and close-up picture differs from the others by a
    // difference hash of well over 10 bits (tests/pictures checks it).
};

const ItemDrawing itemDrawings[] = {
    {"binoculars", "telescope", "", Mark::none, 0, {214, 230, 250, 255}, 0, 0, 0},
    {"blacklight", "flashlight", "", Mark::none, 0, {226, 214, 246, 255}, 0, 0, 0},
    {"blacklight-no-battery",
     "flashlight",
     "battery",
     Mark::batteryOut,
     0,
     {226, 214, 246, 255},
     0,
     0.06,
     -0.05},
    {"blacklight-lit", "flashlight", "", Mark::lit, 0, {60, 40, 100, 255}, 0, 0, 0},
    {"mystery-box", "package", "", Mark::none, 0, {240, 224, 196, 255}, 0, 0, 0},
    {"open-box", "package", "key", Mark::withSecond, 0, {240, 224, 196, 255}, 0, 0, 0},
    {"drink-ticket", "ticket", "hot-beverage", Mark::withSecond, 0, {250, 236, 210, 255}, 0, -0.07, 0},
    {"medal", "1st-place-medal", "", Mark::none, 0, {250, 240, 200, 255}, 30, 0, 0},
    {"key", "key", "", Mark::none, 0, {236, 236, 226, 255}, 0, 0, 0},
    {"pen", "pen", "", Mark::none, 0, {220, 236, 226, 255}, 30, 0, -0.06},
    {"pen-no-battery", "pen", "battery", Mark::batteryOut, 0, {220, 236, 226, 255}, 0, 0, 0},
    {"pen-light", "pen", "", Mark::litDown, 0, {30, 60, 60, 255}, 0, 0.07, -0.06},
    {"votive-tablet", "placard", "", Mark::none, 0, {246, 226, 200, 255}, 0, -0.07, -0.06},
    {"figure", "japanese-dolls", "", Mark::none, 0, {244, 230, 214, 255}, 0, -0.07, 0.06},
    {"figure-back", "japanese-dolls", "", Mark::back, 0, {244, 230, 214, 255}, 0, 0, 0},
    {"coffee-full", "", "", Mark::level, 1.0, {222, 240, 248, 255}, 0, 0, 0},
    {"coffee-two-thirds", "", "", Mark::level, 0.66, {222, 240, 248, 255}, 0, -0.07, 0.06},
    {"coffee-one-third", "", "", Mark::level, 0.33, {222, 240, 248, 255}, 0, 0.07, 0},
    {"coffee-empty", "", "paperclip", Mark::level, 0.0, {222, 240, 248, 255}, 0, 0, 0},
    {"clip", "paperclip", "", Mark::none, 0, {232, 232, 240, 255}, 0, 0, 0.06},
    {"straightened-clip", "paperclip", "", Mark::straightened, 0, {232, 232, 240, 255}, 0, 0, -0.06},
    {"cable", "electric-plug", "", Mark::none, 0, {230, 230, 230, 255}, -30, -0.07, 0},
    {"stepladder", "ladder", "", Mark::none, 0, {236, 228, 214, 255}, 0, 0, 0.06},
    {"tambourine", "drum", "bell", Mark::withSecond, 0, {250, 226, 214, 255}, 0, 0, 0.06},
    {"coin-10", "coin", "", Mark::holed, 10, {236, 214, 190, 255}, 0, 0.07, -0.06},
    {"coin-5", "coin", "", Mark::holed, 5, {240, 236, 196, 255}, 0, -0.07, -0.06},
    {"battery", "battery", "", Mark::none, 0, {222, 246, 222, 255}, 30, -0.07, 0.06},
    {"pencil", "pencil", "", Mark::none, 0, {248, 240, 214, 255}, 0, 0.07, 0.06},
    {"board-1", "", "", Mark::cutCorner, 1, {206, 214, 226, 255}, 0, 0.07, 0},
    {"board-2-with-paper", "", "", Mark::paperOn, 2, {206, 214, 226, 255}, 0, 0, 0},
    {"board-2", "", "", Mark::cutCorner, 2, {206, 214, 226, 255}, 0, -0.07, -0.06},
    {"board-3", "", "", Mark::cutCorner, 3, {206, 214, 226, 255}, 0, -0.07, 0},
    {"white-paper", "page-facing-up", "", Mark::none, 0, {214, 220, 232, 255}, 0, 0, 0},
    {"lit-paper", "page-with-curl", "sparkles", Mark::withSecond, 0, {250, 214, 214, 255}, 0, 0, 0},
    {"request-paper", "memo", "musical-notes", Mark::withSecond, 0, {226, 226, 250, 255}, 0, -0.07, -0.06},
    {"odd-pen", "fountain-pen", "", Mark::none, 0, {214, 214, 236, 255}, 0, -0.07, -0.06},
    {"screwdriver", "screwdriver", "", Mark::none, 0, {246, 226, 214, 255}, 0, 0, 0},
    {"deck-ticket", "ticket", "", Mark::none, 0, {214, 240, 214, 255}, 0, 0.07, 0.06},
    {"special-ticket",
     "admission-tickets",
     "glowing-star",
     Mark::withSecond,
     0,
     {250, 230, 180, 255},
     0,
     0.06,
     -0.05},
};

const ItemDrawing* findItem(const std::string& name) {
    for (const ItemDrawing& d : itemDrawings)
        if (name == d.name) return &d;
    return nullptr;
}

// A board of the frame on the glass floor: a grey tile with its number of holes and a corner cut
// off where the number says, so the three fit only one way.
void board(Painter& p, double x, double y, double s, int number) {
    cairo_t* cr = p.cairo();
    if (number == 1) {
        // One: a triangle.
        cairo_move_to(cr, x, y + s);
        cairo_line_to(cr, x + s / 2, y);
        cairo_line_to(cr, x + s, y + s);
    } else if (number == 2) {
        // Two: a square with a step cut out of its right side.
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + s, y);
        cairo_line_to(cr, x + s, y + s * 0.4);
        cairo_line_to(cr, x + s * 0.6, y + s * 0.4);
        cairo_line_to(cr, x + s * 0.6, y + s);
        cairo_line_to(cr, x, y + s);
    } else {
        // Three: a half disc.
        cairo_arc(cr, x + s / 2, y + s, s / 2, M_PI, 2 * M_PI);
    }
    cairo_close_path(cr);
    p.setColour({96, 110, 140, 255});
    cairo_fill_preserve(cr);
    p.setColour({40, 48, 70, 255});
    cairo_set_line_width(cr, std::max(2.0, s / 30));
    cairo_stroke(cr);
    for (int hole = 0; hole < number; ++hole)
        p.ellipse(x + s * (0.3 + 0.2 * hole), y + s * 0.8, s / 14, s / 14, {240, 220, 120, 255});
}

void drawObjectIn(Painter& p, const IconSet& icons, const ItemDrawing& d, double x, double y, double s) {
    cairo_t* cr = p.cairo();
    switch (d.mark) {
    case Mark::none:
        p.icon(icons, d.icon, x, y, s, s, 1.0, d.degrees);
        break;
    case Mark::batteryOut:
        // The light lies apart, its battery taken out beside it.
        p.icon(icons, d.icon, x, y, s * 0.72, s * 0.72);
        p.icon(icons, d.second, x + s * 0.5, y + s * 0.5, s * 0.5, s * 0.5);
        p.text("×", x + s * 0.84, y + s * 0.2, s * 0.34, s * 0.4, {220, 40, 40, 255}, true);
        break;
    case Mark::lit:
    case Mark::litDown: {
        // A beam of light fanning out of the lamp: violet across the top for the blacklight, a
        // white cone downwards for the pen light.
        const bool down = d.mark == Mark::litDown;
        cairo_move_to(cr, x + s * 0.55, y + s * (down ? 0.55 : 0.45));
        cairo_line_to(cr, down ? x + s * 0.1 : x + s, down ? y + s : y);
        cairo_line_to(cr, down ? x + s * 0.9 : x + s, down ? y + s : y + s * 0.6);
        cairo_close_path(cr);
        p.setColour(down ? Colour{255, 255, 220, 230} : Colour{190, 120, 255, 200});
        cairo_fill(cr);
        p.ellipse(x + s * 0.55, y + s * 0.45, s * 0.3, s * 0.3, {200, 150, 255, 120});
        p.icon(icons, d.icon, x + (down ? s * 0.25 : 0), y + (down ? 0 : s * 0.2), s * 0.75, s * 0.75);
        break;
    }
    case Mark::withSecond:
        p.icon(icons, d.icon, x, y + s * 0.25, s * 0.75, s * 0.75);
        p.icon(icons, d.second, x + s * 0.45, y, s * 0.55, s * 0.55);
        break;
    case Mark::level: {
        // A wide glass lit from the right, the coffee standing as high as is left (dark under
        // light), the straw in it.
        const double gx = x + s * 0.04, gy = y + s * 0.04, gw = s * 0.92, gh = s * 0.94;
        const double coffee = gh * 0.92 * d.amount;
        p.roundRect(gx, gy, gw, gh, s * 0.04, {236, 246, 252, 255});
        cairo_pattern_t* glass = cairo_pattern_create_linear(gx, 0, gx + gw, 0);
        cairo_pattern_add_color_stop_rgb(glass, 0, 0.98, 1.0, 1.0);
        cairo_pattern_add_color_stop_rgb(glass, 1, 0.7, 0.8, 0.88);
        cairo_set_source(cr, glass);
        cairo_rectangle(cr, gx + s * 0.03, gy + s * 0.03, gw - s * 0.06, gh - coffee - s * 0.05);
        cairo_fill(cr);
        cairo_pattern_destroy(glass);
        if (coffee > 0) {
            cairo_pattern_t* drink = cairo_pattern_create_linear(gx, 0, gx + gw, 0);
            cairo_pattern_add_color_stop_rgb(drink, 0, 0.22, 0.12, 0.06);
            cairo_pattern_add_color_stop_rgb(drink, 1, 0.72, 0.46, 0.26);
            cairo_set_source(cr, drink);
            cairo_rectangle(cr, gx + s * 0.03, gy + gh - coffee - s * 0.02, gw - s * 0.06, coffee);
            cairo_fill(cr);
            cairo_pattern_destroy(drink);
        }
        p.outlineRect(gx, gy, gw, gh, std::max(2.0, s / 40), {120, 140, 160, 255});
        p.rect(gx + gw * 0.7, y + s * 0.02, s * 0.05, gh * 0.7, {230, 60, 80, 255});
        if (*d.second) p.icon(icons, d.second, gx + s * 0.04, gy + gh * 0.5, gw - s * 0.08, gh * 0.45);
        break;
    }
    case Mark::straightened:
        // Bent open into a thin stick, lying across the picture.
        cairo_set_line_width(cr, std::max(3.0, s / 22));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        p.setColour({120, 130, 150, 255});
        cairo_move_to(cr, x + s * 0.05, y + s * 0.62);
        cairo_line_to(cr, x + s * 0.9, y + s * 0.62);
        cairo_arc_negative(cr, x + s * 0.9, y + s * 0.52, s * 0.1, M_PI / 2, -M_PI / 2);
        cairo_stroke(cr);
        break;
    case Mark::back:
        // The figure from behind: its shape in shadow, the carved star on it.
        p.icon(icons, d.icon, x, y, s, s);
        p.rect(x, y, s, s, {70, 50, 40, 170});
        p.text("★", x + s / 2, y + s * 0.55, s * 0.4, s * 0.5, {255, 220, 90, 255}, true);
        break;
    case Mark::holed:
        if (d.amount == 5) {
            // The five: a brass ring round a wide hole, its number beside it.
            p.ellipse(x + s * 0.42, y + s / 2, s * 0.38, s * 0.38, {214, 170, 60, 255});
            p.ellipse(x + s * 0.42, y + s / 2, s * 0.13, s * 0.13, d.ground);
            p.text("5", x + s * 0.88, y + s * 0.22, s * 0.3, s * 0.3, {90, 60, 20, 255}, false);
        } else {
            p.icon(icons, d.icon, x, y, s, s);
            p.text(std::to_string(int(d.amount)), x + s / 2, y + s / 2, s * 0.34, s * 0.6, {90, 60, 20, 255},
                   false);
        }
        break;
    case Mark::paperOn:
        board(p, x + s * 0.05, y + s * 0.05, s * 0.9, int(d.amount));
        // A sheet of paper stuck over half of it.
        p.rect(x + s * 0.1, y + s * 0.45, s * 0.8, s * 0.45, {250, 250, 244, 255});
        p.outlineRect(x + s * 0.1, y + s * 0.45, s * 0.8, s * 0.45, std::max(1.0, s / 60),
                      {150, 150, 150, 255});
        break;
    case Mark::cutCorner:
        board(p, x + s * 0.05, y + s * 0.05, s * 0.9, int(d.amount));
        break;
    }
}

} // namespace

bool isItemDrawing(const std::string& name) {
    return findItem(name) != nullptr;
}

std::vector<std::string> itemDrawingIcons() {
    std::vector<std::string> names;
    for (const ItemDrawing& d : itemDrawings) {
        if (*d.icon) names.push_back(d.icon);
        if (*d.second) names.push_back(d.second);
    }
    return names;
}

bool isEnglishTwin(const std::string& path) {
    return std::filesystem::path(path).stem().string().ends_with("_en");
}

std::string inLanguage(const std::string& text, bool english) {
    const auto slash = text.find(" / ");
    if (slash == std::string::npos) return text;
    return english ? text.substr(slash + 3) : text.substr(0, slash);
}

void drawItem(Painter& p, const IconSet& icons, const ManifestEntry& entry) {
    const ItemDrawing& d = *findItem(entry.args[1]);
    const std::string& look = entry.args[2];
    const double w = p.width();
    const double h = p.height();
    if (look == "lying") {
        const double s = std::min(w, h);
        p.ellipse(w / 2, h * 0.9, w * 0.4, h * 0.07, {0, 0, 0, 70});
        drawObjectIn(p, icons, d, (w - s) / 2, (h - s) / 2, s);
        return;
    }
    const double side = std::min(w, h);
    p.roundRect(0, 0, w, h, side * 0.12, d.ground.scaled(0.8));
    p.roundRect(side * 0.03, side * 0.03, w - side * 0.06, h - side * 0.06, side * 0.1, d.ground);
    if (look == "bar") {
        drawObjectIn(p, icons, d, w * (0.1 + d.dx), h * (0.1 + d.dy), side * 0.8);
        return;
    }
    // The close-up: the object large, its name and words under it in the picture's language.
    const bool english = isEnglishTwin(entry.path);
    drawObjectIn(p, icons, d, w * (0.18 + d.dx), h * (0.06 + d.dy / 2), side * 0.64);
    const Colour ink = d.ground.isLight() ? Colour{30, 30, 40, 255} : Colour{250, 250, 245, 255};
    double y = h * 0.77;
    for (const std::string& text : entry.texts) {
        p.text(inLanguage(text, english), w / 2, y, y == h * 0.77 ? side * 0.09 : side * 0.065, w * 0.88, ink,
               false);
        y += side * 0.1;
    }
}

} // namespace halvard::assets
