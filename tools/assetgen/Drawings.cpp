#include "Drawings.h"

#include "Backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace halvard::assets {
namespace {

enum class Shape {
    icon,
    board,
    sign,
    window,
    counter,
    pillar,
    doors,
    screen,
    glassfloor,
    light,
    rail,
    stairs,
    frame,
    shelf,
    person,
    bench,
    segments
};

struct Drawing {
    const char* name;
    Shape shape;
    Colour colour;
    const char* icon; // "" when the shape alone says it
};

// Named once here; the scene files say which goes where.
const Drawing drawings[] = {
    {"sofa", Shape::icon, {}, "couch-and-lamp"},
    {"poster", Shape::board, {250, 246, 232, 255}, "round-pushpin"},
    {"notice", Shape::board, {255, 252, 214, 255}, "pushpin"},
    {"price-list", Shape::board, {250, 246, 232, 255}, "label"},
    {"menu-board", Shape::board, {46, 70, 56, 255}, "hot-beverage"},
    {"photo-board", Shape::board, {238, 232, 222, 255}, "framed-picture"},
    {"history-board", Shape::board, {232, 220, 196, 255}, "framed-picture"},
    {"guide-board", Shape::board, {230, 240, 250, 255}, "world-map"},
    {"mascot-board", Shape::board, {255, 214, 90, 255}, "teddy-bear"},
    {"lift-buttons", Shape::board, {190, 196, 204, 255}, "up-arrow"},
    {"sign", Shape::sign, {40, 96, 170, 255}, ""},
    {"exit-sign", Shape::sign, {30, 150, 80, 255}, "door"},
    {"window", Shape::window, {}, ""},
    {"ceiling-light", Shape::light, {255, 240, 190, 255}, ""},
    {"dark-light", Shape::light, {56, 56, 60, 255}, ""},
    {"emergency-light", Shape::light, {255, 120, 90, 255}, ""},
    {"elevator", Shape::doors, {176, 184, 196, 255}, "elevator"},
    {"gate", Shape::doors, {120, 124, 132, 255}, "locked"},
    {"queue", Shape::person, {90, 110, 170, 255}, "busts-in-silhouette"},
    {"tourists", Shape::person, {170, 90, 90, 255}, "camera-with-flash"},
    {"man-red-cap", Shape::person, {220, 40, 40, 255}, "man-standing"},
    // The story's people, each always the same figure in the same colours: Ryo in blue, Mika in red,
    // Ryo's little brother in green, the stranger in the corner in grey.
    {"ryo", Shape::person, {40, 90, 200, 255}, "man"},
    {"mika", Shape::person, {220, 50, 70, 255}, "woman"},
    {"brother", Shape::person, {40, 160, 80, 255}, "boy"},
    {"stranger", Shape::person, {110, 110, 120, 255}, "man-detective"},
    {"phone", Shape::icon, {}, "mobile-phone"},
    {"ring", Shape::icon, {}, "ring"},
    {"heart", Shape::icon, {}, "red-heart"},
    {"message", Shape::icon, {}, "speech-balloon"},
    {"radio", Shape::icon, {}, "radio"},
    {"moon", Shape::icon, {}, "crescent-moon"},
    {"sunrise", Shape::icon, {}, "sunrise"},
    {"medal", Shape::icon, {}, "1st-place-medal"},
    {"box", Shape::icon, {}, "package"},
    {"drink", Shape::icon, {}, "tropical-drink"},
    {"man-blue-cap", Shape::person, {40, 90, 220, 255}, "man-standing"},
    {"speaker", Shape::icon, {}, "speaker-high-volume"},
    {"camera", Shape::icon, {}, "video-camera"},
    {"bird", Shape::icon, {}, "bird"},
    {"extinguisher", Shape::icon, {}, "fire-extinguisher"},
    {"bin", Shape::icon, {}, "wastebasket"},
    {"plant", Shape::icon, {}, "potted-plant"},
    {"stick", Shape::icon, {}, "wood"},
    {"footprints", Shape::icon, {}, "footprints"},
    {"padlock", Shape::icon, {}, "locked"},
    {"shrine", Shape::icon, {}, "shinto-shrine"},
    {"drums", Shape::icon, {}, "drum"},
    {"microphone", Shape::icon, {}, "microphone"},
    {"telephone", Shape::icon, {}, "telephone"},
    {"telescope", Shape::icon, {}, "telescope"},
    {"lantern", Shape::icon, {}, "red-paper-lantern"},
    {"note", Shape::icon, {}, "memo"},
    {"star", Shape::icon, {}, "glowing-star"},
    {"pillar", Shape::pillar, {226, 220, 210, 255}, ""},
    {"handrail", Shape::rail, {150, 156, 166, 255}, ""},
    {"stairs-up", Shape::stairs, {170, 150, 128, 255}, "up-arrow"},
    {"stairs-down", Shape::stairs, {150, 150, 160, 255}, "down-arrow"},
    {"bench", Shape::bench, {150, 104, 70, 255}, ""},
    {"counter", Shape::counter, {150, 100, 64, 255}, ""},
    {"cafe-counter", Shape::counter, {96, 60, 40, 255}, "hot-beverage"},
    {"ticket-desk", Shape::counter, {80, 110, 150, 255}, "admission-tickets"},
    {"binocular-counter", Shape::counter, {96, 120, 150, 255}, "telescope"},
    {"engraver", Shape::counter, {120, 120, 132, 255}, "1st-place-medal"},
    {"offering-box", Shape::counter, {120, 70, 40, 255}, "coin"},
    {"pedestal", Shape::counter, {200, 196, 188, 255}, "glowing-star"},
    {"stage", Shape::counter, {80, 50, 90, 255}, "microphone"},
    {"kitchen", Shape::counter, {210, 210, 214, 255}, "cooking"},
    {"till", Shape::counter, {200, 120, 80, 255}, "receipt"},
    {"dj-booth", Shape::counter, {40, 40, 60, 255}, "musical-keyboard"},
    {"shop-shelf", Shape::shelf, {170, 130, 90, 255}, "shopping-bags"},
    {"medal-case", Shape::shelf, {90, 100, 120, 255}, "1st-place-medal"},
    {"plush-pile", Shape::shelf, {240, 200, 120, 255}, "teddy-bear"},
    {"votive-rack", Shape::shelf, {170, 120, 70, 255}, "placard"},
    {"phone-shelf", Shape::shelf, {150, 110, 80, 255}, "telephone"},
    {"goods-shelf", Shape::shelf, {190, 150, 110, 255}, "teddy-bear"},
    {"terrace", Shape::shelf, {180, 150, 120, 255}, "chair"},
    {"television", Shape::screen, {20, 24, 30, 255}, ""},
    {"lit-television", Shape::screen, {60, 140, 200, 255}, ""},
    {"segment-screen", Shape::segments, {20, 20, 24, 255}, ""},
    {"glass-floor", Shape::glassfloor, {}, ""},
    {"board-frame", Shape::frame, {230, 200, 90, 255}, ""},
    {"gap", Shape::frame, {24, 22, 30, 255}, ""},
    {"glow", Shape::light, {255, 250, 170, 255}, ""},
    {"floor-arrow", Shape::icon, {}, "right-arrow"},
    {"coin-slot", Shape::icon, {}, "coin"},
    {"socket", Shape::icon, {}, "electric-plug"},
    {"figure", Shape::icon, {}, "japanese-dolls"},
    {"lady", Shape::person, {200, 80, 140, 255}, "woman-standing"},
    {"musicians", Shape::person, {120, 60, 160, 255}, "man-singer"},
    {"coin-tray", Shape::shelf, {150, 120, 90, 255}, "coin"},
    {"billboard", Shape::sign, {230, 236, 240, 255}, ""},
    {"keyboard-screen", Shape::screen, {30, 70, 110, 255}, ""},
    {"sky-picture", Shape::board, {120, 190, 250, 255}, "cityscape"},
    {"glass-panel", Shape::frame, {170, 220, 240, 255}, ""},
};

const Drawing* find(const std::string& name) {
    for (const Drawing& d : drawings)
        if (name == d.name) return &d;
    return nullptr;
}

// A shadow under what stands on the floor, so an object reads against any ground.
void groundShadow(Painter& p, double x, double y, double w, double h) {
    p.ellipse(x + w / 2, y + h * 0.96, w * 0.45, std::max(4.0, h * 0.06), {0, 0, 0, 90});
}

void words(Painter& p, const std::string& text, double cx, double cy, double w, double h, Colour ink,
           bool outlined) {
    if (text.empty()) return;
    // A "日本語 / English" text reads on two lines.
    const auto slash = text.find(" / ");
    if (slash == std::string::npos) {
        p.text(text, cx, cy, std::min(h * 0.8, 56.0), w * 0.92, ink, outlined);
        return;
    }
    const double size = std::min(h * 0.4, 44.0);
    p.text(text.substr(0, slash), cx, cy - size * 0.6, size, w * 0.92, ink, outlined);
    p.text(text.substr(slash + 3), cx, cy + size * 0.6, size, w * 0.92, ink, outlined);
}

void drawShape(Painter& p, const IconSet& icons, const Scene& scene, const Drawing& d, const SceneObject& o,
               bool padded) {
    const double x = std::max(0, o.x), y = std::max(0, o.y);
    const double w = std::min(o.x + o.w, p.width()) - x, h = std::min(o.y + o.h, p.height()) - y;
    if (w <= 0 || h <= 0) return;
    const Colour ink = d.colour.isLight() ? Colour{30, 30, 40, 255} : Colour{250, 250, 245, 255};
    const FloorColours floor = floorColours(scene.floor);
    const double side = std::min(w, h);
    // A soft pad under the object, darker on a light ground and lighter on a dark one, so that the
    // place reads as something to look at even where the object is slim.
    const bool light = p.brightness(x, y, w, h) > 110;
    if (padded)
        p.roundRect(x, y, w, h, side * 0.12, light ? Colour{30, 26, 40, 120} : Colour{255, 250, 230, 120});
    switch (d.shape) {
    case Shape::icon:
        groundShadow(p, x, y, w, h);
        p.icon(icons, d.icon, x, y, w, h);
        words(p, o.text, x + w / 2, y + h * 0.85, w, h * 0.2, {255, 255, 255, 255}, true);
        break;
    case Shape::board:
        p.roundRect(x + 3, y + 5, w - 2, h - 2, side * 0.06, {0, 0, 0, 80});
        p.roundRect(x, y, w - 4, h - 6, side * 0.06, d.colour.scaled(0.6));
        p.roundRect(x + side * 0.05, y + side * 0.05, w - 4 - side * 0.1, h - 6 - side * 0.1, side * 0.04,
                    d.colour);
        p.icon(icons, d.icon, x + w * 0.2, y + h * 0.08, w * 0.6, o.text.empty() ? h * 0.8 : h * 0.42);
        words(p, o.text, x + w / 2, y + h * 0.72, w * 0.86, h * 0.3, ink, false);
        break;
    case Shape::sign:
        p.rect(x + w * 0.3, y, 4, h * 0.2, {90, 90, 90, 255});
        p.rect(x + w * 0.7, y, 4, h * 0.2, {90, 90, 90, 255});
        p.roundRect(x, y + h * 0.2, w, h * 0.8, side * 0.08, d.colour);
        p.roundRect(x + 4, y + h * 0.2 + 4, w - 8, h * 0.8 - 8, side * 0.06, d.colour.scaled(1.2));
        if (*d.icon) p.icon(icons, d.icon, x + 6, y + h * 0.25, h * 0.7, h * 0.7);
        words(p, o.text, x + w / 2 + (*d.icon ? h * 0.3 : 0), y + h * 0.6, w * 0.9 - (*d.icon ? h * 0.7 : 0),
              h * 0.6, ink, false);
        break;
    case Shape::window:
        Backdrop::outside(p, x, y, w, h, scene.facing + (x + w / 2 - p.width() / 2.0) / p.width() * 60, 30,
                          0.6);
        p.rect(x, y, w, h, {210, 235, 255, 50});
        p.outlineRect(x, y, w, h, std::max(6.0, side * 0.05), floor.trim);
        p.rect(x + w / 2 - 3, y, 6, h, floor.trim);
        words(p, o.text, x + w / 2, y + h * 0.15, w, h * 0.2, {255, 255, 255, 255}, true);
        break;
    case Shape::counter: {
        const double top = y + h * 0.3;
        groundShadow(p, x, y, w, h);
        p.rect(x, top, w, h * 0.7, d.colour);
        p.rect(x - 4, top - h * 0.06, w + 8, h * 0.08, d.colour.scaled(1.3));
        p.rect(x, top + h * 0.1, w, 3, d.colour.scaled(0.7));
        if (*d.icon) p.icon(icons, d.icon, x + w * 0.25, y, w * 0.5, h * 0.32);
        words(p, o.text, x + w / 2, top + h * 0.4, w * 0.9, h * 0.35, ink, false);
        break;
    }
    case Shape::pillar:
        p.verticalGradient(x, y, w, h, d.colour.scaled(1.05), d.colour.scaled(0.8));
        p.rect(x, y, w * 0.12, h, d.colour.scaled(0.7));
        p.rect(x, y + h * 0.3, w, h * 0.16, floor.trim);
        words(p, o.text, x + w / 2, y + h * 0.38, w * 0.9, h * 0.13, {255, 255, 255, 255}, false);
        break;
    case Shape::doors:
        p.rect(x, y, w, h, floor.trim);
        p.rect(x + w * 0.06, y + h * 0.16, w * 0.43, h * 0.84, d.colour);
        p.rect(x + w * 0.51, y + h * 0.16, w * 0.43, h * 0.84, d.colour.scaled(0.9));
        p.icon(icons, d.icon, x + w * 0.3, y + h * 0.01, w * 0.4, h * 0.14);
        words(p, o.text, x + w / 2, y + h * 0.55, w * 0.8, h * 0.16, {255, 255, 255, 255}, true);
        break;
    case Shape::screen:
    case Shape::segments:
        p.roundRect(x, y, w, h, side * 0.06, {30, 30, 34, 255});
        p.rect(x + side * 0.07, y + side * 0.07, w - side * 0.14, h - side * 0.14, d.colour);
        if (d.shape == Shape::segments) {
            words(p, o.text, x + w / 2, y + h / 2, w * 0.8, h * 0.5, {255, 90, 60, 255}, false);
        } else {
            words(p, o.text, x + w / 2, y + h / 2, w * 0.8, h * 0.4, {255, 255, 255, 255}, false);
        }
        break;
    case Shape::glassfloor:
        p.rect(x, y, w, h, floor.trim);
        Backdrop::below(p, x + 6, y + 6, w - 12, h - 12, unsigned(o.x + o.y));
        p.rect(x + 6, y + 6, w - 12, h - 12, {200, 235, 255, 70});
        words(p, o.text, x + w / 2, y + h / 2, w * 0.9, h * 0.3, {255, 255, 255, 255}, true);
        break;
    case Shape::light:
        p.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, d.colour.withAlpha(90));
        p.ellipse(x + w / 2, y + h / 2, w / 3, h / 3, d.colour);
        break;
    case Shape::rail:
        p.rect(x, y + h * 0.1, w, std::max(8.0, h * 0.06), d.colour);
        for (int post = 0; post <= 4; ++post)
            p.rect(x + post * (w - 10) / 4, y + h * 0.1, 10, h * 0.9, d.colour.scaled(0.8));
        break;
    case Shape::stairs:
        for (int step = 0; step < 8; ++step)
            p.rect(x + step * w / 16, y + h * step / 8, w - step * w / 8, h / 8 - 2,
                   d.colour.scaled(0.7 + 0.05 * step));
        p.icon(icons, d.icon, x + w * 0.3, y + h * 0.05, w * 0.4, h * 0.3);
        words(p, o.text, x + w / 2, y + h * 0.45, w, h * 0.14, {255, 255, 255, 255}, true);
        break;
    case Shape::frame:
        p.rect(x, y, w, h, d.colour.withAlpha(70));
        p.outlineRect(x, y, w, h, std::max(6.0, side * 0.06), d.colour);
        words(p, o.text, x + w / 2, y + h / 2, w * 0.9, h * 0.3, {255, 255, 255, 255}, true);
        break;
    case Shape::shelf: {
        groundShadow(p, x, y, w, h);
        p.rect(x, y, w, h, d.colour.scaled(0.6));
        const int rows = h > w * 1.4 ? 3 : 2;
        const int columns = std::max(1, int(w / (h / rows)));
        for (int r = 0; r < rows; ++r) {
            const double ry = y + r * h / rows;
            p.rect(x, ry + h / rows - 6, w, 6, d.colour);
            for (int c = 0; c < columns; ++c)
                p.icon(icons, d.icon, x + c * w / columns + 2, ry + 4, w / columns - 4, h / rows - 12);
        }
        words(p, o.text, x + w / 2, y - 16, w * 1.2, 30, {255, 255, 255, 255}, true);
        break;
    }
    case Shape::person:
        groundShadow(p, x, y, w, h);
        p.icon(icons, d.icon, x, y + h * 0.08, w, h * 0.92);
        // A standing figure wears its colour as a cap; a face as a scarf under the chin.
        if (std::strcmp(d.icon, "man-standing") == 0)
            p.ellipse(x + w / 2, y + h * 0.1, side * 0.18, side * 0.08, d.colour);
        else
            p.roundRect(x + w / 2 - side * 0.3, y + h * 0.08 + (h * 0.92 + side) / 2 - side * 0.12,
                        side * 0.6, side * 0.12, side * 0.05, d.colour);
        break;
    case Shape::bench:
        groundShadow(p, x, y, w, h);
        p.rect(x, y + h * 0.45, w, h * 0.14, d.colour);
        p.rect(x, y + h * 0.15, w, h * 0.12, d.colour.scaled(0.85));
        p.rect(x + w * 0.08, y + h * 0.55, w * 0.06, h * 0.42, {70, 70, 76, 255});
        p.rect(x + w * 0.86, y + h * 0.55, w * 0.06, h * 0.42, {70, 70, 76, 255});
        break;
    }
}

} // namespace

bool isDrawing(const std::string& name) {
    return find(name) != nullptr;
}

std::vector<std::string> drawingIcons() {
    std::vector<std::string> names;
    for (const Drawing& d : drawings)
        if (*d.icon) names.push_back(d.icon);
    return names;
}

void drawObject(Painter& painter, const IconSet& icons, const Scene& scene, const SceneObject& object,
                bool padded) {
    drawShape(painter, icons, scene, *find(object.drawing), object, padded);
}

} // namespace halvard::assets
