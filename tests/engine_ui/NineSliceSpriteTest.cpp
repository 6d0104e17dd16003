// Nine-slice pieces: corners keep their size, edges and centre stretch, caps
// shrink when the box is smaller than they are.

#include "UiTest.h"

using namespace engine;

namespace {

class NineSliceSpriteTest : public uitest::UiTest {};

struct Piece {
    Rect src;
    Rect world;
};

TEST_F(NineSliceSpriteTest, PiecesFollowInsetsAndContentSize) {
    std::string pic = asset("panel_90x60.png");
    struct Case {
        const char* what;
        Rect insets;
        Size size;
        std::vector<Piece> want; // row by row from the top, left to right
    } cases[] = {
        {"default thirds, stretched",
         Rect(),
         {300, 100},
         {{{0, 0, 30, 20}, {0, 80, 30, 20}},
          {{30, 0, 30, 20}, {30, 80, 240, 20}},
          {{60, 0, 30, 20}, {270, 80, 30, 20}},
          {{0, 20, 30, 20}, {0, 20, 30, 60}},
          {{30, 20, 30, 20}, {30, 20, 240, 60}},
          {{60, 20, 30, 20}, {270, 20, 30, 60}},
          {{0, 40, 30, 20}, {0, 0, 30, 20}},
          {{30, 40, 30, 20}, {30, 0, 240, 20}},
          {{60, 40, 30, 20}, {270, 0, 30, 20}}}},
        {"custom insets",
         Rect(10, 5, 70, 45),
         {100, 60},
         {{{0, 0, 10, 5}, {0, 55, 10, 5}},
          {{10, 0, 70, 5}, {10, 55, 80, 5}},
          {{80, 0, 10, 5}, {90, 55, 10, 5}},
          {{0, 5, 10, 45}, {0, 10, 10, 45}},
          {{10, 5, 70, 45}, {10, 10, 80, 45}},
          {{80, 5, 10, 45}, {90, 10, 10, 45}},
          {{0, 50, 10, 10}, {0, 0, 10, 10}},
          {{10, 50, 70, 10}, {10, 0, 80, 10}},
          {{80, 50, 10, 10}, {90, 0, 10, 10}}}},
        {"smaller than the caps: corners shrink, no middle",
         Rect(),
         {30, 20},
         {{{0, 0, 30, 20}, {0, 10, 15, 10}},
          {{60, 0, 30, 20}, {15, 10, 15, 10}},
          {{0, 40, 30, 20}, {0, 0, 15, 10}},
          {{60, 40, 30, 20}, {15, 0, 15, 10}}}},
    };
    for (const auto& c : cases) {
        Stage::getInstance()->reset();
        Scene* scene = runScene();
        auto* s9 = NineSliceSprite::create(pic, c.insets);
        EXPECT_EQ(s9->getContentSize(), Size(90, 60)) << c.what;
        s9->setAnchorPoint({0, 0});
        s9->setContentSize(c.size);
        scene->addChild(s9);
        const auto& drawn = draw().images;
        ASSERT_EQ(drawn.size(), c.want.size()) << c.what;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].src, c.want[i].src) << c.what << " piece " << i;
            EXPECT_EQ(drawn[i].world, c.want[i].world) << c.what << " piece " << i;
        }
    }
}

TEST_F(NineSliceSpriteTest, EmptyNameDrawsNothingAndMissingPictureShowsPlaceholder) {
    Scene* scene = runScene();
    auto* empty = NineSliceSprite::create("");
    auto* missing = NineSliceSprite::create("nowhere_10x10.png");
    scene->addChild(empty);
    scene->addChild(missing);
    EXPECT_EQ(empty->getContentSize(), Size());
    EXPECT_EQ(missing->getContentSize(), Size(64, 64));
    EXPECT_EQ(draw().images.size(), 9u);
}

} // namespace
