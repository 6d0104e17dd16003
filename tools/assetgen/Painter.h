#pragma once

#include "Canvas.h"
#include "Colour.h"
#include "IconSet.h"

#include <cairo.h>

#include <string>

namespace halvard::assets {

// Vector drawing on a canvas with cairo: shapes, gradients, icons of the icon set (rendered by
// librsvg) and text (laid out by Pango). Draws straight onto the canvas's pixels; when the painter
// goes, the pixels are turned back from cairo's premultiplied alpha into the canvas's straight alpha.
class Painter {
public:
    explicit Painter(Canvas& canvas);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cairo() { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void setColour(Colour colour);
    void rect(double x, double y, double w, double h, Colour colour);
    void roundRect(double x, double y, double w, double h, double radius, Colour colour);
    // The outline of a rounded rectangle as the current path, to fill or stroke.
    void roundRectPath(double x, double y, double w, double h, double radius);
    void outlineRect(double x, double y, double w, double h, double line, Colour colour);
    void ellipse(double cx, double cy, double rx, double ry, Colour colour);
    // A band from top to bottom colour over the rectangle.
    void verticalGradient(double x, double y, double w, double h, Colour top, Colour bottom);
    // The icon fitted into the rectangle, centred, its proportions kept; throws on an unknown icon.
    void icon(const IconSet& icons, const std::string& name, double x, double y, double w, double h,
              double alpha = 1.0, double degrees = 0);
    // The mean brightness (0 to 255) of what is drawn in the rectangle so far.
    double brightness(double x, double y, double w, double h) const;
    // One line centred at (cx, cy), its height size pixels, shrunk to maxWidth; an outlined text gets
    // a dark rim so it reads on any ground. Returns the box of the drawn glyphs.
    struct Box {
        double x, y, w, h;
    };
    Box text(const std::string& text, double cx, double cy, double size, double maxWidth, Colour colour,
             bool outlined = false, bool bold = true);

private:
    Canvas& canvas_;
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace halvard::assets
