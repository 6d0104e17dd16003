#pragma once

#include "Colour.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace halvard::assets {

// Opens the one font at the sizes the pictures ask for.
class FontCache {
public:
    explicit FontCache(std::filesystem::path file) : file_(std::move(file)) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    TTF_Font* at(int size);

private:
    std::filesystem::path file_;
    std::map<int, TTF_Font*> fonts_;
};

// A picture being drawn (32-bit ARGB, straight alpha); coordinates have y growing downwards.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    // The pixels, 32 bits each (alpha, red, green, blue from the high byte down), rows pitch() bytes apart.
    unsigned char* pixels() { return static_cast<unsigned char*>(surface_->pixels); }
    int pitch() const { return surface_->pitch; }
    SDL_Surface* surface() { return surface_; }
    // Turns straight alpha into the premultiplied alpha vector drawing works in, and back.
    void premultiply();
    void unpremultiply();

    void fill(Colour colour);
    void fillRect(int x, int y, int w, int h, Colour colour);
    void frame(int x, int y, int w, int h, int thickness, Colour colour);
    // Where text() draws one line: the box of the glyphs and the size it shrank to (size 0 and an
    // empty box when even the smallest size does not fit).
    struct TextBox {
        SDL_Rect box;
        int size;
    };
    static TextBox textBox(FontCache& fonts, const std::string& text, int cx, int cy, int size, int maxWidth,
                           int canvasWidth);
    // Draws one line of text centred at (cx, cy), shrunk from size until it fits maxWidth.
    // Returns the height used, 0 when even the smallest size does not fit.
    int text(FontCache& fonts, const std::string& text, int cx, int cy, int size, int maxWidth, Colour colour,
             bool outlined);
    // Every text written on the picture so far, by text() or by a painter, in writing order.
    const std::vector<std::string>& written() const { return written_; }
    void noteWritten(const std::string& text) { written_.push_back(text); }
    // Seven-segment digits, each segment a separate stick, filling the area.
    void segments(const std::string& digits, SDL_Rect area, Colour colour);

    // Saves as PNG or JPEG by the file's extension.
    void save(const std::filesystem::path& file) const;

private:
    SDL_Surface* surface_;
    std::vector<std::string> written_;
};

} // namespace halvard::assets
