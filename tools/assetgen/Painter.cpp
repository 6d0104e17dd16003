#include "Painter.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

// Fontconfig, under Pango, keeps its configuration and font lists until the process ends and never
// hands them back; the leak check of a sanitizer build would report them at every exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace halvard::assets {
namespace {

constexpr const char* fontFamily = "IPAGothic";

} // namespace

Painter::Painter(Canvas& canvas)
    : canvas_(canvas), width_(canvas.width()), height_(canvas.height()),
      surface_(cairo_image_surface_create_for_data(canvas.pixels(), CAIRO_FORMAT_ARGB32, width_, height_,
                                                   canvas.pitch())),
      cr_(cairo_create(surface_)) {
    canvas_.premultiply();
}

Painter::~Painter() {
    cairo_destroy(cr_);
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
    canvas_.unpremultiply();
}

void Painter::setColour(Colour c) {
    cairo_set_source_rgba(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void Painter::rect(double x, double y, double w, double h, Colour colour) {
    setColour(colour);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
}

void Painter::roundRectPath(double x, double y, double w, double h, double radius) {
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Painter::roundRect(double x, double y, double w, double h, double radius, Colour colour) {
    roundRectPath(x, y, w, h, radius);
    setColour(colour);
    cairo_fill(cr_);
}

void Painter::outlineRect(double x, double y, double w, double h, double line, Colour colour) {
    setColour(colour);
    cairo_set_line_width(cr_, line);
    cairo_rectangle(cr_, x + line / 2, y + line / 2, w - line, h - line);
    cairo_stroke(cr_);
}

void Painter::ellipse(double cx, double cy, double rx, double ry, Colour colour) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
    setColour(colour);
    cairo_fill(cr_);
}

void Painter::verticalGradient(double x, double y, double w, double h, Colour top, Colour bottom) {
    cairo_pattern_t* band = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(band, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, top.a / 255.0);
    cairo_pattern_add_color_stop_rgba(band, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0,
                                      bottom.a / 255.0);
    cairo_set_source(cr_, band);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
    cairo_pattern_destroy(band);
}

void Painter::icon(const IconSet& icons, const std::string& name, double x, double y, double w, double h,
                   double alpha, double degrees) {
    const std::string svg = icons.svg(name);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("icon " + name + " cannot be read: " + message);
    }
    const double side = std::min(w, h);
    const RsvgRectangle box{x + (w - side) / 2, y + (h - side) / 2, side, side};
    cairo_save(cr_);
    if (degrees != 0) {
        cairo_translate(cr_, x + w / 2, y + h / 2);
        cairo_rotate(cr_, degrees * M_PI / 180);
        cairo_translate(cr_, -(x + w / 2), -(y + h / 2));
    }
    if (alpha < 1.0) cairo_push_group(cr_);
    const bool drawn = rsvg_handle_render_document(handle, cr_, &box, &error);
    if (alpha < 1.0) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, alpha);
    }
    cairo_restore(cr_);
    g_object_unref(handle);
    if (!drawn) {
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("icon " + name + " cannot be drawn: " + message);
    }
}

double Painter::brightness(double x, double y, double w, double h) const {
    cairo_surface_flush(surface_);
    const int x0 = std::clamp(int(x), 0, width_), y0 = std::clamp(int(y), 0, height_);
    const int x1 = std::clamp(int(x + w), 0, width_), y1 = std::clamp(int(y + h), 0, height_);
    double sum = 0;
    long count = 0;
    for (int py = y0; py < y1; py += 2) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(canvas_.pixels() + py * canvas_.pitch());
        for (int px = x0; px < x1; px += 2) {
            const std::uint32_t p = row[px];
            sum += 0.299 * (p >> 16 & 255) + 0.587 * (p >> 8 & 255) + 0.114 * (p & 255);
            ++count;
        }
    }
    return count ? sum / count : 0;
}

Painter::Box Painter::text(const std::string& text, double cx, double cy, double size, double maxWidth,
                           Colour colour, bool outlined, bool bold) {
    canvas_.noteWritten(text);
    PangoLayout* layout = pango_cairo_create_layout(cr_);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, fontFamily);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle ink;
    PangoRectangle logical;
    double px = size;
    for (int tries = 0; tries < 24; ++tries) {
        pango_font_description_set_absolute_size(font, px * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        if (logical.width <= maxWidth || px < 6) break;
        px *= 0.9;
    }
    const double x = cx - logical.width / 2.0;
    const double y = cy - logical.height / 2.0;
    cairo_move_to(cr_, x, y);
    pango_cairo_layout_path(cr_, layout);
    if (outlined) {
        cairo_set_line_width(cr_, std::max(2.0, px / 8));
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        setColour(colour.isLight() ? Colour{25, 25, 35, 230} : Colour{250, 250, 245, 230});
        cairo_stroke_preserve(cr_);
    }
    setColour(colour);
    cairo_fill(cr_);
    pango_font_description_free(font);
    g_object_unref(layout);
    return {x + ink.x, y + ink.y, double(ink.width), double(ink.height)};
}

} // namespace halvard::assets
