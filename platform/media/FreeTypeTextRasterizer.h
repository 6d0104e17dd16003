#pragma once
// Text through FreeType, white on transparent, cut into lines by the engine's
// LineBreaker within the width and aligned within the dimensions. Glyphs are
// placed one after the other by their hinted advances (no kerning), on a
// baseline at the font's ascent; lines are one line skip apart. System font
// names ("Arial", "Consolas") and missing font files fall back to the
// Japanese gothic font; an existing font file is used as it is. Each font
// file is opened once (a file of the system mapped, an asset read) and every
// size opens it from memory; drawn glyphs are
// kept by font, size and character.

#include "engine/platform/Platform.h"
#include "engine/storage/FileBytes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct FT_LibraryRec_;

namespace platform {

class FreeTypeTextRasterizer : public engine::TextRasterizer {
public:
    FreeTypeTextRasterizer();
    ~FreeTypeTextRasterizer() override;
    FreeTypeTextRasterizer(const FreeTypeTextRasterizer&) = delete;
    FreeTypeTextRasterizer& operator=(const FreeTypeTextRasterizer&) = delete;

    engine::ImagePtr render(const std::string& utf8, const engine::TextStyle& style) override;
    int countLines(const std::string& utf8, const engine::TextStyle& style) override;

    // The font file a style's font name stands for: an asset name, or the
    // fallback's absolute path.
    static std::string fontFileFor(const std::string& font);
    // The Japanese gothic font (IPAGothic), or "" when none is installed.
    static const std::string& fallbackFontFile();

private:
    struct Font;
    Font* open(const std::string& file, int size);
    Font* fontFor(const engine::TextStyle& style);
    std::vector<std::string> layOut(const std::string& utf8, const engine::TextStyle& style, Font& font);

    // FreeType's library (an FT_Library); nullptr when it cannot start.
    ::FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, std::shared_ptr<const engine::FileBytes>> fontData_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
};

} // namespace platform
