#include "platform/media/FreeTypeTextRasterizer.h"

#include "engine/base/Log.h"
#include "engine/platform/LineBreaker.h"
#include "engine/storage/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <unordered_map>

namespace platform {

namespace {

constexpr const char* kIpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

bool isFontFileName(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return name.find('/') != std::string::npos;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == "ttf" || ext == "otf" || ext == "ttc";
}

std::string fcMatch(const char* family) {
    std::string cmd = std::string("fc-match '") + family + "' --format=%{file} 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return "";
    std::string out;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    return out;
}

// Offset of a part of length `inner` placed in `outer` at fraction 0, 0.5, 1.
int place(int outer, int inner, float fraction) {
    return int(std::lround((outer - inner) * fraction));
}

float fractionOf(engine::TextHAlignment a) {
    return a == engine::TextHAlignment::LEFT ? 0 : a == engine::TextHAlignment::CENTER ? 0.5f : 1;
}

float fractionOf(engine::TextVAlignment a) {
    return a == engine::TextVAlignment::TOP ? 0 : a == engine::TextVAlignment::CENTER ? 0.5f : 1;
}

// The next character of UTF-8 text at `at`, which moves past it; a broken
// sequence reads as one U+FFFD per byte.
char32_t nextCharacter(const std::string& s, size_t& at) {
    const auto lead = static_cast<unsigned char>(s[at++]);
    const int extra = lead < 0x80         ? 0
                      : (lead >> 5) == 6  ? 1
                      : (lead >> 4) == 14 ? 2
                      : (lead >> 3) == 30 ? 3
                                          : -1;
    if (extra < 0) return U'\uFFFD';
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (static_cast<unsigned char>(s[at++]) & 0x3F);
    }
    return c;
}

// 26.6 fixed point to whole pixels, rounded up.
int ceil26(FT_Pos v) {
    return int((v + 63) >> 6);
}

} // namespace

struct FreeTypeTextRasterizer::Font {
    struct Glyph {
        FT_Pos advance = 0; // 26.6
        int left = 0, top = 0, width = 0, rows = 0;
        std::vector<uint8_t> coverage;
    };

    FT_Face face = nullptr;
    int ascent = 0;
    int height = 0;
    int lineSkip = 0;
    std::unordered_map<char32_t, Glyph> glyphs;

    ~Font() {
        if (face) FT_Done_Face(face);
    }

    const Glyph& glyph(char32_t c) {
        auto it = glyphs.find(c);
        if (it != glyphs.end()) return it->second;
        Glyph g;
        if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0 &&
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            g.advance = slot->advance.x;
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            g.width = int(slot->bitmap.width);
            g.rows = int(slot->bitmap.rows);
            g.coverage.resize(size_t(g.width) * size_t(g.rows));
            for (int y = 0; y < g.rows; ++y)
                std::copy_n(slot->bitmap.buffer + std::ptrdiff_t(y) * slot->bitmap.pitch, g.width,
                            g.coverage.begin() + std::ptrdiff_t(y) * g.width);
        }
        return glyphs.emplace(c, std::move(g)).first->second;
    }

    // Where a line's ink and advances reach: the first pixel (0, or left of
    // it when the first glyph overhangs) and the width from there.
    struct Extent {
        int origin = 0;
        int width = 0;
    };
    Extent measure(const std::string& utf8) {
        int minX = 0, maxX = 0;
        FT_Pos pen = 0;
        for (size_t at = 0; at < utf8.size();) {
            const Glyph& g = glyph(nextCharacter(utf8, at));
            const int x = int(pen >> 6);
            minX = std::min(minX, x + g.left);
            pen += g.advance;
            maxX = std::max({maxX, x + g.left + g.width, ceil26(pen)});
        }
        return {-minX, maxX - minX};
    }

    // Draws the line with its first pixel at column x of the row `top`.
    void draw(const std::string& utf8, engine::Image& into, int x, int top) {
        const int originX = x + measure(utf8).origin;
        FT_Pos pen = 0;
        for (size_t at = 0; at < utf8.size();) {
            const Glyph& g = glyph(nextCharacter(utf8, at));
            const int gx = originX + int(pen >> 6) + g.left, gy = top + ascent - g.top;
            for (int row = 0; row < g.rows; ++row) {
                const int y = gy + row;
                if (y < 0 || y >= into.height) continue;
                for (int col = 0; col < g.width; ++col) {
                    const int px = gx + col;
                    if (px < 0 || px >= into.width) continue;
                    uint8_t* p = into.pixels.data() + (size_t(y) * size_t(into.width) + size_t(px)) * 4;
                    p[0] = p[1] = p[2] = 255;
                    p[3] = std::max(p[3], g.coverage[size_t(row) * size_t(g.width) + size_t(col)]);
                }
            }
            pen += g.advance;
        }
    }
};

FreeTypeTextRasterizer::FreeTypeTextRasterizer() {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        engine::logError("text", "FreeType cannot start");
    }
}

FreeTypeTextRasterizer::~FreeTypeTextRasterizer() {
    fonts_.clear();
    if (library_) FT_Done_FreeType(library_);
}

const std::string& FreeTypeTextRasterizer::fallbackFontFile() {
    static const std::string file = [] {
        if (std::filesystem::exists(kIpaGothic)) return std::string(kIpaGothic);
        std::string found = fcMatch("IPAGothic");
        if (found.empty())
            engine::logWarning("text", "no Japanese font found (install fonts-ipafont-gothic)");
        return found;
    }();
    return file;
}

std::string FreeTypeTextRasterizer::fontFileFor(const std::string& font) {
    if (isFontFileName(font)) {
        auto* files = engine::Files::getInstance();
        if (files->exists(font)) return font;
        static std::set<std::string> logged;
        if (logged.insert(font).second)
            engine::logWarning("text", "missing font " + font + ", using the default");
    }
    return fallbackFontFile();
}

FreeTypeTextRasterizer::Font* FreeTypeTextRasterizer::open(const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    if (!library_ || file.empty()) return nullptr;
    // Each font file is opened once (mapped when it is a file of the system,
    // so only the glyphs drawn take memory); every size opens those bytes,
    // so drawing text never goes back to the disk.
    auto data = fontData_.find(file);
    if (data == fontData_.end()) {
        std::string why;
        data = fontData_.emplace(file, engine::FileBytes::open(file, why)).first;
    }
    if (!data->second) return nullptr;
    auto font = std::make_unique<Font>();
    if (FT_New_Memory_Face(library_, data->second->data(), FT_Long(data->second->size()), 0, &font->face) !=
        0) {
        font->face = nullptr;
        return nullptr;
    }
    // The size in points at 72 dots an inch: one point a pixel.
    if (FT_Set_Char_Size(font->face, 0, FT_F26Dot6(size) * 64, 0, 0) != 0) return nullptr;
    const FT_Face face = font->face;
    const FT_Fixed scale = face->size->metrics.y_scale;
    font->ascent = ceil26(FT_MulFix(face->ascender, scale));
    font->height = ceil26(FT_MulFix(face->ascender - face->descender, scale));
    font->lineSkip = ceil26(FT_MulFix(face->height, scale));
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

FreeTypeTextRasterizer::Font* FreeTypeTextRasterizer::fontFor(const engine::TextStyle& style) {
    int size = std::max(1, int(std::lround(style.size)));
    Font* font = open(fontFileFor(style.font), size);
    return font ? font : open(fallbackFontFile(), size);
}

std::vector<std::string> FreeTypeTextRasterizer::layOut(const std::string& utf8,
                                                        const engine::TextStyle& style, Font& font) {
    return engine::LineBreaker::lines(
        engine::LineBreaker::curlQuotes(utf8), style.dimensions.width,
        [&font](const std::string& piece) { return float(font.measure(piece).width); });
}

engine::ImagePtr FreeTypeTextRasterizer::render(const std::string& utf8, const engine::TextStyle& style) {
    Font* font = fontFor(style);
    if (!font) return nullptr;
    const std::vector<std::string> lines =
        utf8.empty() ? std::vector<std::string>() : layOut(utf8, style, *font);
    // The block of lines; wrapped text is aligned within the wrap width, as
    // the box will be.
    std::vector<int> widths;
    int blockWidth = 0;
    for (const std::string& line : lines) {
        widths.push_back(font->measure(line).width);
        blockWidth = std::max(blockWidth, widths.back());
    }
    if (style.dimensions.width > 0) blockWidth = std::max(blockWidth, int(std::ceil(style.dimensions.width)));
    blockWidth = std::max(1, blockWidth);
    const int blockHeight = lines.empty() ? 0 : font->height + font->lineSkip * int(lines.size() - 1);

    const engine::Size& dims = style.dimensions;
    const int w = dims.width > 0 ? int(std::ceil(dims.width)) : lines.empty() ? 1 : blockWidth;
    const int h = dims.height > 0 ? int(std::ceil(dims.height)) : lines.empty() ? font->height : blockHeight;
    auto image = engine::Image::make(w, h);
    const int blockX = place(w, blockWidth, fractionOf(style.hAlign));
    const int blockY = place(h, blockHeight, fractionOf(style.vAlign));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const int x = blockX + place(blockWidth, widths[i], fractionOf(style.hAlign));
        font->draw(lines[i], *image, x, blockY + int(i) * font->lineSkip);
    }
    return image;
}

int FreeTypeTextRasterizer::countLines(const std::string& utf8, const engine::TextStyle& style) {
    if (utf8.empty()) return 0;
    Font* font = fontFor(style);
    return font ? int(layOut(utf8, style, *font).size()) : 1;
}

} // namespace platform
