// The clue table: every puzzle's answer can be learnt before the puzzle from a picture, a line or
// a memo that still shows it, in both languages.

#include "ContentFiles.h"
#include "Manifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

using namespace halvard::content;
using halvard::assets::Manifest;

namespace {

const std::filesystem::path kSource = HALVARD_ASSET_SOURCE_DIR;

// One row of clues.txt, its texts in field order, with the line number counted from 1 for failure
// messages.
struct Clue {
    int line = 0;
    std::string puzzle, answer, kind, source, text;
};

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    const auto b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<Clue> readClues() {
    std::vector<Clue> clues;
    std::ifstream in(kSource / "clues.txt");
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment rows are skipped, so the number matches the line in the
        // file.
        ++lineNo;
        if (trimmed(line).empty() || trimmed(line)[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '|');) fields.push_back(trimmed(field));
        Clue clue;
        clue.line = lineNo;
        // A row with too few or too many fields is still kept, with empty strings, so the first
        // test fails on its line number instead of losing the row. A "|" at the very end adds no
        // field: "a|b|c|d|" has four.
        if (fields.size() == 5) {
            clue.puzzle = fields[0];
            clue.answer = fields[1];
            clue.kind = fields[2];
            clue.source = fields[3];
            clue.text = fields[4];
        }
        clues.push_back(clue);
    }
    return clues;
}

// What the source shows, or nothing when the source does not exist.
std::optional<std::string> shown(const Clue& clue) {
    // All four tables load on the first call, whatever the kind, and serve the later calls.
    static const Manifest manifest = Manifest::load(kSource / "manifest.txt");
    static const auto japanese = readPlistTexts(kSource / "wordPlist.plist");
    static const auto english = readPlistTexts(kSource / "wordPlistAnother.plist");
    static const auto memos = readPlistArray(kSource / "notes.plist");
    if (clue.kind == "picture") {
        for (const auto& entry : manifest.entries()) {
            if (entry.path != clue.source) continue;
            std::string all;
            // The line break keeps a clue from matching across two texts: "ab" and "cd" do not
            // show "bc".
            for (const auto& text : entry.texts) all += text + "\n";
            return all;
        }
        return std::nullopt;
    }
    if (clue.kind == "line" || clue.kind == "line-en") {
        const auto& table = clue.kind == "line" ? japanese : english;
        auto it = table.find(clue.source);
        if (it == table.end()) return std::nullopt;
        return it->second;
    }
    if (clue.kind == "memo") {
        // Memos count from 0. A source that does not start with a number makes stoul throw, which
        // fails the test.
        std::size_t index = std::stoul(clue.source);
        if (index >= memos.size()) return std::nullopt;
        return memos[index];
    }
    return std::nullopt;
}

TEST(ClueTable, EveryClueShowsItsTextWhereTheTableSays) {
    const auto clues = readClues();
    ASSERT_FALSE(clues.empty());
    for (const Clue& clue : clues) {
        SCOPED_TRACE("clues.txt line " + std::to_string(clue.line));
        // The ASSERT checks end the test at the first malformed row, since shown() and the search
        // need a known kind and a text. The EXPECT below lets the remaining rows run.
        ASSERT_FALSE(clue.puzzle.empty() || clue.text.empty()) << "expected five fields, the last not empty";
        ASSERT_TRUE(std::set<std::string>({"picture", "line", "line-en", "memo"}).count(clue.kind))
            << "unknown kind " << clue.kind;
        auto text = shown(clue);
        ASSERT_TRUE(text) << clue.kind << " " << clue.source << " does not exist";
        EXPECT_NE(text->find(clue.text), std::string::npos)
            << clue.kind << " " << clue.source << " no longer shows \"" << clue.text << "\": " << *text;
    }
}

TEST(ClueTable, EveryPuzzleHasAClueInBothLanguages) {
    std::map<std::string, std::set<std::string>> languages;
    for (const Clue& clue : readClues()) {
        // A picture counts for both languages, while a line or memo row covers Japanese only and
        // needs a "line-en" or picture row beside it.
        if (clue.kind == "picture") languages[clue.puzzle].insert({"ja", "en"});
        if (clue.kind == "line" || clue.kind == "memo") languages[clue.puzzle].insert("ja");
        if (clue.kind == "line-en") languages[clue.puzzle].insert("en");
    }
    for (const char* puzzle : {"minigame_01", "minigame_02", "minigame_03", "minigame_04", "boards", "shake",
                               "pinch", "north_window", "red_cap", "figure_stand", "song_request"}) {
        // A puzzle without rows gets an empty set from operator[] and fails here under its name.
        // Puzzles not listed above are not checked.
        EXPECT_EQ(languages[puzzle], (std::set<std::string>{"en", "ja"})) << puzzle;
    }
}

} // namespace
