#include "TextFit.h"

#include <gtest/gtest.h>

#include <string>

using halvard::content::TextFit;

namespace {

std::string repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

class TextFitTest : public ::testing::Test {
protected:
    // IPAGothic draws every full-width character 28 wide at 28 points: 20 fill a 560-wide line.
    TextFit fit{HALVARD_JP_FONT, 28, 560};
};

TEST_F(TextFitTest, CountsWrappedLinesOfJapaneseText) {
    ASSERT_TRUE(fit.isOpen());
    EXPECT_EQ(fit.lineCount(repeat("あ", 20)), 1);
    EXPECT_EQ(fit.lineCount(repeat("あ", 21)), 2);
    EXPECT_EQ(fit.lineCount(repeat("あ", 60)), 3);
    EXPECT_EQ(fit.lineCount(repeat("あ", 61)), 4);
}

TEST_F(TextFitTest, KeepsClosingPunctuationWithThePreviousCharacter) {
    // The 21st character is a closing bracket: it may not start a line, so the 20th moves along.
    const auto lines = fit.wrap(repeat("あ", 20) + "」");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "あ」");
}

TEST_F(TextFitTest, MovesLatinWordsWhole) {
    // 40 half-width characters fill the line; the second word no longer fits and moves whole.
    const auto lines = fit.wrap(repeat("a", 35) + " bbbbbbbbbb");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], repeat("a", 35));
    EXPECT_EQ(lines[1], "bbbbbbbbbb");
}

TEST_F(TextFitTest, CutsAWordLongerThanTheLine) {
    EXPECT_EQ(fit.lineCount(repeat("x", 100)), 3);
}

} // namespace
