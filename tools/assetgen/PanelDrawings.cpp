#include "PanelDrawings.h"

#include "Backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

namespace halvard::assets {
namespace {

const Colour ink{40, 32, 24, 255};
const Colour paper{246, 240, 226, 255};
const Colour cream{252, 248, 236, 255};
const Colour navy{34, 48, 78, 255};

// The colour taken part of the way to white.
Colour lighter(Colour c, double part) {
    auto up = [part](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * part); };
    return {up(c.r), up(c.g), up(c.b), c.a};
}

struct Look {
    const ManifestEntry& entry;
    double w, h;
    bool pressed;    // "_o" before the extension: the face while a finger is on it
    std::string arg; // the word after the look (an icon's name, a board's number)
};

// "@X,Y text" or "@X,Y,W text": the place (fractions, Y from the bottom) and the widest the text may be.
bool placed(const std::string& text, double& fx, double& fy, double& fw, std::string& rest) {
    const auto space = text.find(' ');
    fw = 0;
    if (text.size() < 2 || text[0] != '@' || space == std::string::npos ||
        std::sscanf(text.c_str() + 1, "%lf,%lf,%lf", &fx, &fy, &fw) < 2)
        return false;
    rest = text.substr(space + 1);
    return true;
}

// The texts placed with "@X,Y" at their places, the others one under the other around the middle.
void words(Painter& p, const Look& l, double size, Colour colour, bool outlined = false) {
    std::vector<std::string> free;
    for (const auto& text : l.entry.texts) {
        double fx = 0, fy = 0, fw = 0;
        std::string rest;
        if (placed(text, fx, fy, fw, rest))
            p.text(rest, fx * l.w, (1 - fy) * l.h, size, fw > 0 ? fw * l.w : l.w * 0.9, colour, outlined);
        else
            free.push_back(text);
    }
    const double skip = size * 1.25;
    double y = l.h / 2 - skip * (static_cast<double>(free.size()) - 1) / 2;
    for (const auto& text : free) {
        p.text(text, l.w / 2, y, size, l.w * 0.86, colour, outlined);
        y += skip;
    }
}

// A raised face: a darker rim under a rounded top, lighter along its upper edge.
void face(Painter& p, double x, double y, double w, double h, Colour colour, double radius) {
    p.roundRect(x, y + h * 0.06, w, h * 0.94, radius, colour.scaled(0.55));
    p.roundRect(x, y, w, h * 0.92, radius, colour);
    p.roundRect(x + w * 0.06, y + h * 0.04, w * 0.88, h * 0.18, radius * 0.7, lighter(colour, 0.25));
}

void button(Painter& p, const Look& l) {
    const Colour base = l.pressed ? Colour{196, 120, 40, 255} : Colour{46, 104, 150, 255};
    face(p, 2, 2, l.w - 4, l.h - 4, base, l.h * 0.3);
    words(p, l, std::clamp(l.h * 0.42, 20.0, 44.0), cream);
}

void key(Painter& p, const Look& l) {
    const Colour base = l.pressed ? Colour{250, 196, 80, 255} : Colour{238, 234, 222, 255};
    face(p, 2, 2, l.w - 4, l.h - 4, base, l.h * 0.16);
    words(p, l, l.h * 0.56, ink);
}

void dial(Painter& p, const Look& l) {
    face(p, 4, 4, l.w - 8, l.h - 8, {52, 62, 78, 255}, l.h * 0.22);
    words(p, l, l.h * 0.58, cream);
}

void badge(Painter& p, const Look& l) {
    p.ellipse(l.w / 2, l.h / 2, l.w * 0.47, l.h * 0.47, {120, 70, 40, 255});
    p.ellipse(l.w / 2, l.h / 2, l.w * 0.4, l.h * 0.4, {238, 200, 120, 255});
    words(p, l, l.h * 0.55, ink);
}

// A sheet of paper the game writes on (dark text), its own words, if any, in ink.
void card(Painter& p, const Look& l) {
    p.roundRect(0, 0, l.w, l.h, std::min(l.w, l.h) * 0.06, {150, 120, 84, 255});
    const double rim = std::max(3.0, std::min(l.w, l.h) * 0.025);
    p.roundRect(rim, rim, l.w - 2 * rim, l.h - 2 * rim, std::min(l.w, l.h) * 0.05, paper);
    words(p, l, std::clamp(l.h * 0.3, 20.0, 40.0), ink);
}

// A dark band across the top of a page (the web page's header).
void header(Painter& p, const Look& l) {
    p.verticalGradient(0, 0, l.w, l.h, lighter(navy, 0.15), navy);
    p.rect(0, l.h - 4, l.w, 4, {200, 160, 80, 255});
}

// A hint's row: a light bulb and the hint's name.
void row(Painter& p, const Look& l, const IconSet& icons) {
    const Colour base = l.pressed ? Colour{250, 220, 150, 255} : cream;
    p.roundRect(2, 2, l.w - 4, l.h - 4, l.h * 0.2, {150, 120, 84, 255});
    p.roundRect(6, 6, l.w - 12, l.h - 12, l.h * 0.17, base);
    p.icon(icons, l.arg.empty() ? "light-bulb" : l.arg, l.h * 0.15, l.h * 0.15, l.h * 0.7, l.h * 0.7);
    for (const auto& text : l.entry.texts)
        // Right of the bulb and clear of the lock the game lays at the row's right end.
        p.text(text, (l.h * 0.9 + l.w * 0.86) / 2, l.h / 2, l.h * 0.34, l.w * 0.86 - l.h * 0.9, ink);
}

// A HUD button: its icon on a dark rounded face, no words.
void icon(Painter& p, const Look& l, const IconSet& icons) {
    face(p, 3, 3, l.w - 6, l.h - 6, l.pressed ? Colour{196, 120, 40, 255} : navy, std::min(l.w, l.h) * 0.22);
    const double side = std::min(l.w, l.h) * 0.66;
    p.icon(icons, l.arg, (l.w - side) / 2, (l.h - side) / 2 - l.h * 0.02, side, side);
}

// An icon alone on a transparent ground (the hint's lock, the position on the map).
void mark(Painter& p, const Look& l, const IconSet& icons) {
    p.icon(icons, l.arg, 0, 0, l.w, l.h);
}

// The map button's folded map: three panels bent in turn, a dotted path to a pin.
void foldedMap(Painter& p, const Look& l) {
    face(p, 3, 3, l.w - 6, l.h - 6, navy, std::min(l.w, l.h) * 0.22);
    cairo_t* cr = p.cairo();
    const double x0 = l.w * 0.18, y0 = l.h * 0.24, pw = l.w * 0.21, ph = l.h * 0.52, bend = l.h * 0.06;
    const Colour panels[] = {{236, 222, 178, 255}, {210, 196, 150, 255}, {236, 222, 178, 255}};
    for (int i = 0; i < 3; ++i) {
        const double x = x0 + i * pw;
        const double top = i % 2 ? y0 + bend : y0;
        const double next = i % 2 ? y0 : y0 + bend;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + pw, next);
        cairo_line_to(cr, x + pw, next + ph);
        cairo_line_to(cr, x, top + ph);
        cairo_close_path(cr);
        p.setColour(panels[i]);
        cairo_fill(cr);
    }
    p.setColour({70, 140, 90, 255});
    cairo_rectangle(cr, x0 + pw * 0.2, y0 + ph * 0.55, pw * 0.7, ph * 0.3);
    cairo_fill(cr);
    p.setColour({210, 60, 50, 255});
    cairo_set_line_width(cr, std::max(2.0, l.w / 36));
    const double dash[] = {l.w / 30, l.w / 40};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x0 + pw * 0.3, y0 + ph * 0.85);
    cairo_curve_to(cr, x0 + pw * 1.2, y0 + ph * 0.2, x0 + pw * 1.8, y0 + ph * 0.9, x0 + pw * 2.6,
                   y0 + ph * 0.35);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    p.ellipse(x0 + pw * 2.6, y0 + ph * 0.3, l.w * 0.06, l.w * 0.06, {220, 50, 40, 255});
}

// A round close button with a white cross.
void close(Painter& p, const Look& l) {
    p.ellipse(l.w / 2, l.h / 2 + l.h * 0.03, l.w * 0.46, l.h * 0.46, {110, 30, 30, 255});
    p.ellipse(l.w / 2, l.h / 2, l.w * 0.44, l.h * 0.44, {200, 60, 54, 255});
    cairo_t* cr = p.cairo();
    p.setColour(cream);
    cairo_set_line_width(cr, l.w * 0.11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double a = l.w * 0.3, b = l.w * 0.7;
    cairo_move_to(cr, a, a);
    cairo_line_to(cr, b, b);
    cairo_move_to(cr, b, a);
    cairo_line_to(cr, a, b);
    cairo_stroke(cr);
}

// A place to go on the map: a white ring around a green dot.
void point(Painter& p, const Look& l) {
    p.ellipse(l.w / 2, l.h / 2, l.w * 0.45, l.h * 0.45, {255, 255, 255, 230});
    p.ellipse(l.w / 2, l.h / 2, l.w * 0.34, l.h * 0.34, {40, 150, 80, 255});
    p.ellipse(l.w / 2, l.h / 2, l.w * 0.14, l.h * 0.14, {230, 255, 230, 255});
}

// The bar's mark round the item picked: a thick golden frame, open in the middle.
void picked(Painter& p, const Look& l) {
    cairo_t* cr = p.cairo();
    const double line = l.w * 0.09;
    const double r = l.w * 0.16;
    for (const auto& [colour, width] :
         {std::pair{Colour{120, 70, 10, 255}, line}, {Colour{250, 200, 60, 255}, line * 0.6}}) {
        const double x = line / 2, y = line / 2, w = l.w - line, h = l.h - line;
        p.roundRectPath(x, y, w, h, r);
        p.setColour(colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
}

// A board of the glass floor: a pane of tinted glass filling its third of the frame (the three
// boards laid together fill it), with its own tint and lines so each can be told apart.
void glass(Painter& p, const Look& l) {
    const int n = std::clamp(std::atoi(l.arg.c_str()), 1, 3) - 1;
    const Colour tints[] = {{120, 190, 230, 170}, {140, 220, 180, 170}, {200, 170, 230, 170}};
    const double pw = l.w / 3;
    const double x = n * pw;
    p.rect(x + 2, 4, pw - 4, l.h - 8, tints[n]);
    p.outlineRect(x + 2, 4, pw - 4, l.h - 8, 5, tints[n].scaled(0.5).withAlpha(255));
    cairo_t* cr = p.cairo();
    p.setColour({255, 255, 255, 150});
    cairo_set_line_width(cr, 6);
    for (int i = 0; i <= n; ++i) {
        cairo_move_to(cr, x + pw * (0.2 + 0.18 * i), l.h * 0.12);
        cairo_line_to(cr, x + pw * (0.05 + 0.18 * i), l.h * 0.4);
    }
    cairo_stroke(cr);
}

// The shadow a board casts on the glass floor: a dark patch across the width its word is given
// ("@X,Y,W"), the word cut out of the board, so that the light through it writes the letters. The
// three shadows lie on the same place and their words follow one another.
void shadow(Painter& p, const Look& l) {
    for (const auto& text : l.entry.texts) {
        double fx = 0, fy = 0, fw = 0;
        std::string rest;
        if (!placed(text, fx, fy, fw, rest) || fw <= 0) continue;
        p.roundRect((fx - fw / 2) * l.w, l.h * 0.12, fw * l.w, l.h * 0.76, 10, {20, 24, 36, 150});
        p.text(rest, fx * l.w, (1 - fy) * l.h, l.h * 0.28, fw * l.w, {255, 244, 200, 255}, true);
    }
}

// A floor's plan: the eight rooms round the lift, the rooms' names on them.
void plan(Painter& p, const Look& l) {
    p.verticalGradient(0, 0, l.w, l.h, {40, 66, 104, 255}, {26, 44, 74, 255});
    p.outlineRect(6, 6, l.w - 12, l.h - 12, 4, {200, 220, 240, 255});
    const double xs[] = {0.28, 0.5, 0.72};
    const double ys[] = {0.19, 0.38, 0.57};
    const double cw = l.w * 0.21, ch = l.h * 0.17;
    // A room closed for now ("×" after its name) is greyed.
    auto closedAt = [&l](double x, double y) {
        for (const auto& text : l.entry.texts) {
            double fx = 0, fy = 0, fw = 0;
            std::string rest;
            if (placed(text, fx, fy, fw, rest) && std::abs(fx - x) < 0.03 && std::abs(fy - y) < 0.03 &&
                rest.ends_with("×"))
                return true;
        }
        return false;
    };
    for (const double fy : ys)
        for (const double fx : xs) {
            const double cx = fx * l.w, cy = (1 - fy) * l.h;
            if (fx == 0.5 && fy == 0.38) {
                p.ellipse(cx, cy, cw * 0.35, cw * 0.35, {200, 220, 240, 255});
                p.ellipse(cx, cy, cw * 0.25, cw * 0.25, {90, 110, 140, 255});
                continue;
            }
            p.roundRect(cx - cw / 2, cy - ch / 2, cw, ch, 10,
                        closedAt(fx, fy) ? Colour{150, 150, 158, 255} : Colour{226, 232, 240, 255});
        }
    for (const auto& text : l.entry.texts) {
        double fx = 0, fy = 0, fw = 0;
        std::string rest;
        if (!placed(text, fx, fy, fw, rest)) continue;
        const bool title = fy > 0.8;
        p.text(rest, fx * l.w, (1 - fy) * l.h, title ? 36 : 26, title ? l.w * 0.9 : cw * 0.94,
               title ? cream : ink);
    }
}

// The title: our tower in a dusk sky over the city, the game's name above, what to do below.
void title(Painter& p, const Look& l) {
    p.verticalGradient(0, 0, l.w, l.h * 0.8, {28, 40, 96, 255}, {240, 150, 110, 255});
    for (int b = 0; b < 12; ++b) {
        const double bh = l.h * (0.05 + 0.025 * ((b * 7) % 5));
        p.rect(l.w * (0.01 + 0.085 * b), l.h * 0.82 - bh, l.w * 0.075, bh, {60, 54, 86, 255});
    }
    Backdrop::tower(p, l.w * 0.5, l.h * 0.22, l.h * 0.62, l.w * 0.34);
    p.rect(0, l.h * 0.82, l.w, l.h * 0.18, {40, 60, 90, 255});
    const auto& t = l.entry.texts;
    if (!t.empty()) p.text(t[0], l.w / 2, l.h * 0.1, 60, l.w * 0.9, cream, true);
    if (t.size() > 1) p.text(t[1], l.w / 2, l.h * 0.9, 40, l.w * 0.9, cream, true);
}

// A help page: a picture of what to do, its words large under it.
void page(Painter& p, const Look& l, const IconSet& icons) {
    p.roundRect(0, 0, l.w, l.h, 24, {150, 120, 84, 255});
    p.roundRect(8, 8, l.w - 16, l.h - 16, 20, paper);
    p.icon(icons, l.arg, l.w * 0.2, l.h * 0.12, l.w * 0.6, l.h * 0.5);
    double y = l.h * 0.74;
    for (const auto& text : l.entry.texts) {
        p.text(text, l.w / 2, y, 36, l.w * 0.88, ink);
        y += 48;
    }
}

using Drawing = void (*)(Painter&, const Look&, const IconSet&);

const std::map<std::string, Drawing>& drawings() {
    static const std::map<std::string, Drawing> table{
        {"button", [](Painter& p, const Look& l, const IconSet&) { button(p, l); }},
        {"key", [](Painter& p, const Look& l, const IconSet&) { key(p, l); }},
        {"dial", [](Painter& p, const Look& l, const IconSet&) { dial(p, l); }},
        {"badge", [](Painter& p, const Look& l, const IconSet&) { badge(p, l); }},
        {"card", [](Painter& p, const Look& l, const IconSet&) { card(p, l); }},
        {"header", [](Painter& p, const Look& l, const IconSet&) { header(p, l); }},
        {"row", row},
        {"icon", icon},
        {"mark", mark},
        {"page", page},
        {"foldedmap", [](Painter& p, const Look& l, const IconSet&) { foldedMap(p, l); }},
        {"close", [](Painter& p, const Look& l, const IconSet&) { close(p, l); }},
        {"point", [](Painter& p, const Look& l, const IconSet&) { point(p, l); }},
        {"picked", [](Painter& p, const Look& l, const IconSet&) { picked(p, l); }},
        {"glass", [](Painter& p, const Look& l, const IconSet&) { glass(p, l); }},
        {"shadow", [](Painter& p, const Look& l, const IconSet&) { shadow(p, l); }},
        {"plan", [](Painter& p, const Look& l, const IconSet&) { plan(p, l); }},
        {"title", [](Painter& p, const Look& l, const IconSet&) { title(p, l); }},
    };
    return table;
}

} // namespace

bool isPanelLook(const std::string& look) {
    return drawings().count(look) > 0;
}

void drawPanel(Painter& painter, const IconSet& icons, const ManifestEntry& entry) {
    const auto [w, h] = entry.size();
    std::string stem = std::filesystem::path(entry.path).stem().string();
    if (stem.ends_with("_en")) stem.resize(stem.size() - 3);
    const Look look{entry, double(w), double(h), stem.ends_with("_o"),
                    entry.args.size() > 2 ? entry.args[2] : ""};
    drawings().at(entry.args[1])(painter, look, icons);
}

} // namespace halvard::assets
