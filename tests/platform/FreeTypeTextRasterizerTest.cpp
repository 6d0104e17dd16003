// Text: real wrapped line counts, Japanese glyphs, font fallback, alignment
// within fixed dimensions, and fonts read from disk once.

#include "platform/media/FreeTypeTextRasterizer.h"
#include "PlatformTest.h"

#include <fstream>

namespace platformtest {
namespace {

using engine::TextHAlignment;
using engine::TextStyle;
using engine::TextVAlignment;

// The bounding box of the drawn pixels in rows [fromRow, toRow).
engine::Rect ink(const engine::Image& img, int fromRow = 0, int toRow = -1) {
    int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
    for (int y = fromRow; y < (toRow < 0 ? img.height : toRow); ++y)
        for (int x = 0; x < img.width; ++x)
            if (pixel(img, x, y).a > 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    return x1 < 0 ? engine::Rect()
                  : engine::Rect(float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1));
}

TextStyle style(const std::string& font, float size, engine::Size dims = {},
                TextHAlignment h = TextHAlignment::LEFT, TextVAlignment v = TextVAlignment::TOP) {
    return TextStyle{font, size, dims, h, v};
}

class FreeTypeTextRasterizerTest : public PlatformTest {
protected:
    platform::FreeTypeTextRasterizer text;
};

struct LineCase {
    const char* text;
    float width;
    int lines;
};

TEST_F(FreeTypeTextRasterizerTest, CountsWrappedLines) {
    // IPAGothic's Japanese glyphs are one em wide: 20 of size 28 fit in 580.
    const LineCase cases[] = {
        {"短い一行", 580, 1},
        {"展望台の窓から見える街の灯りが、ゆっくりと夜の色に溶けていった。" // 32
         "階段の下で誰かが小さく笑い、古い時計が九時を告げた。",            // 25
         580, 3},
        {"一行目\n二行目\n三行目", 0, 3},
        {"一行目\n二行目\n三行目", 580, 3},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, 1},
    };
    for (const auto& c : cases) {
        TextStyle s = style("Arial", 28, {c.width, 0});
        EXPECT_EQ(text.countLines(c.text, s), c.lines) << c.text;
        auto img = text.render(c.text, s);
        ASSERT_TRUE(img);
        // The picture is as tall as its lines.
        EXPECT_GE(img->height, c.lines * 28) << c.text;
        EXPECT_LT(img->height, (c.lines + 1) * 28 + 8) << c.text;
        if (c.width > 0) {
            EXPECT_EQ(img->width, int(c.width)) << c.text;
        }
    }
    // The engine's label asks the installed rasterizer.
    auto* label = engine::Label::create(cases[1].text, "Arial", 28, {580, 0});
    EXPECT_EQ(label->getLineCount(), 3);
}

TEST_F(FreeTypeTextRasterizerTest, DrawsDistinctJapaneseGlyphsInWhite) {
    TextStyle s = style("Arial", 40);
    auto a = text.render("展", s), b = text.render("望", s);
    ASSERT_TRUE(a && b);
    EXPECT_GT(ink(*a).size.width, 20);
    EXPECT_NE(a->pixels, b->pixels); // real glyphs, not the same missing-glyph box
    for (size_t i = 0; i < a->pixels.size(); i += 4)
        if (a->pixels[i + 3] > 0) {
            ASSERT_EQ(a->pixels[i] + a->pixels[i + 1] + a->pixels[i + 2], 3 * 255);
        }
}

TEST_F(FreeTypeTextRasterizerTest, FontNamesFallBackToTheJapaneseFont) {
    const std::string& fallback = platform::FreeTypeTextRasterizer::fallbackFontFile();
    ASSERT_FALSE(fallback.empty());
    for (const char* name :
         {"Arial", "Consolas", "Helvetica-Bold", "fonts/missing.ttf", "/no/such/font.ttf", ""})
        EXPECT_EQ(platform::FreeTypeTextRasterizer::fontFileFor(name), fallback) << name;

    // An existing font file of the asset source is used by its name (read
    // through the source).
    const std::string own = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
    if (!std::filesystem::exists(own)) GTEST_SKIP() << "no second font to compare with";
    std::filesystem::create_directories(path("fonts"));
    std::filesystem::copy_file(own, path("fonts/own.ttf"));
    EXPECT_EQ(platform::FreeTypeTextRasterizer::fontFileFor("fonts/own.ttf"), "fonts/own.ttf");
    auto viaName = text.render("iiii WWWW", style("Arial", 30));
    auto viaMissing = text.render("iiii WWWW", style("fonts/missing.ttf", 30));
    auto viaOwn = text.render("iiii WWWW", style("fonts/own.ttf", 30));
    EXPECT_EQ(viaName->pixels, viaMissing->pixels);
    EXPECT_NE(viaName->width, viaOwn->width); // proportional against fixed-width Latin
}

struct AlignCase {
    TextHAlignment h;
    TextVAlignment v;
    int column, row; // which third of the box holds the text
};

TEST_F(FreeTypeTextRasterizerTest, AlignsWithinDimensions) {
    const AlignCase cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, 0},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 1, 1},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 2, 2},
        {TextHAlignment::CENTER, TextVAlignment::TOP, 1, 0},
    };
    for (const auto& c : cases) {
        auto img = text.render("謎", style("Arial", 40, {300, 210}, c.h, c.v));
        ASSERT_TRUE(img);
        ASSERT_EQ(img->width, 300);
        ASSERT_EQ(img->height, 210);
        engine::Rect r = ink(*img);
        EXPECT_EQ(int(r.getMidX() / 100), c.column) << int(c.h) << "," << int(c.v);
        EXPECT_EQ(int(r.getMidY() / 70), c.row) << int(c.h) << "," << int(c.v);
    }
    // Lines are aligned one by one: the short first line sits in the middle,
    // the right-aligned one at the right edge.
    for (auto [h, mid] : {std::pair{TextHAlignment::CENTER, 150}, std::pair{TextHAlignment::RIGHT, 280}}) {
        auto img = text.render("謎\n謎謎謎謎謎", style("Arial", 40, {300, 0}, h));
        ASSERT_TRUE(img);
        EXPECT_NEAR(ink(*img, 0, img->height / 2).getMidX(), mid, 4) << int(h);
    }
}

// Reads the process has made so far (the kernel's count for this process).
long readCalls() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
        if (key == "syscr:") return value;
    return -1;
}

// A walkthrough draws a few thousand texts at a handful of sizes: once a font
// file has been read, a new size and every glyph come from memory.
TEST_F(FreeTypeTextRasterizerTest, AFontFileIsReadOnce) {
    ASSERT_TRUE(text.render("展望台", style("Arial", 20)));
    const long first = readCalls();
    const long before = readCalls();
    const long probe = before - first; // what reading the count itself costs
    ASSERT_GE(before, 0);
    for (float size : {21.f, 33.f, 47.f})
        ASSERT_TRUE(text.render("展望台の窓から見える街の灯りが溶けていった。", style("Arial", size)));
    EXPECT_EQ(readCalls() - before, probe);
}

} // namespace
} // namespace platformtest
