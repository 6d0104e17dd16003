#pragma once
// Text through SDL2_ttf, white on transparent, cut into lines by the engine's
// LineBreaker within the width and aligned within the dimensions. System font names ("Arial", "Consolas") and
// missing font files fall back to the Japanese gothic font; an existing font
// file is used as it is. Open fonts are kept by file and size.

#include "engine/platform/Platform.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class SdlTextRasterizer : public engine::TextRasterizer {
public:
    SdlTextRasterizer();
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    engine::ImagePtr render(const std::string& utf8, const engine::TextStyle& style) override;
    int countLines(const std::string& utf8, const engine::TextStyle& style) override;

    // The font file a style's font name stands for: an asset name, or the
    // fallback's absolute path.
    static std::string fontFileFor(const std::string& font);
    // The Japanese gothic font (IPAGothic), or "" when none is installed.
    static const std::string& fallbackFontFile();

private:
    TTF_Font* open(const std::string& file, int size);
    TTF_Font* fontFor(const engine::TextStyle& style);
    std::vector<std::string> layOut(const std::string& utf8, const engine::TextStyle& style, TTF_Font* font);
    // The wrapped lines as one surface, or nullptr (no font, nothing to draw).
    SDL_Surface* renderLines(const std::string& utf8, const engine::TextStyle& style, TTF_Font*& font);

    bool ready_;
    // The fonts open, by file and size, over the files' bytes read once.
    std::map<std::string, std::vector<uint8_t>> fontData_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

} // namespace platform
