#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <vector>

namespace halvard::content {

// Wraps text the way a fixed-width label does, with the engine's line breaking measured in the
// given font, and counts the lines.
class TextFit {
public:
    TextFit(const std::filesystem::path& font, int pointSize, int width);
    ~TextFit();
    TextFit(const TextFit&) = delete;
    TextFit& operator=(const TextFit&) = delete;

    bool isOpen() const { return font_ != nullptr; }
    std::vector<std::string> wrap(const std::string& text) const;
    int lineCount(const std::string& text) const { return static_cast<int>(wrap(text).size()); }
    // Distance between the baselines of two wrapped lines.
    int lineSkip() const { return TTF_FontLineSkip(font_); }

private:
    int widthOf(const std::string& text) const;

    TTF_Font* font_ = nullptr;
    int width_;
};

} // namespace halvard::content
