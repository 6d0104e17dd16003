#include "Backdrop.h"

#include <algorithm>
#include <cmath>

namespace halvard::assets {
namespace {

// A number from 0 to 1 that only depends on n: the panorama must be the same in every picture.
double noise(int n) {
    std::uint32_t v = static_cast<std::uint32_t>(n) * 2654435761u;
    v ^= v >> 15;
    v *= 2246822519u;
    v ^= v >> 13;
    return (v & 0xffff) / 65535.0;
}

double wrap(double bearing) {
    return std::fmod(std::fmod(bearing, 360) + 360, 360);
}

// How near a bearing is to a compass direction, 1 on it and 0 from spread degrees off.
double near(double bearing, double direction, double spread) {
    const double d = std::abs(wrap(bearing - direction + 180) - 180);
    return std::max(0.0, 1 - d / spread);
}

bool isSea(double bearing) {
    return near(bearing, 180, 65) > 0;
}

} // namespace

FloorColours floorColours(const std::string& floor) {
    if (floor == "ground")
        return {{196, 190, 178, 255}, {172, 160, 142, 255}, {120, 112, 104, 255}, {84, 72, 60, 255}};
    if (floor == "special")
        return {{226, 232, 240, 255}, {196, 208, 224, 255}, {150, 160, 178, 255}, {70, 86, 120, 255}};
    return {{220, 206, 186, 255}, {200, 178, 148, 255}, {140, 110, 84, 255}, {96, 70, 50, 255}};
}

void Backdrop::outside(Painter& p, double x, double y, double w, double h, double bearing, double fov,
                       double horizon) {
    cairo_t* cr = p.cairo();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const double sky = y + h * horizon;
    // A dusk sky: deep blue above, warm at the horizon, warmest in the west where the sun went down.
    p.verticalGradient(x, y, w, sky - y, {40, 62, 120, 255}, {236, 150, 96, 255});
    const double degree = w / fov;
    const auto column = [&](double b) { return x + (wrap(b - bearing + fov / 2 + 180) - 180) * degree; };
    // Hills along the west and north-west, low ridges elsewhere.
    for (int layer = 0; layer < 2; ++layer) {
        cairo_move_to(cr, x, sky);
        for (double px = x; px <= x + w + 4; px += 4) {
            const double b = bearing + (px - x) / degree - fov / 2;
            const double height = (0.04 + 0.22 * near(b, 280, 80) + 0.04 * std::sin(b * 0.21 + layer)) * h *
                                  (layer ? 0.7 : 1.0);
            cairo_line_to(cr, px, sky - std::max(0.0, height) * (1 - isSea(b) * 0.9));
        }
        cairo_line_to(cr, x + w + 4, sky);
        cairo_close_path(cr);
        p.setColour(layer ? Colour{70, 92, 96, 255} : Colour{104, 118, 134, 255});
        cairo_fill(cr);
    }
    // The land, the sea in the south with its harbour, the river in the east.
    p.rect(x, sky, w, y + h - sky, {58, 72, 70, 255});
    for (double px = x; px < x + w; px += 2) {
        const double b = bearing + (px - x) / degree - fov / 2;
        if (isSea(b)) p.rect(px, sky, 2, y + h - sky, {46, 90, 138, 255});
        const double river = near(b, 95, 25);
        if (river > 0) {
            const double top = sky + (y + h - sky) * (0.15 + 0.5 * (1 - river));
            p.rect(px, top, 2, (y + h - sky) * 0.12 * river + 2, {70, 120, 160, 255});
        }
    }
    // Buildings on every bearing over land: tall and close together in the north, low houses on the
    // hills, each with lit windows.
    for (int n = int(std::floor(bearing - fov / 2)) * 2; n <= int(std::ceil(bearing + fov / 2)) * 2; ++n) {
        const double b = n / 2.0;
        if (isSea(b) && near(b, 180, 45) > 0) continue;
        const double density = 0.25 + 0.75 * near(b, 0, 70) + 0.3 * near(b, 90, 40);
        if (noise(n) > density) continue;
        const double bh = h * (0.03 + 0.22 * density * noise(n + 7000));
        const double bw = degree * (0.4 + 0.5 * noise(n + 3000));
        const double bx = column(b);
        const double depth = 0.02 + 0.08 * noise(n + 9000);
        const double by = sky + h * depth - bh;
        const Colour body = Colour{88, 96, 118, 255}.scaled(0.7 + 0.5 * noise(n + 11));
        p.rect(bx, by, bw, bh, body);
        for (double wy = by + 4; wy < by + bh - 4; wy += std::max(4.0, h / 90))
            for (double wx = bx + 2; wx < bx + bw - 2; wx += std::max(4.0, w / 200))
                if (noise(int(wx * 7 + wy * 13) + n) > 0.55) p.rect(wx, wy, 2, 2, {255, 224, 140, 255});
    }
    // Invented landmarks: the white assembly hall in the north, the ferris wheel by the harbour, the
    // lake under the western hills and the boats on the river.
    if (near(bearing, 0, fov / 2 + 20) > 0) {
        const double cx = column(2);
        p.rect(cx - degree * 4, sky - h * 0.05, degree * 8, h * 0.08, {240, 240, 236, 255});
        p.ellipse(cx, sky - h * 0.05, degree * 4, h * 0.05, {248, 248, 244, 255});
    }
    if (near(bearing, 200, fov / 2 + 20) > 0) {
        const double cx = column(200);
        const double r = h * 0.13;
        cairo_set_line_width(cr, std::max(2.0, r / 18));
        p.setColour({236, 96, 120, 255});
        cairo_arc(cr, cx, sky - r * 0.9, r, 0, 2 * M_PI);
        cairo_stroke(cr);
        for (int spoke = 0; spoke < 12; ++spoke) {
            const double a = spoke * M_PI / 6;
            cairo_move_to(cr, cx, sky - r * 0.9);
            cairo_line_to(cr, cx + r * std::cos(a), sky - r * 0.9 + r * std::sin(a));
            p.ellipse(cx + r * std::cos(a), sky - r * 0.9 + r * std::sin(a), r / 9, r / 9,
                      spoke % 2 ? Colour{255, 214, 90, 255} : Colour{120, 200, 255, 255});
        }
        cairo_stroke(cr);
    }
    if (near(bearing, 270, fov / 2 + 20) > 0)
        p.ellipse(column(270), sky + h * 0.06, degree * 12, h * 0.03, {96, 150, 190, 255});
    if (near(bearing, 95, fov / 2 + 10) > 0)
        for (int boat = 0; boat < 3; ++boat)
            p.roundRect(column(86 + boat * 7), sky + h * (0.2 + 0.08 * boat), degree * 2.5, h * 0.015, 3,
                        {240, 236, 220, 255});
    cairo_restore(cr);
}

void Backdrop::tower(Painter& p, double cx, double top, double height, double width) {
    cairo_t* cr = p.cairo();
    const double foot = top + height;
    // The shaft, pale concrete lit from the west.
    cairo_move_to(cr, cx - width * 0.16, foot);
    cairo_line_to(cr, cx - width * 0.06, top + height * 0.14);
    cairo_line_to(cr, cx + width * 0.06, top + height * 0.14);
    cairo_line_to(cr, cx + width * 0.16, foot);
    cairo_close_path(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(cx - width * 0.16, 0, cx + width * 0.16, 0);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.86, 0.88, 0.86);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.56, 0.62, 0.64);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // The main deck's ring with its windows lit, and the smaller special deck above it.
    const auto deck = [&](double y, double half, double thick) {
        p.ellipse(cx, y + thick, half, thick * 0.6, {70, 86, 96, 255});
        p.rect(cx - half, y, 2 * half, thick, {214, 220, 222, 255});
        p.rect(cx - half, y + thick * 0.3, 2 * half, thick * 0.4, {255, 214, 120, 255});
        p.ellipse(cx, y, half, thick * 0.6, {236, 240, 240, 255});
    };
    deck(top + height * 0.36, width / 2, height * 0.05);
    deck(top + height * 0.2, width * 0.3, height * 0.04);
    p.rect(cx - width * 0.012, top, width * 0.024, height * 0.16, {180, 186, 190, 255});
    p.ellipse(cx, top, width * 0.02, width * 0.02, {255, 80, 60, 255});
}

void Backdrop::below(Painter& p, double x, double y, double w, double h, unsigned seed) {
    p.rect(x, y, w, h, {60, 74, 70, 255});
    // Streets and roofs seen from straight above.
    for (int i = 0; i < 40; ++i) {
        const double rx = x + w * noise(int(seed) + i);
        const double ry = y + h * noise(int(seed) + i + 100);
        const double rw = w * (0.05 + 0.1 * noise(int(seed) + i + 200));
        p.rect(rx, ry, rw, rw * 0.7,
               Colour{150, 120, 110, 255}.scaled(0.6 + 0.6 * noise(int(seed) + i + 300)));
    }
    p.rect(x, y + h * 0.45, w, h * 0.05, {90, 90, 96, 255});
    p.rect(x + w * 0.3, y, w * 0.05, h, {90, 90, 96, 255});
}

void Backdrop::draw(Painter& p, const Scene& scene) {
    const double w = p.width();
    const double h = p.height();
    const FloorColours c = floorColours(scene.floor);
    if (scene.backdrop == "clear") return;
    if (scene.backdrop == "tower") {
        // The tower from its foot against the outside all round.
        outside(p, 0, 0, w, h, scene.facing, 60, 0.8);
        tower(p, w / 2, h * 0.04, h * 0.76, w * 0.42);
        p.rect(0, h * 0.8, w, h * 0.2, {96, 92, 88, 255});
        return;
    }
    if (scene.backdrop == "dark") {
        p.verticalGradient(0, 0, w, h, {12, 14, 24, 255}, {30, 30, 44, 255});
        return;
    }
    if (scene.backdrop == "window") {
        outside(p, 0, 0, w, h, scene.facing, 40, 0.55);
        p.rect(0, h * 0.86, w, h * 0.14, c.trim);
        p.rect(0, h * 0.86, w, h * 0.02, c.ceiling);
        return;
    }
    if (scene.backdrop == "glassfloor") {
        p.rect(0, 0, w, h, c.floor);
        below(p, w * 0.08, h * 0.08, w * 0.84, h * 0.84, 7);
        p.rect(w * 0.08, h * 0.08, w * 0.84, h * 0.84, {200, 230, 255, 60});
        return;
    }
    if (scene.backdrop == "wall") {
        p.verticalGradient(0, 0, w, h * 0.72, c.wall.scaled(1.1), c.wall.scaled(0.9));
        p.verticalGradient(0, h * 0.72, w, h * 0.28, c.floor.scaled(1.1), c.floor.scaled(0.8));
        p.rect(0, h * 0.72, w, h * 0.012, c.trim);
        return;
    }
    // A deck or the ground hall: ceiling, the band of windows (glass doors on the ground), the wall
    // under them and the floor going away.
    const bool hall = scene.backdrop == "hall";
    const double top = h * (hall ? 0.14 : 0.08);
    const double bottom = h * 0.5;
    p.verticalGradient(0, 0, w, top, c.ceiling.scaled(0.85), c.ceiling);
    if (hall) {
        // Street level: the plaza, its trees and the road beyond the glass doors.
        p.verticalGradient(0, top, w, bottom - top, {96, 120, 170, 255}, {230, 168, 120, 255});
        p.rect(0, bottom - (bottom - top) * 0.25, w, (bottom - top) * 0.25, {140, 136, 130, 255});
        for (int t = 0; t < 6; ++t)
            p.ellipse(w * (0.08 + 0.17 * t + 0.03 * noise(int(scene.facing) + t)),
                      bottom - (bottom - top) * 0.35, w * 0.04, (bottom - top) * 0.18, {70, 120, 80, 255});
    } else {
        outside(p, 0, top, w, bottom - top, scene.facing, scene.floor == "special" ? 70 : 80,
                scene.floor == "special" ? 0.6 : 0.52);
    }
    const int panes = hall ? 5 : 6;
    for (int i = 0; i <= panes; ++i) p.rect(i * w / panes - 8, top, 16, bottom - top, c.trim);
    p.rect(0, top - 6, w, 12, c.trim);
    p.rect(0, bottom - 6, w, 12, c.trim);
    const double floorLine = h * 0.58;
    p.verticalGradient(0, bottom, w, floorLine - bottom, c.wall, c.wall.scaled(0.85));
    p.verticalGradient(0, floorLine, w, h - floorLine, c.floor.scaled(1.15), c.floor.scaled(0.75));
    // Floor joints running to the middle of the picture, and the skirting.
    cairo_t* cr = p.cairo();
    p.setColour(c.floor.scaled(0.6));
    cairo_set_line_width(cr, 2);
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, w / 2 + i * w / 24, floorLine);
        cairo_line_to(cr, w / 2 + i * w / 5, h);
    }
    for (double fy = floorLine + 20; fy < h; fy += (fy - floorLine) * 0.5 + 20) {
        cairo_move_to(cr, 0, fy);
        cairo_line_to(cr, w, fy);
    }
    cairo_stroke(cr);
    p.rect(0, floorLine - 4, w, 8, c.trim);
}

} // namespace halvard::assets
