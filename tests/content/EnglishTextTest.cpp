// What an English game writes comes from the English text table and the
// English memo file: neither holds kana, kanji or full-width forms.

#include "ContentFiles.h"
#include "tests/common/JapaneseText.h"

#include <gtest/gtest.h>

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

} // namespace
