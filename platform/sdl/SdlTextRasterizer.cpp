#include "platform/sdl/SdlTextRasterizer.h"

#include "engine/base/Log.h"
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

int wrappedAlign(engine::TextHAlignment h) {
    switch (h) {
    case engine::TextHAlignment::CENTER:
        return TTF_WRAPPED_ALIGN_CENTER;
    case engine::TextHAlignment::RIGHT:
        return TTF_WRAPPED_ALIGN_RIGHT;
    default:
        return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// Offset of a part of length `inner` placed in `outer` at fraction 0, 0.5, 1.
int place(int outer, int inner, float fraction) {
    return int(std::lround((outer - inner) * fraction));
}

} // namespace

SdlTextRasterizer::SdlTextRasterizer() : ready_(TTF_Init() == 0) {
    if (!ready_) engine::logError("text", std::string("TTF_Init failed: ") + TTF_GetError());
}

SdlTextRasterizer::~SdlTextRasterizer() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

const std::string& SdlTextRasterizer::fallbackFontFile() {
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
        if (files->exists(font)) return files->fullPath(font);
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
        if (!engine::readFile(file, bytes, why)) bytes.clear();
        data = fontData_.emplace(file, std::move(bytes)).first;
    }
    if (data->second.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data->second.data(), int(data->second.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (font) fonts_.emplace(key, font);
    return font;
}

TTF_Font* SdlTextRasterizer::fontFor(const engine::TextStyle& style) {
    int size = std::max(1, int(std::lround(style.size)));
    TTF_Font* font = open(fontFileFor(style.font), size);
    return font ? font : open(fallbackFontFile(), size);
}

SDL_Surface* SdlTextRasterizer::renderLines(const std::string& utf8, const engine::TextStyle& style,
                                            TTF_Font*& font) {
    font = fontFor(style);
    if (!font || utf8.empty()) return nullptr;
    TTF_SetFontWrappedAlign(font, wrappedAlign(style.hAlign));
    Uint32 wrap = style.dimensions.width > 0 ? Uint32(std::lround(style.dimensions.width)) : 0;
    return TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
}

engine::ImagePtr SdlTextRasterizer::render(const std::string& utf8, const engine::TextStyle& style) {
    TTF_Font* font = nullptr;
    SDL_Surface* lines = renderLines(utf8, style, font);
    if (!font) return nullptr;
    const engine::Size& dims = style.dimensions;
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
        SDL_SetSurfaceBlendMode(lines, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(lines, nullptr, box, &at);
    }
    auto image = box ? SdlImageLoader::fromSurface(box) : nullptr;
    SDL_FreeSurface(box);
    SDL_FreeSurface(lines);
    return image;
}

int SdlTextRasterizer::countLines(const std::string& utf8, const engine::TextStyle& style) {
    TTF_Font* font = nullptr;
    SDL_Surface* lines = renderLines(utf8, style, font);
    if (!lines) return utf8.empty() ? 0 : 1;
    // The surface holds the first line's full height plus one line skip per
    // further line.
    int extra = lines->h - TTF_FontHeight(font);
    int skip = std::max(1, TTF_FontLineSkip(font));
    SDL_FreeSurface(lines);
    return 1 + std::max(0, int(std::lround(double(extra) / skip)));
}

} // namespace platform
