// Buttons: which touch events a finger path produces, zoom and pictures
// while pressed, nine-slice sizing and cloning.

#include "UiTest.h"

#include <string>
#include <vector>

using namespace engine;
using Type = ui::Widget::TouchEventType;

namespace {

class ButtonTest : public uitest::UiTest {
protected:
    // A 100 x 40 button centred at (320, 500): x 270..370, y 480..520.
    ui::Button* makeButton(Scene* scene) {
        auto* b = ui::Button::create(asset("btn_100x40.png"), asset("btn_on_100x40.png"));
        b->setPosition(320, 500);
        b->addTouchEventListener([this](Ref*, Type t) { events.push_back(t); });
        scene->addChild(b);
        return b;
    }
    // The file of the picture the button shows.
    static std::string shownPicture(ui::Button* b) {
        // Joins the names of all visible sprites, so a comparison with one name also fails when
        // two pictures show at once or none does.
        std::string shown;
        for (Node* c : b->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(c); s && s->isVisible()) shown += s->getFileName();
        return shown;
    }
    // Filled by the listener from makeButton and cleared by the tests between cases.
    std::vector<Type> events;
};

TEST_F(ButtonTest, FiresEndedOnlyWhenReleasedInside) {
    struct Case {
        const char* what;
        std::vector<Vec2> path; // down, moves..., up
        std::vector<Type> want;
    } cases[] = {
        {"tap inside", {{320, 500}, {320, 500}}, {Type::BEGAN, Type::ENDED}},
        {"released outside",
         {{320, 500}, {320, 600}, {320, 600}},
         {Type::BEGAN, Type::MOVED, Type::CANCELED}},
        {"out and back in",
         {{320, 500}, {500, 500}, {330, 505}, {330, 505}},
         {Type::BEGAN, Type::MOVED, Type::MOVED, Type::ENDED}},
        {"edge counts as inside", {{270, 480}, {370, 520}}, {Type::BEGAN, Type::ENDED}},
        {"pressed outside", {{200, 500}, {320, 500}}, {}},
    };
    for (const auto& c : cases) {
        Stage::getInstance()->reset();
        makeButton(runScene());
        events.clear();
        down(c.path.front());
        for (size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
        up(c.path.back());
        EXPECT_EQ(events, c.want) << c.what;
    }
}

TEST_F(ButtonTest, IgnoresTouchesWhenDisabledHiddenOrTouchDisabled) {
    Scene* scene = runScene();
    ui::Button* b = makeButton(scene);
    struct Case {
        const char* what;
        // Called with true to switch the button off and with false to undo it. A plain function
        // pointer is enough because the lambdas capture nothing.
        void (*apply)(ui::Button*, bool off);
    } cases[] = {
        {"disabled", [](ui::Button* b, bool off) { b->setEnabled(!off); }},
        {"parent hidden", [](ui::Button* b, bool off) { b->getParent()->setVisible(!off); }},
        {"touch disabled", [](ui::Button* b, bool off) { b->setTouchEnabled(!off); }},
    };
    for (const auto& c : cases) {
        c.apply(b, true);
        events.clear();
        down({320, 500});
        up({320, 500});
        EXPECT_TRUE(events.empty()) << c.what;
        // The same button serves all cases, so each has to be undone before the next, and the
        // second tap checks that touches work again.
        c.apply(b, false);
        down({320, 500});
        up({320, 500});
        EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED})) << c.what << " restored";
    }
}

TEST_F(ButtonTest, ZoomsAndShowsPressedPictureWhileHeld) {
    Scene* scene = runScene();
    ui::Button* b = makeButton(scene);
    b->setZoomOnPress(true);
    b->setScale(2);
    auto drawnBox = [&] {
        const auto& images = draw().images;
        EXPECT_EQ(images.size(), 1u);
        return images.empty() ? Rect() : images[0].world;
    };
    EXPECT_EQ(drawnBox(), Rect(220, 460, 200, 80));

    down({320, 500});
    EXPECT_FLOAT_EQ(b->getScaleX(), 2.2f);
    EXPECT_FLOAT_EQ(b->getScaleY(), 2.2f);
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_EQ(drawnBox(), Rect(210, 456, 220, 88));
    EXPECT_EQ(shownPicture(b), "btn_on_100x40.png");
    move({600, 500}); // off the button: back to normal until it returns
    EXPECT_FLOAT_EQ(b->getScale(), 2.f);
    move({320, 500});
    EXPECT_FLOAT_EQ(b->getScale(), 2.2f);
    up({320, 500});
    EXPECT_FLOAT_EQ(b->getScale(), 2.f);
    EXPECT_EQ(drawnBox(), Rect(220, 460, 200, 80));
    EXPECT_EQ(events.back(), Type::ENDED);
}

TEST_F(ButtonTest, PressedAndDisabledPicturesFallBackToNormal) {
    Scene* scene = runScene();
    // No pressed picture is given, so the normal one has to stay visible during the press.
    auto* b = ui::Button::create(asset("plain_100x40.png"));
    b->loadTextureDisabled(asset("grey_100x40.png"));
    scene->addChild(b);
    b->setPosition(320, 500);
    EXPECT_EQ(shownPicture(b), "plain_100x40.png");
    down({320, 500});
    EXPECT_EQ(shownPicture(b), "plain_100x40.png");
    up({320, 500});
    b->setEnabled(false);
    EXPECT_EQ(shownPicture(b), "grey_100x40.png");
}

TEST_F(ButtonTest, NineSliceStretchesToContentSize) {
    Scene* scene = runScene();
    auto* c = ui::Button::create(asset("frame_90x30.png"));
    c->setNineSlice(true);
    EXPECT_EQ(c->getContentSize(), Size(90, 30));
    c->setContentSize({300, 60});
    EXPECT_EQ(c->getNormalFile(), "frame_90x30.png");
    c->setAnchorPoint({0, 0});
    scene->addChild(c);
    // Nine pieces spanning the stretched box.
    const auto& images = draw().images;
    ASSERT_EQ(images.size(), 9u);
    EXPECT_EQ(images.front().world, Rect(0, 50, 30, 10));
    EXPECT_EQ(images.back().world, Rect(270, 0, 30, 10));
}

// A button removed by its own call-back stays valid until the call returns.
TEST_F(ButtonTest, RemovingItselfInsideTheCallbackIsSafe) {
    Scene* scene = runScene();
    auto* b = ui::Button::create(asset("btn_100x40.png"));
    b->setPosition(320, 500);
    int fired = 0;
    b->addTouchEventListener([&](Ref* sender, Type t) {
        // The press reports BEGAN through the same listener, so without this check the button
        // would be gone before the release.
        if (t != Type::ENDED) return;
        ++fired;
        static_cast<Node*>(sender)->removeFromParent();
    });
    scene->addChild(b);
    down({320, 500});
    up({320, 500});
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // A tap where the button used to be: the count stays at 1 because a removed button gets no
    // more touches.
    down({320, 500});
    up({320, 500});
    EXPECT_EQ(fired, 1);
}

} // namespace
