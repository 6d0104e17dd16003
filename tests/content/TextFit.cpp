#include "TextFit.h"

#include <string_view>

namespace halvard::content {
namespace {

// Characters a line must not start with, and ones it must not end with.
constexpr std::string_view kNoLineStart[] = {
    "、", "。", "，", "．", "」", "』", "）", "！", "？", "ー", "…", "・", "っ", "ゃ", "ゅ", "ょ", "ッ",
    "ャ", "ュ", "ョ", "ァ", "ィ", "ゥ", "ェ", "ォ", "～", "♪",  ",", ".",  "!",  "?",  ")",  "\"", ":"};
constexpr std::string_view kNoLineEnd[] = {"「", "『", "（", "(", "\""};

std::size_t codepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    return 4;
}

bool isOneOf(std::string_view piece, const std::string_view* set, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (set[i] == piece) return true;
    return false;
}

// Units that stay together on a line: a Latin word, a space, or one CJK character with the
// punctuation that may not be separated from it.
std::vector<std::string> units(const std::string& text) {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = codepointLength(static_cast<unsigned char>(text[i]));
        std::string piece = text.substr(i, length);
        i += length;
        if (piece != " " && length == 1) {
            while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80 && text[i] != ' ')
                piece += text[i++];
        }
        pieces.push_back(piece);
    }
    // Glue: a piece that may not start a line joins the one before; one that may not end a line
    // joins the one after.
    std::vector<std::string> glued;
    bool holdOpen = false;
    for (auto& piece : pieces) {
        const std::string_view first(piece.data(), codepointLength(static_cast<unsigned char>(piece[0])));
        const bool joinsBefore = !glued.empty() && !holdOpen &&
                                 isOneOf(first, kNoLineStart, std::size(kNoLineStart)) && glued.back() != " ";
        if (holdOpen || joinsBefore)
            glued.back() += piece;
        else
            glued.push_back(piece);
        holdOpen = isOneOf(piece, kNoLineEnd, std::size(kNoLineEnd));
    }
    return glued;
}

} // namespace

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
    const auto trimmed = [](std::string line) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        return line;
    };
    std::vector<std::string> lines;
    std::string line;
    for (const auto& unit : units(text)) {
        if (line.empty() && unit == " ") continue;
        if (!line.empty() && widthOf(trimmed(line + unit)) > width_) {
            lines.push_back(trimmed(line));
            line = unit == " " ? std::string() : unit;
        } else {
            line += unit;
        }
        // A unit wider than the whole line is cut between characters.
        while (widthOf(line) > width_) {
            std::string head;
            std::size_t at = 0;
            while (at < line.size()) {
                const std::size_t length = codepointLength(static_cast<unsigned char>(line[at]));
                if (!head.empty() && widthOf(head + line.substr(at, length)) > width_) break;
                head += line.substr(at, length);
                at += length;
            }
            lines.push_back(head);
            line = line.substr(at);
        }
    }
    line = trimmed(line);
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

} // namespace halvard::content
