// What an English game writes comes from the English text table and the
// English memo file: neither holds kana, kanji or full-width forms.

#include "ContentFiles.h"

#include <gtest/gtest.h>

using namespace halvard::content;

namespace {

const std::filesystem::path kAssets = HALVARD_ASSET_SOURCE_DIR;

// The first code point of the text in the kana, CJK or full-width blocks, or 0.
char32_t firstJapanese(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        char32_t cp = length == 1 ? c : c & (0xff >> (length + 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3f);
        i += size_t(length);
        if ((cp >= 0x3000 && cp <= 0x30ff) || (cp >= 0x4e00 && cp <= 0x9fff) ||
            (cp >= 0xff00 && cp <= 0xffef))
            return cp;
    }
    return 0;
}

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

} // namespace
