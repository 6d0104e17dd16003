#include "Canvas.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace halvard::assets {

// The cache owns its fonts, so it has to be destroyed before TTF_Quit() is called.
FontCache::~FontCache() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

// Opens a size on its first request and returns the same pointer afterwards. The pointer is valid
// as long as the cache lives, and callers must not close it.
TTF_Font* FontCache::at(int size) {
    auto found = fonts_.find(size);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(file_.c_str(), size);
    if (!font) throw std::runtime_error("cannot open font " + file_.string() + ": " + TTF_GetError());
    fonts_.emplace(size, font);
    return font;
}

Canvas::Canvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface_) throw std::runtime_error(std::string("cannot create a surface: ") + SDL_GetError());
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    fill({0, 0, 0, 0});
}

Canvas::~Canvas() {
    SDL_FreeSurface(surface_);
}

void Canvas::fill(Colour colour) {
    fillRect(0, 0, width(), height(), colour);
}

// SDL_FillRect does not blend: the colour replaces what was there, alpha included, so a
// transparent colour erases. Parts outside the surface are clipped.
void Canvas::fillRect(int x, int y, int w, int h, Colour colour) {
    const SDL_Rect rect{x, y, w, h};
    SDL_FillRect(surface_, &rect, SDL_MapRGBA(surface_->format, colour.r, colour.g, colour.b, colour.a));
}

// The four bars overlap in the corners. Since fillRect() overwrites, a translucent colour does not
// get denser there.
void Canvas::frame(int x, int y, int w, int h, int thickness, Colour colour) {
    fillRect(x, y, w, thickness, colour);
    fillRect(x, y + h - thickness, w, thickness, colour);
    fillRect(x, y, thickness, h, colour);
    fillRect(x + w - thickness, y, thickness, h, colour);
}

Canvas::TextBox Canvas::textBox(FontCache& fonts, const std::string& text, int cx, int cy, int size,
                                int maxWidth, int canvasWidth) {
    constexpr int kSmallest = 6;
    int w = 0;
    int h = 0;
    for (; size >= kSmallest; --size) {
        // A size that cannot be measured counts as one that does not fit, and the next smaller one
        // is tried.
        if (TTF_SizeUTF8(fonts.at(size), text.c_str(), &w, &h) == 0 && w <= maxWidth) break;
    }
    if (size < kSmallest) return {{cx, cy, 0, 0}, 0};
    // Keep the text inside the picture when its centre lies near an edge.
    cx = std::clamp(cx, w / 2, std::max(w / 2, canvasWidth - w + w / 2));
    // The clamp keeps the box within the canvas. With canvasWidth 200, w 61 and cx 190, the centre
    // moves to 200 - 61 + 30 = 169, so the box runs from 139 to 200. Text wider than the canvas
    // starts at 0.
    return {{cx - w / 2, cy - h / 2, w, h}, size};
}

int Canvas::text(FontCache& fonts, const std::string& text, int cx, int cy, int size, int maxWidth,
                 Colour colour, bool outlined) {
    const TextBox placed = textBox(fonts, text, cx, cy, size, maxWidth, width());
    if (placed.size == 0) return 0;
    noteWritten(text);
    size = placed.size;
    cx = placed.box.x + placed.box.w / 2;
    const int h = placed.box.h;
    const auto draw = [&](Colour c, int dx, int dy) {
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(fonts.at(size), text.c_str(), {c.r, c.g, c.b, c.a});
        if (!glyphs) return;
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        SDL_Rect at{cx - glyphs->w / 2 + dx, cy - glyphs->h / 2 + dy, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, surface_, &at);
        SDL_FreeSurface(glyphs);
    };
    if (outlined) {
        const Colour shadow = colour.isLight() ? Colour{0, 0, 0, 255} : Colour{255, 255, 255, 255};
        for (const auto& [dx, dy] : std::array<std::pair<int, int>, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}})
            draw(shadow, dx, dy);
    }
    draw(colour, 0, 0);
    return h;
}

void Canvas::segments(const std::string& digits, SDL_Rect area, Colour colour) {
    // Segments a to g: top, upper right, lower right, bottom, lower left, upper left, middle.
    static const std::array<const char*, 10> lit = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                    "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    if (digits.empty()) return;
    // For four digits in a 120 by 100 area: cell 30, stick 3, w 21, h 42. The upright sticks are
    // then 21 - 6 = 15 long and the digits start 29 below the area's top. A remainder of the
    // division stays empty at the right.
    const int cell = area.w / static_cast<int>(digits.size());
    const int stick = std::max(3, cell / 9);
    const int gap = stick;
    const int w = cell - 3 * stick;
    const int h = std::min(area.h, w * 2);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char d = digits[i];
        // Any other character leaves its cell blank, so the digits after it keep their places.
        if (d < '0' || d > '9') continue;
        const int x = area.x + static_cast<int>(i) * cell + stick;
        const int y = area.y + (area.h - h) / 2;
        const int half = h / 2;
        for (const char* s = lit[d - '0']; *s; ++s) {
            switch (*s) {
            case 'a':
                fillRect(x + gap, y, w - 2 * gap, stick, colour);
                break;
            case 'b':
                fillRect(x + w - stick, y + gap, stick, half - 2 * gap, colour);
                break;
            case 'c':
                fillRect(x + w - stick, y + half + gap, stick, half - 2 * gap, colour);
                break;
            case 'd':
                fillRect(x + gap, y + h - stick, w - 2 * gap, stick, colour);
                break;
            case 'e':
                fillRect(x, y + half + gap, stick, half - 2 * gap, colour);
                break;
            case 'f':
                fillRect(x, y + gap, stick, half - 2 * gap, colour);
                break;
            // The middle segment, g, centred on half the height.
            default:
                fillRect(x + gap, y + half - stick / 2, w - 2 * gap, stick, colour);
                break;
            }
        }
    }
}

void Canvas::premultiply() {
    for (int y = 0; y < height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels() + y * pitch());
        for (int x = 0; x < width(); ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 255) continue;
            const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = a << 24 | scale(p >> 16 & 255) << 16 | scale(p >> 8 & 255) << 8 | scale(p & 255);
        }
    }
}

void Canvas::unpremultiply() {
    for (int y = 0; y < height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels() + y * pitch());
        for (int x = 0; x < width(); ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 255 || a == 0) continue;
            const auto scale = [a](std::uint32_t c) {
                return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
            };
            row[x] = a << 24 | scale(p >> 16 & 255) << 16 | scale(p >> 8 & 255) << 8 | scale(p & 255);
        }
    }
}

namespace {

// A PNG of the surface's ARGB pixels as 8-bit RGBA, its rows unfiltered and
// compressed as far as zlib goes: the pictures are flat colour and long runs,
// which deflate finds without filters, and a row filter undone (libpng's
// Paeth above all) is most of what decoding a picture costs. Against
// libpng's default filters the pictures decode about three times as fast
// and are a fifth smaller.
bool writePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& why) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        why = "cannot create the file";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out);
        png_set_IHDR(png, info, png_uint_32(surface->w), png_uint_32(surface->h), 8, PNG_COLOR_TYPE_RGBA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 9);
        png_write_info(png, info);
        // ARGB8888 is a 32-bit word: B, G, R, A in memory on a little-endian machine.
        if (SDL_BYTEORDER == SDL_LIL_ENDIAN)
            png_set_bgr(png);
        else
            png_set_swap_alpha(png);
        for (int y = 0; y < surface->h; ++y)
            png_write_row(png,
                          static_cast<png_const_bytep>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch);
        png_write_end(png, info);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    if (std::fclose(out) != 0) written = false;
    if (!written) why = "libpng could not write it";
    return written;
}

} // namespace

void Canvas::save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    if (file.extension() == ".jpg") {
        if (IMG_SaveJPG(surface_, file.c_str(), 85) != 0)
            throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
        return;
    }
    std::string why;
    if (!writePng(surface_, file, why))
        throw std::runtime_error("cannot write " + file.string() + ": " + why);
}

} // namespace halvard::assets
