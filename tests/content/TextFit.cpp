#include "TextFit.h"

#include "engine/platform/LineBreaker.h"

namespace halvard::content {

TextFit::TextFit(const std::filesystem::path& font, int pointSize, int width) : width_(width) {
    if (TTF_WasInit() || TTF_Init() == 0) font_ = TTF_OpenFont(font.c_str(), pointSize);
}

TextFit::~TextFit() {
    if (font_) TTF_CloseFont(font_);
}

int TextFit::widthOf(const std::string& text) const {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font_, text.c_str(), &w, &h);
    return w;
}

std::vector<std::string> TextFit::wrap(const std::string& text) const {
    return engine::LineBreaker::lines(engine::LineBreaker::curlQuotes(text), float(width_),
                                      [this](const std::string& piece) { return float(widthOf(piece)); });
}

} // namespace halvard::content
