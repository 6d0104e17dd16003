#include "engine/platform/LineBreaker.h"

#include <iterator>
#include <string_view>

namespace engine {

namespace {

// Characters a line must not start with, and ones it must not end with.
constexpr std::string_view kNoLineStart[] = {"、", "。", "，", "．", "」", "』", "）", "！", "？", "ー", "…",
                                             "・", "っ", "ゃ", "ゅ", "ょ", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "ッ",
                                             "ャ", "ュ", "ョ", "ァ", "ィ", "ゥ", "ェ", "ォ", "～", "♪",  "”",
                                             "’",  ",",  ".",  "!",  "?",  ")",  ":",  ";",  "\""};
constexpr std::string_view kNoLineEnd[] = {"「", "『", "（", "“", "‘", "(", "\""};
constexpr std::string_view kOpeningQuote = "“";
constexpr std::string_view kClosingQuote = "”";

std::size_t codepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    return 4;
}

template <std::size_t N> bool isOneOf(std::string_view piece, const std::string_view (&set)[N]) {
    for (std::string_view s : set)
        if (s == piece) return true;
    return false;
}

std::string_view firstCodepoint(const std::string& s) {
    return std::string_view(s).substr(0, codepointLength(static_cast<unsigned char>(s[0])));
}

std::string_view lastCodepoint(const std::string& s) {
    std::size_t at = s.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
    return std::string_view(s).substr(at);
}

// Pieces that stay together on a line: a Latin word, a space, or one other
// character, with the punctuation that may not be parted from it.
std::vector<std::string> units(const std::string& text) {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = codepointLength(static_cast<unsigned char>(text[i]));
        std::string piece = text.substr(i, length);
        i += length;
        if (piece != " " && length == 1)
            while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80 && text[i] != ' ')
                piece += text[i++];
        pieces.push_back(std::move(piece));
    }
    std::vector<std::string> glued;
    bool holdOpen = false;
    for (auto& piece : pieces) {
        const bool joinsBefore =
            !glued.empty() && glued.back() != " " && isOneOf(firstCodepoint(piece), kNoLineStart);
        if (holdOpen || joinsBefore)
            glued.back() += piece;
        else
            glued.push_back(std::move(piece));
        holdOpen = isOneOf(lastCodepoint(glued.back()), kNoLineEnd);
    }
    return glued;
}

std::string trimmed(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

void wrapParagraph(const std::string& text, float width, const LineBreaker::Measure& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    for (const auto& unit : units(text)) {
        if (line.empty() && unit == " ") continue;
        if (!line.empty() && measure(trimmed(line + unit)) > width) {
            lines.push_back(trimmed(line));
            line = unit == " " ? std::string() : unit;
        } else {
            line += unit;
        }
        // A piece wider than the whole line is cut between characters.
        while (measure(line) > width) {
            std::string head;
            std::size_t at = 0;
            while (at < line.size()) {
                const std::size_t length = codepointLength(static_cast<unsigned char>(line[at]));
                if (!head.empty() && measure(head + line.substr(at, length)) > width) break;
                head += line.substr(at, length);
                at += length;
            }
            if (at >= line.size()) break;
            lines.push_back(head);
            line = line.substr(at);
        }
    }
    lines.push_back(trimmed(line));
}

} // namespace

std::vector<std::string> LineBreaker::lines(const std::string& utf8, float width, const Measure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = utf8.find('\n', start);
        const std::string paragraph = utf8.substr(start, end == std::string::npos ? end : end - start);
        if (width > 0)
            wrapParagraph(paragraph, width, measure, lines);
        else
            lines.push_back(paragraph);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string LineBreaker::curlQuotes(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size() + 8);
    for (char c : utf8) {
        if (c != '"') {
            out += c;
            continue;
        }
        const bool opens =
            out.empty() || out.back() == ' ' || out.back() == '\n' || isOneOf(lastCodepoint(out), kNoLineEnd);
        out += opens ? kOpeningQuote : kClosingQuote;
    }
    return out;
}

} // namespace engine
