#include "Manifest.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace halvard::assets {
namespace {

// Number of words each kind takes after its path, and whether the first one is a size.
struct KindRule {
    std::size_t minArgs;
    std::size_t maxArgs;
    bool sized;
};

const std::map<std::string, KindRule>& kindRules() {
    static const std::map<std::string, KindRule> rules = {
        {"pic", {1, 2, true}},      {"clearpic", {1, 1, true}}, {"photo", {1, 1, true}},
        {"view", {1, 1, true}},     {"clear", {1, 1, true}},    {"fill", {2, 2, true}},
        {"sheet", {4, 4, true}},    {"font", {0, 0, false}},    {"music", {1, 1, false}},
        {"effect", {1, 1, false}},  {"silence", {1, 1, false}}, {"video", {1, 1, false}},
        {"licence", {0, 0, false}}, {"item", {3, 3, true}},     {"story", {1, 1, true}},
        {"panel", {2, 3, true}},
    };
    return rules;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Splits at a bar with a space on both sides, so a bar inside a word stays in the text. "One |
// Two" finds the bar at 3, goes on at 6 and gives "One" and "Two". Empty pieces are dropped.
std::vector<std::string> splitTexts(const std::string& text) {
    std::vector<std::string> texts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto bar = text.find(" | ", start);
        const auto piece =
            trim(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (!piece.empty()) texts.push_back(piece);
        if (bar == std::string::npos) break;
        start = bar + 3;
    }
    return texts;
}

// This is the check Colour::fromHex() expects its callers to have made: exactly eight hex digits,
// alpha included.
bool isColour(const std::string& text) {
    return text.size() == 8 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

[[noreturn]] void fail(int line, const std::string& message) {
    throw std::runtime_error("manifest line " + std::to_string(line) + ": " + message);
}

ManifestEntry parseLine(int lineNumber, const std::string& line) {
    ManifestEntry entry;
    entry.line = lineNumber;
    entry.source = line;
    // Only the part before the first separator is split into words, so the texts may contain
    // spaces while the path and the arguments cannot.
    const auto bar = line.find(" | ");
    auto words = splitWords(bar == std::string::npos ? line : line.substr(0, bar));
    if (bar != std::string::npos) entry.texts = splitTexts(line.substr(bar + 3));
    if (words.size() < 2) fail(lineNumber, "expected a kind and a path");
    entry.kind = words[0];
    entry.path = words[1];
    entry.args.assign(words.begin() + 2, words.end());
    const auto rule = kindRules().find(entry.kind);
    if (rule == kindRules().end()) fail(lineNumber, "unknown kind \"" + entry.kind + "\"");
    // Has to come before the checks below, which index args by the kind's minimum count.
    if (entry.args.size() < rule->second.minArgs || entry.args.size() > rule->second.maxArgs)
        fail(lineNumber, "wrong number of arguments for " + entry.kind);
    if (rule->second.sized) {
        const auto [w, h] = parseSize(entry.args[0]);
        if (w <= 0 || h <= 0) fail(lineNumber, "bad size \"" + entry.args[0] + "\"");
    }
    // The second argument of a pic is optional and is checked only when given; a fill always has
    // one.
    if ((entry.kind == "fill" || (entry.kind == "pic" && entry.args.size() == 2)) && !isColour(entry.args[1]))
        fail(lineNumber, "bad colour \"" + entry.args[1] + "\"");
    if (entry.kind == "sheet") {
        const auto [tw, th] = parseSize(entry.args[1]);
        const auto [w, h] = entry.size();
        // The tile's sides are tested for zero first, because the remainders after them would
        // otherwise divide by zero.
        if (tw <= 0 || th <= 0 || w % tw != 0 || h % th != 0)
            fail(lineNumber, "tile size does not divide the sheet");
        if (entry.args[2].find("%d") == std::string::npos) fail(lineNumber, "frame pattern needs %d");
        if (!isColour(entry.args[3])) fail(lineNumber, "bad colour \"" + entry.args[3] + "\"");
    }
    // Two dots anywhere refuse the path, even within a name such as "a..b". front() is valid here
    // because splitWords() gives no empty words.
    if (entry.path.find("..") != std::string::npos || entry.path.front() == '/')
        fail(lineNumber, "path must stay inside the asset root");
    return entry;
}

} // namespace

std::pair<int, int> parseSize(const std::string& text) {
    int w = 0;
    int h = 0;
    char rest = 0;
    // The extra %c catches trailing characters: "64x32" converts two values and passes, "64x32px"
    // converts three and gives {0, 0}. Negative numbers do get through, so callers test for <= 0.
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &rest) != 2) return {0, 0};
    return {w, h};
}

bool ManifestEntry::isPicture() const {
    return kind == "pic" || kind == "clearpic" || kind == "photo" || kind == "view" || kind == "clear" ||
           kind == "fill" || kind == "sheet" || kind == "item" || kind == "story" || kind == "panel";
}

bool ManifestEntry::isSound() const {
    return kind == "music" || kind == "effect" || kind == "silence";
}

// Gives {0, 0} for entries that are not pictures, even when their first argument looks like a
// size.
std::pair<int, int> ManifestEntry::size() const {
    if (!isPicture() || args.empty()) return {0, 0};
    return parseSize(args[0]);
}

// 32-bit FNV-1a of the path alone, so an entry keeps its seed from run to run and when its size,
// colour or texts are edited. Renaming it changes the seed.
std::uint32_t ManifestEntry::seed() const {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : path) hash = (hash ^ c) * 16777619u;
    return hash;
}

// Needs a sheet entry that parseLine() has accepted. A 128x64 sheet of 64x32 tiles has 2 * 2 = 4
// frames, and the pattern "walk%d.png" gives walk1.png to walk4.png. Numbers start at 1 and only
// the first %d is replaced.
std::vector<std::string> sheetFrameNames(const ManifestEntry& entry) {
    const auto [w, h] = entry.size();
    const auto [tw, th] = parseSize(entry.args[1]);
    const auto& pattern = entry.args[2];
    const auto at = pattern.find("%d");
    std::vector<std::string> names;
    for (int n = 1; n <= (w / tw) * (h / th); ++n)
        names.push_back(pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 2));
    return names;
}

std::string sheetPlistPath(const ManifestEntry& entry) {
    // "ui/icons.png" becomes "ui/icons.plist", with forward slashes on every platform.
    return std::filesystem::path(entry.path).replace_extension(".plist").generic_string();
}

Manifest Manifest::parse(const std::string& text) {
    Manifest manifest;
    std::set<std::string> seen;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines and comments are skipped, so error messages give the line's
        // number in the file.
        ++lineNumber;
        const auto content = trim(line);
        if (content.empty() || content.front() == '#') continue;
        auto entry = parseLine(lineNumber, content);
        // Two entries with one path would write the same output, so the second is an error even
        // when its kind differs. Paths are compared as written.
        if (!seen.insert(entry.path).second) fail(lineNumber, "\"" + entry.path + "\" is listed twice");
        manifest.entries_.push_back(std::move(entry));
    }
    return manifest;
}

Manifest Manifest::load(const std::filesystem::path& file) {
    // Binary mode leaves Windows line ends in the text; trim() in parse() takes off the carriage
    // returns.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

} // namespace halvard::assets
