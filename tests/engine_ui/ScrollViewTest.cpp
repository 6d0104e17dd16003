// Scroll views: dragging moves and clamps the scroll area, a drag over a
// button or menu inside never fires it, and clipping (also of touches on
// menus inside).

#include "UiTest.h"

#include <vector>

using namespace engine;
using Type = ui::Widget::TouchEventType;
using Dir = ui::ScrollView::Direction;

namespace {

class ScrollViewTest : public uitest::UiTest {
protected:
    // A 200 x 300 view at (100, 100) over a 600 x 1000 content.
    ui::ScrollView* makeView(Scene* scene, Dir direction) {
        auto* v = ui::ScrollView::create();
        v->setDirection(direction);
        v->setContentSize({200, 300});
        v->setScrollAreaSize({600, 1000});
        v->setPosition(100, 100);
        scene->addChild(v);
        return v;
    }
    // A menu over the whole inner container with one 180 x 80 item at the
    // given place; each activation counts up `fired`.
    // A menu that lets touches through (as the long-tap item's does) when
    // passThrough, so the view gets them too.
    struct PassThroughMenu : Menu {
        static Menu* create(MenuItem* item) {
            auto* menu = new PassThroughMenu();
            menu->initWithArray({item});
            menu->swallowing_ = false;
            menu->releaseLater();
            return menu;
        }
    };
    Menu* addMenu(ui::ScrollView* v, Vec2 itemAt, int& fired, bool passThrough = false) {
        auto* item = PictureItem::create(asset("topic_180x80.png"), "", [&fired](Ref*) { ++fired; });
        item->setPosition(itemAt);
        Menu* menu = passThrough ? PassThroughMenu::create(item) : Menu::create({item});
        menu->setPosition(0, 0);
        v->addChild(menu);
        return menu;
    }
};

TEST_F(ScrollViewTest, StartsAtTheTopLeftAndNeverGetsSmallerThanTheView) {
    Scene* scene = runScene();
    ui::ScrollView* v = makeView(scene, Dir::VERTICAL);
    EXPECT_EQ(v->getScrollOffset(), Vec2(0, -700));
    v->setScrollAreaSize({50, 1200}); // the top edge stays in place
    EXPECT_EQ(v->getScrollAreaSize(), Size(200, 1200));
    EXPECT_EQ(v->getScrollOffset(), Vec2(0, -900));
    v->setScrollAreaSize({0, 0});
    EXPECT_EQ(v->getScrollAreaSize(), Size(200, 300));
    EXPECT_EQ(v->getScrollOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, DragMovesTheScrollAreaAlongItsDirectionAndClamps) {
    struct Case {
        const char* what;
        Dir direction;
        Vec2 travel;
        Vec2 want;
    } cases[] = {
        {"vertical, finger up shows lower content", Dir::VERTICAL, {0, 150}, {0, -550}},
        {"vertical ignores sideways travel", Dir::VERTICAL, {-120, 150}, {0, -550}},
        {"vertical, past the top edge", Dir::VERTICAL, {0, -150}, {0, -700}},
        {"vertical, past the bottom edge", Dir::VERTICAL, {0, 2000}, {0, 0}},
        {"horizontal, finger left", Dir::HORIZONTAL, {-250, 90}, {-250, -700}},
        {"horizontal, past the right edge", Dir::HORIZONTAL, {-900, 0}, {-400, -700}},
        {"both", Dir::BOTH, {-100, 100}, {-100, -600}},
        {"none", Dir::NONE, {-100, 100}, {0, -700}},
        {"below the threshold", Dir::BOTH, {6, 6}, {0, -700}},
    };
    for (const auto& c : cases) {
        Stage::getInstance()->reset();
        ui::ScrollView* v = makeView(runScene(), c.direction);
        drag({200, 250}, Vec2(200, 250) + c.travel);
        EXPECT_EQ(v->getScrollOffset(), c.want) << c.what;
    }
}

TEST_F(ScrollViewTest, DragOverAButtonCancelsItAndATapStillFiresIt) {
    Scene* scene = runScene();
    ui::ScrollView* v = makeView(scene, Dir::VERTICAL);
    auto* b = ui::Button::create(asset("row_180x80.png"));
    b->setPosition(100, 850); // world (200, 250) at the start
    std::vector<Type> events;
    b->addTouchEventListener([&](Ref*, Type t) { events.push_back(t); });
    v->addChild(b);
    ASSERT_EQ(b->getParent(), v->getScrollArea());

    drag({200, 250}, {200, 350});
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::CANCELED}));
    EXPECT_EQ(v->getScrollOffset(), Vec2(0, -600));

    events.clear();
    drag({200, 350}, {204, 353}); // a shaky tap
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::MOVED, Type::MOVED, Type::MOVED,
                                         Type::ENDED}));
    EXPECT_EQ(v->getScrollOffset(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, DragOverAPassThroughMenuDoesNotActivateItsItem) {
    Scene* scene = runScene();
    ui::ScrollView* v = makeView(scene, Dir::VERTICAL);
    int fired = 0;
    addMenu(v, {100, 850}, fired, true);

    drag({200, 250}, {200, 350});
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(v->getScrollOffset(), Vec2(0, -600));
    drag({200, 350}, {200, 350});
    EXPECT_EQ(fired, 1);
}

TEST_F(ScrollViewTest, ClippingHidesAndUntouchesChildrenOutsideTheView) {
    Scene* scene = runScene();
    ui::ScrollView* v = makeView(scene, Dir::VERTICAL);
    auto* shown = Sprite::create(asset("in_50x50.png"));
    shown->setPosition(100, 850);
    auto* outside = ui::Button::create(asset("out_50x50.png"));
    outside->setPosition(100, 100); // world y 130 + 100 - 700: below the view
    int fired = 0;
    outside->addTouchEventListener([&](Ref*, Type t) { fired += t == Type::ENDED; });
    v->addChild(shown);
    v->addChild(outside);

    EXPECT_EQ(draw().images.size(), 1u);
    down(outside->convertToWorldSpace({25, 25}));
    up(outside->convertToWorldSpace({25, 25}));
    EXPECT_EQ(fired, 0);
}

TEST_F(ScrollViewTest, AMenuInsideIsNotTouchedWhereTheViewHidesItsItem) {
    Scene* scene = runScene();
    ui::ScrollView* v = makeView(scene, Dir::VERTICAL);
    int fired = 0;
    // A 180 x 80 item across the view's bottom edge (world y 100): 60 to 140.
    addMenu(v, {100, 700}, fired);
    // Both touches lie on the item, at y 80 and 120; only the second is also above the view's
    // bottom edge at 100.
    down({200, 80});
    up({200, 80});
    EXPECT_EQ(fired, 0) << "below the view";
    down({200, 120});
    up({200, 120});
    EXPECT_EQ(fired, 1) << "inside the view";
}

TEST_F(ScrollViewTest, ChildrenAreFoundAndRemovedThroughTheView) {
    Scene* scene = runScene();
    ui::ScrollView* v = makeView(scene, Dir::HORIZONTAL);
    for (int i = 0; i < 3; ++i) v->addChild(Sprite::create(asset("slot_50x50.png")), 1, i);
    EXPECT_EQ(v->getChildrenCount(), 3u);
    EXPECT_EQ(v->getChildByTag(2)->getParent(), v->getScrollArea());
    v->removeChildByTag(1);
    EXPECT_EQ(v->getChildByTag(1), nullptr);
    v->removeChild(v->getChildByTag(0));
    EXPECT_EQ(v->getChildrenCount(), 1u);
    EXPECT_EQ(v->getScrollArea()->getParent(), v);
}

} // namespace
