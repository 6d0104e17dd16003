// Line breaking: a table of texts cut at a fixed width, each character one
// unit wide (a full-width character as much as a Latin letter, which keeps the
// table readable), and the quotes turned into opening and closing ones.

#include "engine/platform/LineBreaker.h"

#include <gtest/gtest.h>

using engine::LineBreaker;

namespace {

float codepoints(const std::string& text) {
    float n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

struct BreakCase {
    const char* what;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

TEST(LineBreakerTest, CutsTextIntoLinesByTheRules) {
    const BreakCase cases[] = {
        {"fits", "あいう", 4, {"あいう"}},
        {"any two kana", "あいうえお", 4, {"あいうえ", "お"}},
        {"full stop stays", "あいうえ。", 4, {"あいう", "え。"}},
        {"comma stays", "あいうえ、お", 4, {"あいう", "え、お"}},
        {"closing bracket and full stop", "「あいう」。", 4, {"「あい", "う」。"}},
        {"exclamation", "あいうえ！", 4, {"あいう", "え！"}},
        {"question", "あいうえ？", 4, {"あいう", "え？"}},
        {"closing parenthesis", "（あいう）", 4, {"（あい", "う）"}},
        {"closing corner bracket", "『あいう』", 4, {"『あい", "う』"}},
        {"prolonged sound mark", "あいうカー", 4, {"あいう", "カー"}},
        {"small tsu", "あいうきっ", 4, {"あいう", "きっ"}},
        {"small ya", "あいうきゃ", 4, {"あいう", "きゃ"}},
        {"small katakana", "あいうフィ", 4, {"あいう", "フィ"}},
        {"opening bracket moves on", "あいう「え」", 4, {"あいう", "「え」"}},
        {"opening parenthesis moves on", "あいう（え）", 4, {"あいう", "（え）"}},
        {"Latin words move whole", "one two three", 8, {"one two", "three"}},
        {"a long word is cut", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"newline", "あい\nう", 4, {"あい", "う"}},
        {"no width: newlines only", "あいうえお\nか", 0, {"あいうえお", "か"}},
        {"empty", "", 4, {""}},
    };
    for (const BreakCase& c : cases)
        EXPECT_EQ(LineBreaker::lines(c.text, c.width, codepoints), c.lines) << c.what;
}

TEST(LineBreakerTest, NoLineStartsOrEndsWithAForbiddenCharacter) {
    // A long line of Japanese with punctuation everywhere, cut at every width from that of its
    // longest piece that may not be parted ("（ちょっ").
    const std::string text = "「わたし、やっと見つけたよ！」と彼女は言った。（ちょっと待って…）ほんとうに？";
    const std::string noStart[] = {"。", "、", "」", "』", "）", "！", "？", "ー", "っ", "ょ", "…"};
    const std::string noEnd[] = {"「", "『", "（"};
    for (float width = 4; width <= 14; ++width)
        for (const std::string& line : LineBreaker::lines(text, width, codepoints)) {
            for (const std::string& mark : noStart)
                EXPECT_NE(line.rfind(mark, 0), 0u) << width << ": " << line;
            for (const std::string& mark : noEnd)
                EXPECT_FALSE(line.size() >= mark.size() &&
                             line.compare(line.size() - mark.size(), mark.size(), mark) == 0)
                    << width << ": " << line;
        }
}

TEST(LineBreakerTest, StraightQuotesBecomeOpeningAndClosingOnes) {
    const struct {
        const char* text;
        const char* curled;
    } cases[] = {
        {"Ryo: \"Hello.\"", "Ryo: “Hello.”"},
        {"\"Yes\" and \"no\"", "“Yes” and “no”"},
        {"(\"a\")", "(“a”)"},
        {"no quotes", "no quotes"},
    };
    for (const auto& c : cases) EXPECT_EQ(LineBreaker::curlQuotes(c.text), c.curled);
}

} // namespace
