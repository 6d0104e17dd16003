// A label's shadow: plain, or spread over a blur radius.

#include "TestScene.h"

#include <vector>

using namespace engine;

namespace {

class SquareText : public TextRasterizer {
public:
    ImagePtr render(const std::string&, const TextStyle&) override {
        auto img = Image::make(10, 10);
        std::fill(img->pixels.begin(), img->pixels.end(), 255);
        return img;
    }
    int countLines(const std::string&, const TextStyle&) override { return 1; }
};

class DrawLog : public Renderer {
public:
    struct Draw {
        float x, y;
        Color4B tint;
    };
    void beginFrame() override {}
    void drawImage(const Image&, const Rect&, const Affine& t, float, float, Color4B tint) override {
        draws.push_back({t.tx, t.ty, tint});
    }
    void fillRect(const Affine&, float, float, Color4B) override {}
    void endFrame() override {}
    std::vector<Draw> draws;
};

class LabelShadowTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::setTextRasterizer(&text);
    }
    void TearDown() override {
        Platform::setTextRasterizer(nullptr);
        EngineTest::TearDown();
    }
    SquareText text;
};

TEST_F(LabelShadowTest, BlurSpreadsFainterCopiesAroundTheOffset) {
    struct Case {
        int blur;
        size_t shadowCopies;
    } cases[] = {{0, 1}, {2, 25}};
    for (auto& c : cases) {
        auto* label = Label::createWithSystemFont("x", "Arial", 20);
        label->setAnchorPoint({0, 0});
        label->enableShadow(Color4B(0, 0, 0, 255), Size(-2, -4), c.blur);
        DrawLog log;
        label->visit(log, Affine(), 255);
        ASSERT_EQ(log.draws.size(), c.shadowCopies + 1) << "blur " << c.blur;
        const auto& text = log.draws.back();
        EXPECT_EQ(text.tint.a, 255);
        float minX = 1e9, maxX = -1e9;
        for (size_t i = 0; i + 1 < log.draws.size(); ++i) {
            minX = std::min(minX, log.draws[i].x);
            maxX = std::max(maxX, log.draws[i].x);
            if (c.blur > 0) {
                EXPECT_LT(log.draws[i].tint.a, 128);
            }
        }
        EXPECT_FLOAT_EQ(minX, -2.f - float(c.blur));
        EXPECT_FLOAT_EQ(maxX, -2.f + float(c.blur));
    }
}

} // namespace
