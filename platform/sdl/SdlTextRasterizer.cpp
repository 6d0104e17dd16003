#include "platform/sdl/SdlTextRasterizer.h"

#include "engine/base/Log.h"
#include "engine/platform/LineBreaker.h"
#include "engine/storage/Files.h"
#include "platform/sdl/SdlImageLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

namespace platform {

namespace {

constexpr const char* kIpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// Tells a font file from a family name: "Title.TTF" and "fonts/Main" count as files, "Arial" does
// not and so gets the default font.
bool isFontFileName(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return name.find('/') != std::string::npos;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == "ttf" || ext == "otf" || ext == "ttc";
}

// Asks fontconfig for the file of a family; empty when the command cannot be started or prints
// nothing.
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
    // With outer 100 and inner 60 the offsets are 0, 20 and 40. A part larger than its box gets a
    // negative offset, so 50 and 60 centred give -5 and both ends are cut by the blit.
    return int(std::lround((outer - inner) * fraction));
}

} // namespace

SdlTextRasterizer::SdlTextRasterizer() : ready_(TTF_Init() == 0) {
    if (!ready_) engine::logError("text", std::string("TTF_Init failed: ") + TTF_GetError());
}

SdlTextRasterizer::~SdlTextRasterizer() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

const std::string& SdlTextRasterizer::fallbackFontFile() {
    // The search runs once per process, and an empty result is kept too.
    static const std::string file = [] {
        if (std::filesystem::exists(kIpaGothic)) return std::string(kIpaGothic);
        std::string found = fcMatch("IPAGothic");
        if (found.empty())
            engine::logWarning("text", "no Japanese font found (install fonts-ipafont-gothic)");
        return found;
    }();
    return file;
}

std::string SdlTextRasterizer::fontFileFor(const std::string& font) {
    if (isFontFileName(font)) {
        auto* files = engine::Files::getInstance();
        if (files->exists(font)) return font;
        static std::set<std::string> logged;
        if (logged.insert(font).second)
            engine::logWarning("text", "missing font " + font + ", using the default");
    }
    return fallbackFontFile();
}

TTF_Font* SdlTextRasterizer::open(const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    if (!ready_ || file.empty()) return nullptr;
    // Each font file is read once; every size opens the bytes in memory, so
    // drawing text never goes back to the disk.
    auto data = fontData_.find(file);
    if (data == fontData_.end()) {
        std::vector<uint8_t> bytes;
        std::string why;
        if (!engine::Files::getInstance()->read(file, bytes, why)) bytes.clear();
        data = fontData_.emplace(file, std::move(bytes)).first;
    }
    if (data->second.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data->second.data(), int(data->second.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (font) fonts_.emplace(key, font);
    return font;
}

TTF_Font* SdlTextRasterizer::fontFor(const engine::TextStyle& style) {
    // Sizes are whole and at least 1: 17.5 becomes 18, 0.3 becomes 1.
    int size = std::max(1, int(std::lround(style.size)));
    TTF_Font* font = open(fontFileFor(style.font), size);
    // Covers a file that exists but cannot be opened as a font.
    return font ? font : open(fallbackFontFile(), size);
}

std::vector<std::string> SdlTextRasterizer::layOut(const std::string& utf8, const engine::TextStyle& style,
                                                   TTF_Font* font) {
    return engine::LineBreaker::lines(engine::LineBreaker::curlQuotes(utf8), style.dimensions.width,
                                      [font](const std::string& piece) {
                                          int w = 0, h = 0;
                                          TTF_SizeUTF8(font, piece.c_str(), &w, &h);
                                          return float(w);
                                      });
}

SDL_Surface* SdlTextRasterizer::renderLines(const std::string& utf8, const engine::TextStyle& style,
                                            TTF_Font*& font) {
    font = fontFor(style);
    if (!font || utf8.empty()) return nullptr;
    const std::vector<std::string> lines = layOut(utf8, style, font);
    std::vector<SDL_Surface*> drawn;
    int width = 0;
    for (const std::string& line : lines) {
        SDL_Surface* s = line.empty()
                             ? nullptr
                             : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        drawn.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    // Wrapped text is aligned within the wrap width, as the box will be.
    if (style.dimensions.width > 0) width = std::max(width, int(std::ceil(style.dimensions.width)));
    const int skip = TTF_FontLineSkip(font);
    const int height = TTF_FontHeight(font) + skip * int(lines.size() - 1);
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), height, 32, SDL_PIXELFORMAT_RGBA32);
    const float fx = style.hAlign == engine::TextHAlignment::LEFT     ? 0
                     : style.hAlign == engine::TextHAlignment::CENTER ? 0.5f
                                                                      : 1;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i]) continue;
        if (block) {
            SDL_Rect at{place(width, drawn[i]->w, fx), int(i) * skip, drawn[i]->w, drawn[i]->h};
            SDL_SetSurfaceBlendMode(drawn[i], SDL_BLENDMODE_NONE);
            SDL_BlitSurface(drawn[i], nullptr, block, &at);
        }
        SDL_FreeSurface(drawn[i]);
    }
    return block;
}

engine::ImagePtr SdlTextRasterizer::render(const std::string& utf8, const engine::TextStyle& style) {
    TTF_Font* font = nullptr;
    SDL_Surface* lines = renderLines(utf8, style, font);
    if (!font) return nullptr;
    const engine::Size& dims = style.dimensions;
    // A dimension of 0 takes the text's own size. Empty text still yields an image, 1 wide and one
    // font height tall unless dimensions are given.
    int w = dims.width > 0 ? int(std::ceil(dims.width)) : lines ? lines->w : 1;
    int h = dims.height > 0 ? int(std::ceil(dims.height)) : lines ? lines->h : TTF_FontHeight(font);
    SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (lines && box) {
        float fx = style.hAlign == engine::TextHAlignment::LEFT     ? 0
                   : style.hAlign == engine::TextHAlignment::CENTER ? 0.5f
                                                                    : 1;
        float fy = style.vAlign == engine::TextVAlignment::TOP      ? 0
                   : style.vAlign == engine::TextVAlignment::CENTER ? 0.5f
                                                                    : 1;
        SDL_Rect at{place(w, lines->w, fx), place(h, lines->h, fy), lines->w, lines->h};
        // Copies colour and alpha unchanged. Blending onto the transparent box would darken soft
        // edges: white at alpha 128 would become grey 128 at alpha 128.
        SDL_SetSurfaceBlendMode(lines, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(lines, nullptr, box, &at);
    }
    auto image = box ? SdlImageLoader::fromSurface(box) : nullptr;
    SDL_FreeSurface(box);
    SDL_FreeSurface(lines);
    return image;
}

int SdlTextRasterizer::countLines(const std::string& utf8, const engine::TextStyle& style) {
    if (utf8.empty()) return 0;
    TTF_Font* font = fontFor(style);
    return font ? int(layOut(utf8, style, font).size()) : 1;
}

} // namespace platform
