// What an English game writes comes from the English text table, the English
// memo file and the English words of the pictures: the table and the memo
// file hold no kana, kanji or full-width forms, and all of them call each
// thing by the one name the glossary (assets/glossary.txt) gives it.

#include "ContentFiles.h"
#include "Glossary.h"
#include "tests/common/JapaneseText.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace halvard::content;

namespace {

const std::filesystem::path kAssets = HALVARD_ASSET_SOURCE_DIR;

using gametest::firstJapanese;

TEST(EnglishTextTest, TheEnglishTableAndMemoFileHoldNoJapanese) {
    for (const auto& [key, text] : readPlistTexts(kAssets / "wordPlistAnother.plist"))
        EXPECT_EQ(firstJapanese(text), 0u) << "wordPlistAnother.plist " << key << ": " << text;
    const auto memos = readPlistArray(kAssets / "notesAnother.plist");
    for (size_t i = 0; i < memos.size(); ++i)
        EXPECT_EQ(firstJapanese(memos[i]), 0u) << "notesAnother.plist " << i << ": " << memos[i];
}

TEST(EnglishTextTest, TheCheckFindsJapanese) {
    EXPECT_EQ(firstJapanese("Ryo: \"Nothing more here.\""), 0u);
    EXPECT_EQ(firstJapanese("a\xe3\x81\x82"), char32_t(0x3042)); // hiragana a
    EXPECT_EQ(firstJapanese("\xe4\xba\xae"), char32_t(0x4eae));  // a kanji
    EXPECT_EQ(firstJapanese("\xef\xbd\x9c"), char32_t(0xff5c));  // full-width bar
}

// The English words the pictures write: the part after " / " of a
// bilingual text of the asset list, which is what an English twin draws.
void addPictureTexts(std::vector<std::pair<std::string, std::string>>& texts) {
    std::ifstream in(kAssets / "manifest.txt");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        for (size_t bar = line.find(" | "); bar != std::string::npos; bar = line.find(" | ", bar + 3)) {
            const std::string text = line.substr(bar + 3, line.find(" | ", bar + 3) - (bar + 3));
            const size_t slash = text.find(" / ");
            if (slash != std::string::npos)
                texts.emplace_back("manifest.txt:" + std::to_string(number), text.substr(slash + 3));
        }
    }
}

// Every English text, named by where it comes from.
std::vector<std::pair<std::string, std::string>> englishTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    addPictureTexts(texts);
    for (const auto& [key, text] : readPlistTexts(kAssets / "wordPlistAnother.plist"))
        texts.emplace_back("wordPlistAnother.plist " + key, text);
    const auto memos = readPlistArray(kAssets / "notesAnother.plist");
    for (size_t i = 0; i < memos.size(); ++i)
        texts.emplace_back("notesAnother.plist " + std::to_string(i), memos[i]);
    return texts;
}

TEST(EnglishTextTest, EveryThingHasOneNameInTheEnglishTexts) {
    const Glossary glossary = readGlossary(kAssets / "glossary.txt");
    ASSERT_FALSE(glossary.empty());
    for (const auto& [where, text] : englishTexts())
        for (const auto& misuse : glossary.misuses(text))
            ADD_FAILURE() << where << ": \"" << misuse.found << "\" where the glossary says \"" << misuse.term
                          << "\": " << text;
}

TEST(EnglishTextTest, TheGlossaryFindsOtherNamesAsWholeWords) {
    Glossary glossary;
    glossary.add("elevator", {"lift"});
    glossary.add("votive tablet", {"plaque"});
    const struct {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"Take the lift.", {"lift"}},
        {"LIFT up at floor 2", {"LIFT"}},
        {"Three plaques hang there.", {"plaques"}},
        {"A plaque and a lift", {"lift", "plaque"}},
        {"Take the elevator.", {}},
        {"She lifted the lid; a liftoff.", {}},
        {"The votive tablets hang there.", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> found;
        for (const auto& misuse : glossary.misuses(c.text)) found.push_back(misuse.found);
        EXPECT_EQ(found, c.found) << c.text;
    }
}

} // namespace
