// A headless shot of a small scene: colour layer, sprites (plain, rotated,
// tinted and half transparent, missing picture) and a Japanese label,
// checked at a few pixels of the written PNG.

#include "PlatformTest.h"
#include "engine/stage/FrameHash.h"
#include "platform/headless/DrawList.h"
#include "platform/media/ImageDecoder.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareShots.h"

namespace platformtest {
namespace {

using engine::Rgba;

class ScreenshotTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        platform_->drawShotsWith(&shots_);
    }
    platform::SoftwareShots shots_;
    // The shot's pixel at a design position (origin lower left).
    Rgba at(const engine::Image& shot, float x, float y) const { return pixel(shot, int(x), int(1136 - y)); }
    // Runs the scene for a frame, shoots it to the file and reads the file back
    // (null after a failure).
    engine::ImagePtr shoot(engine::Scene* scene, const std::string& name) {
        engine::Stage::getInstance()->runFirstScene(scene);
        platform_->step(1);
        EXPECT_TRUE(platform_->shot(path(name)));
        EXPECT_TRUE(platform_->finishShots());
        return platform::ImageDecoder().load(path(name));
    }
};

TEST_F(ScreenshotTest, ShotShowsLayerSpritesPlaceholderAndLabel) {
    const Rgba blue(0, 0, 255, 255), red(255, 0, 0, 255), green(0, 255, 0, 255), magenta(255, 0, 255, 255);
    writePicture("pic.png", 40, 20, [&](int x, int) { return x < 20 ? red : green; });
    writePicture("white.png", 10, 10, [](int, int) { return Rgba(255, 255, 255, 255); });

    auto* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(blue));
    auto* plain = engine::Sprite::create("pic.png");
    plain->setPosition(200, 900);
    plain->setScale(2); // x 160..240, y 880..920
    scene->addChild(plain);
    auto* turned = engine::Sprite::create("pic.png");
    turned->setPosition(320, 600);
    turned->setScale(2);
    turned->setRotation(90); // clockwise: the red left half ends up on top
    scene->addChild(turned);
    auto* tinted = engine::Sprite::create("white.png");
    tinted->setPosition(100, 100);
    tinted->setScale(4);
    tinted->setColor(engine::Rgb::RED);
    tinted->setOpacity(128);
    scene->addChild(tinted);
    auto* missing = engine::Sprite::create("nothere.png");
    missing->setPosition(500, 900);
    scene->addChild(missing);
    auto* label = engine::Label::create("展望台で謎を解く", "Arial", 40);
    label->setTextColor(Rgba(255, 255, 0, 255));
    label->setPosition(320, 300);
    scene->addChild(label);
    auto shot = shoot(scene, "shot.png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 640);
    ASSERT_EQ(shot->height, 1136);

    EXPECT_EQ(at(*shot, 20, 20), blue);
    EXPECT_EQ(at(*shot, 170, 900), red);
    EXPECT_EQ(at(*shot, 230, 900), green);
    EXPECT_EQ(at(*shot, 150, 900), blue);
    EXPECT_EQ(at(*shot, 320, 630), red);
    EXPECT_EQ(at(*shot, 320, 570), green);
    EXPECT_EQ(at(*shot, 290, 600), blue);
    EXPECT_TRUE(near(at(*shot, 100, 100), Rgba(128, 0, 127, 255))) << at(*shot, 100, 100);
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(missing->getContentSize(), engine::Size(64, 64));
    EXPECT_EQ(at(*shot, 500, 900), magenta);
    EXPECT_EQ(at(*shot, 530, 930), magenta);
    EXPECT_EQ(at(*shot, 536, 936), blue);

    // The label's glyphs are yellow inside its box, and nothing spills out.
    engine::Rect box = label->getBoundingBox();
    EXPECT_GT(box.size.width, 8 * 30);
    int yellow = 0;
    for (float y = box.getMinY(); y < box.getMaxY(); ++y)
        for (float x = box.getMinX(); x < box.getMaxX(); ++x)
            if (near(at(*shot, x, y), Rgba(255, 255, 0, 255), 40)) ++yellow;
    EXPECT_GT(yellow, 500);
    EXPECT_EQ(at(*shot, box.getMinX() - 3, box.getMidY()), blue);
    EXPECT_EQ(at(*shot, box.getMaxX() + 3, box.getMidY()), blue);
}

// A clipping scroll view cuts a picture lying across its edge, and a view
// nested in it cuts at the smaller of the two rectangles.
TEST_F(ScreenshotTest, ScrollViewsCutPicturesAtTheirEdges) {
    const Rgba blue(0, 0, 255, 255), white(255, 255, 255, 255);
    writePicture("white.png", 10, 10, [&](int, int) { return white; });
    auto* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(blue));
    auto* outer = engine::ui::ScrollView::create();
    outer->setContentSize({200, 200}); // x 100..300, y 100..300
    outer->setScrollAreaSize({400, 200});
    outer->setPosition({100, 100});
    scene->addChild(outer);
    auto* across = engine::Sprite::create("white.png");
    across->setScale(10); // world x 250..350, y 100..200: cut at x 300
    across->setPosition(200, 50);
    outer->addChild(across);
    auto* inner = engine::ui::ScrollView::create();
    inner->setContentSize({300, 60}); // world x 100..400, y 240..300
    inner->setPosition({0, 140});
    outer->addChild(inner);
    auto* wide = engine::Sprite::create("white.png");
    wide->setScale(30, 4); // world x 100..400, y 240..280: inside the inner view, cut at x 300
    wide->setPosition(150, 20);
    inner->addChild(wide);
    auto shot = shoot(scene, "clip.png");
    ASSERT_TRUE(shot);

    EXPECT_EQ(at(*shot, 290, 150), white);
    EXPECT_EQ(at(*shot, 310, 150), blue);
    EXPECT_EQ(at(*shot, 340, 150), blue);
    EXPECT_EQ(at(*shot, 150, 260), white);
    EXPECT_EQ(at(*shot, 320, 260), blue);
    // Drawing outside the views is not held back.
    EXPECT_EQ(at(*shot, 50, 50), blue);
}

TEST_F(ScreenshotTest, FramesDrawNothingUntilAShotIsTaken) {
    // Frames run on the null renderer: the engine's renderer is not an SDL one.
    auto* before = &engine::Platform::renderer();
    runScene();
    platform_->step(3);
    ASSERT_TRUE(platform_->shot(path("a.png")));
    ASSERT_TRUE(platform_->finishShots());
    EXPECT_EQ(&engine::Platform::renderer(), before);
    EXPECT_TRUE(std::filesystem::exists(path("a.png")));
    EXPECT_FALSE(platform_->shot(path("no/such/dir/b.png")));
}

// Shots are drawn and written while the game goes on: each file shows the
// frame of its moment, also when its picture is let go before the shot is
// drawn, and more shots than may wait for the threads are all written.
TEST_F(ScreenshotTest, EachShotShowsTheFrameOfItsMoment) {
    const Rgba blue(0, 0, 255, 255), white(255, 255, 255, 255);
    writePicture("white.png", 10, 10, [&](int, int) { return white; });
    auto* scene = runScene();
    scene->addChild(engine::ColorLayer::create(blue));
    auto* square = engine::Sprite::create("white.png");
    square->setAnchorPoint({0, 0});
    square->setScale(4); // 40 x 40
    scene->addChild(square);
    constexpr int kShots = 12;
    auto name = [](int i) { return "moment" + std::to_string(i) + ".png"; };
    for (int i = 0; i < kShots; ++i) {
        square->setPosition(float(i * 50), 500);
        platform_->step(1);
        ASSERT_TRUE(platform_->shot(path(name(i))));
    }
    square->removeFromParent();
    engine::Textures::getInstance()->clear();
    platform_->step(1);
    ASSERT_TRUE(platform_->finishShots());
    for (int i = 0; i < kShots; ++i) {
        auto shot = platform::ImageDecoder().load(path(name(i)));
        ASSERT_TRUE(shot) << name(i);
        EXPECT_EQ(at(*shot, float(i * 50 + 20), 520), white) << name(i);
        EXPECT_EQ(at(*shot, float(i * 50 + 45), 520), blue) << name(i);
        EXPECT_EQ(at(*shot, float(i * 50 - 5), 520), blue) << name(i);
    }
}

// A frame kept for a later shot draws what the scene drew at its moment:
// the same pictures, places, clips and global alpha, here in the middle of a
// cross-fade into a scene with a clipping scroll view.
TEST_F(ScreenshotTest, AKeptFrameDrawsWhatTheSceneDrew) {
    writePicture("white.png", 10, 10, [](int, int) { return Rgba(255, 255, 255, 255); });
    runScene()->addChild(engine::Sprite::create("white.png"));
    auto* next = engine::Scene::create();
    auto* view = engine::ui::ScrollView::create();
    view->setContentSize({200, 200});
    view->setPosition({100, 100});
    auto* across = engine::Sprite::create("white.png");
    across->setScale(30);
    view->addChild(across);
    next->addChild(view);
    auto* stage = engine::Stage::getInstance();
    stage->replaceScene(engine::Transition::crossFade(1, next));
    platform_->step(30);
    engine::FrameHash direct, kept;
    stage->drawScene(direct);
    platform::DrawList frame;
    stage->drawScene(frame);
    EXPECT_GT(frame.size(), 3u);
    frame.drawInto(kept);
    EXPECT_EQ(kept.value(), direct.value());
    engine::FrameHash later;
    platform_->step(40);
    stage->drawScene(later);
    EXPECT_NE(later.value(), direct.value()) << "the fade moved on";
}

// A shot whose file can be made but not written (a full disk) is found out
// when the shots are finished, once.
TEST_F(ScreenshotTest, AShotThatCannotBeWrittenFailsTheFinish) {
    runScene();
    ASSERT_TRUE(platform_->shot("/dev/full"));
    EXPECT_FALSE(platform_->finishShots());
    EXPECT_TRUE(platform_->finishShots());
}

// A picture or a filled rectangle scaled to nothing in one direction (a
// folded menu's buttons) leaves no line on the screen.
TEST_F(ScreenshotTest, WhatIsScaledToNothingDrawsNothing) {
    const Rgba blue(0, 0, 255, 255), white(255, 255, 255, 255);
    writePicture("white.png", 10, 10, [&](int, int) { return white; });
    auto* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(blue));
    struct Folded {
        float x, y, scaleX, scaleY;
    } folded[] = {{100, 800, 9, 0}, {300, 800, 0, 9}};
    for (const Folded& f : folded) {
        auto* picture = engine::Sprite::create("white.png");
        picture->setPosition(f.x, f.y);
        picture->setScale(f.scaleX, f.scaleY);
        scene->addChild(picture);
        auto* fill = engine::ColorLayer::create(white);
        fill->setContentSize({90, 90});
        fill->setPosition(f.x, f.y - 300);
        fill->setScale(f.scaleX == 0 ? 0 : 1, f.scaleY == 0 ? 0 : 1);
        scene->addChild(fill);
    }
    auto shot = shoot(scene, "folded.png");
    ASSERT_TRUE(shot);
    int notBlue = 0;
    for (int y = 0; y < shot->height; ++y)
        for (int x = 0; x < shot->width; ++x)
            if (pixel(*shot, x, y) != blue) ++notBlue;
    EXPECT_EQ(notBlue, 0);
}

class OrientationTest : public PlatformTest, public ::testing::WithParamInterface<float> {};

// A picture with four coloured quarters keeps each quarter at the corner of
// the node it belongs to, whatever the turn.
TEST_P(OrientationTest, QuartersStayAtTheirCorners) {
    const Rgba topLeft(255, 0, 0, 255), topRight(0, 255, 0, 255), bottomLeft(0, 0, 255, 255),
        bottomRight(255, 255, 0, 255);
    writePicture("quarters.png", 40, 20, [&](int x, int y) {
        return y < 10 ? (x < 20 ? topLeft : topRight) : (x < 20 ? bottomLeft : bottomRight);
    });
    auto* scene = runScene();
    auto* sprite = engine::Sprite::create("quarters.png");
    sprite->setPosition(320, 568);
    sprite->setScale(3);
    sprite->setRotation(GetParam());
    scene->addChild(sprite);

    platform::SdlRenderer renderer(640, 1136);
    engine::Stage::getInstance()->drawScene(renderer);
    auto img = renderer.readPixels();
    ASSERT_TRUE(img);
    auto shown = [&](float x, float y) {
        engine::Vec2 w = sprite->convertToWorldSpace({x, y});
        return pixel(*img, int(w.x), int(1136 - w.y));
    };
    EXPECT_EQ(shown(5, 15), topLeft);
    EXPECT_EQ(shown(35, 15), topRight);
    EXPECT_EQ(shown(5, 5), bottomLeft);
    EXPECT_EQ(shown(35, 5), bottomRight);
}

// A label's text or a video changes its picture every frame: the textures of
// the pictures let go must not pile up.
TEST_F(ScreenshotTest, RendererLetsGoOfFreedPictures) {
    platform::SdlRenderer renderer(64, 64);
    ASSERT_TRUE(renderer.isValid());
    auto kept = engine::Image::make(4, 4);
    for (int frame = 0; frame < 5; ++frame) {
        auto replaced = engine::Image::make(4, 4);
        renderer.beginFrame();
        for (const auto& image : {kept, replaced})
            renderer.drawImage(*image, {0, 0, 4, 4}, engine::Affine(), 4, 4, Rgba(255, 255, 255, 255));
        renderer.endFrame();
    }
    EXPECT_EQ(renderer.textureCount(), 2u);
    renderer.beginFrame();
    for (const auto& image : {kept, engine::Image::make(4, 4)})
        renderer.drawImage(*image, {0, 0, 4, 4}, engine::Affine(), 4, 4, Rgba(255, 255, 255, 255));
    renderer.endFrame();
    EXPECT_EQ(renderer.textureCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Turns, OrientationTest, ::testing::Values(0.f, 90.f, 180.f, 270.f, 30.f),
                         [](const auto& info) { return std::to_string(int(info.param)); });

} // namespace
} // namespace platformtest
