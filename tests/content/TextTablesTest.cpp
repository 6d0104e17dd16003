// Both text tables hold exactly the listed keys, and every line they show fits the dialogue box;
// the key list holds exactly the keys the code looks up, besides the marked ones.

#include "ContentFiles.h"
#include "TextFit.h"

#include <gtest/gtest.h>

using namespace halvard::content;

namespace {

// The dialogue box label: 580 x 140 points at font size 28, at most three wrapped lines.
constexpr int kBoxWidth = 580;
// The wrap width depends on this size, so it must be the size the label draws at; the overflow
// test measures with it.
constexpr int kFontSize = 28;
constexpr int kMaxLines = 3;

struct Table {
    const char* file;
};

const Table kTables[] = {{"wordPlist.plist"}, {"wordPlistAnother.plist"}};

// The hand-kept list is one of the files in HALVARD_TEXT_KEY_FILES too. KeyListTest needs its path
// on its own to tell it from the lists collected from the code.
const std::filesystem::path kKeyList = std::filesystem::path(HALVARD_ASSET_SOURCE_DIR) / "textkeys.txt";

std::filesystem::path tablePath(const Table& table) {
    return std::filesystem::path(HALVARD_ASSET_SOURCE_DIR) / table.file;
}

// "key (where the code looks it up)".
std::string named(const std::string& key, const KeyEntry& entry) {
    // With no recorded place the bare key is returned, so a message never shows empty brackets.
    return entry.where.empty() ? key : key + " (" + entry.where + ")";
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    // The emptiness test sees the text before this name is added, so the first name gets no
    // separator: A and B give "A, B". An empty list gives an empty string.
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// A line the dialogue box would take as an end code instead of showing it.
bool readsAsEndCode(const std::string& line) {
    // The search also finds nothing in an empty line, so an empty line counts as an end code.
    // "-12.5" does as well, while "3 keys" does not because of its space and letters.
    return line.find_first_not_of("-.0123456789") == std::string::npos;
}

bool hasControlCharacter(const std::string& line) {
    // The bytes are read as unsigned because UTF-8 bytes from 0x80 up would be negative in a
    // signed char and pass the "below 0x20" test, which would flag all Japanese text.
    for (const unsigned char c : line)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

class TextTableTest : public ::testing::TestWithParam<Table> {
protected:
    // GoogleTest builds a new fixture object for each test, so the lists are read again for each
    // test and table and no test sees another's changes.
    std::map<std::string, KeyEntry> keys = readKeyLists(listOfFiles(HALVARD_TEXT_KEY_FILES));
};

TEST_P(TextTableTest, HoldsExactlyTheListedKeys) {
    // Filled by readPlistTexts through the pointer and reported apart from the missing and extra
    // keys.
    std::vector<std::string> nonText;
    const auto texts = readPlistTexts(tablePath(GetParam()), &nonText);
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    for (const auto& [key, entry] : keys)
        if (!texts.count(key)) missing.push_back(named(key, entry));
    // The opposite direction: an extra key has no KeyEntry, so there is no place to name and only
    // the key is reported.
    for (const auto& [key, text] : texts)
        if (!keys.count(key)) extra.push_back(key);
    EXPECT_TRUE(missing.empty()) << GetParam().file << " lacks " << missing.size()
                                 << " keys: " << joined(missing);
    EXPECT_TRUE(extra.empty()) << GetParam().file << " has keys no list names: " << joined(extra);
    EXPECT_TRUE(nonText.empty()) << GetParam().file << " has values that are not texts: " << joined(nonText);
}

TEST_P(TextTableTest, EntriesHoldOnlyShowableLines) {
    const auto texts = readPlistTexts(tablePath(GetParam()));
    for (const auto& [key, entry] : keys) {
        const auto found = texts.find(key);
        // An absent key is already reported by HoldsExactlyTheListedKeys, so it is passed over
        // here instead of failing twice.
        if (found == texts.end()) continue;
        if (entry.mode == KeyMode::Line) {
            EXPECT_EQ(found->second.find('_'), std::string::npos)
                << GetParam().file << " " << key << ": a one-record entry must not contain \"_\"";
        }
        // How an entry splits into lines depends on the mode in the key list, so the same text
        // under another mode may be checked as different lines.
        for (const auto& line : dialogueLines(found->second, entry.mode)) {
            EXPECT_FALSE(readsAsEndCode(line)) << GetParam().file << " " << key << ": line \"" << line
                                               << "\" is empty or would be read as an end code";
            EXPECT_FALSE(hasControlCharacter(line)) << GetParam().file << " " << key << ": control character";
        }
    }
}

TEST_P(TextTableTest, EveryLineFitsTheDialogueBox) {
    const TextFit fit(HALVARD_JP_FONT, kFontSize, kBoxWidth);
    // Measuring needs an open font, so the test stops here instead of going on to count lines.
    ASSERT_TRUE(fit.isOpen()) << "cannot open " << HALVARD_JP_FONT;
    const auto texts = readPlistTexts(tablePath(GetParam()));
    for (const auto& [key, entry] : keys) {
        const auto found = texts.find(key);
        if (found == texts.end()) continue;
        for (const auto& line : dialogueLines(found->second, entry.mode)) {
            const int count = fit.lineCount(line);
            // The limit holds for each line by itself, not for the entry: an entry of five
            // dialogue lines passes if none of them wraps to more than three.
            EXPECT_LE(count, kMaxLines)
                << GetParam().file << " " << key << " needs " << count << " lines: " << line;
        }
    }
}

// The lists beside textkeys.txt are those collected from the code: what it looks up.
TEST(KeyListTest, ListsExactlyTheKeysTheCodeLooksUp) {
    std::vector<std::filesystem::path> codeLists;
    // The comparison is by file on disk and not by spelling, so the list is recognised even when
    // the build passes its path in another form.
    for (const auto& file : listOfFiles(HALVARD_TEXT_KEY_FILES))
        if (!std::filesystem::equivalent(file, kKeyList)) codeLists.push_back(file);
    // Without collected lists every unmarked key would look unused, so the test is skipped rather
    // than failed.
    if (codeLists.empty()) GTEST_SKIP() << "no list of the keys the code looks up";
    const auto listed = readKeyLists({kKeyList});
    const auto used = readKeyLists(codeLists);
    std::vector<std::string> unlisted;
    std::vector<std::string> unused;
    for (const auto& [key, entry] : used)
        if (!listed.count(key)) unlisted.push_back(named(key, entry));
    // A key marked in the list has a non-empty keptFor and may stay without a lookup. The check
    // above has no such exception: a key in use must be listed.
    for (const auto& [key, entry] : listed)
        if (!used.count(key) && entry.keptFor.empty()) unused.push_back(key);
    EXPECT_TRUE(unlisted.empty()) << "the code looks up " << unlisted.size()
                                  << " keys textkeys.txt does not list: " << joined(unlisted);
    EXPECT_TRUE(unused.empty()) << "textkeys.txt lists " << unused.size()
                                << " keys nothing looks up (mark those that must stay \"later <Class>\" or "
                                   "\"unread\"): "
                                << joined(unused);
}

// The suffix comes from the position in kTables, so reordering that array would swap the names of
// the two test runs.
INSTANTIATE_TEST_SUITE_P(Tables, TextTableTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return info.index == 0 ? "Japanese" : "English"; });

} // namespace
