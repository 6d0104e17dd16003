// List views: item layout from the top with a margin, rows holding a named
// nine-slice button (the notebook's), and selection by tap.

#include "UiTest.h"

#include <vector>

using namespace engine;
using Gravity = ui::ListView::Gravity;

namespace {

class ListViewTest : public uitest::UiTest {
protected:
    // A bare widget with a size is enough for the layout, which places items by their centres.
    static ui::Widget* row(float w, float h) {
        auto* r = ui::Widget::create();
        r->setContentSize({w, h});
        return r;
    }
};

TEST_F(ListViewTest, StacksItemsFromTheTopWithTheMargin) {
    struct Case {
        const char* what;
        Gravity gravity;
        float margin;
        float innerHeight;
        std::vector<Vec2> want; // item positions (anchor 0.5, 0.5)
    } cases[] = {
        {"centred, margin 10", Gravity::CENTER_HORIZONTAL, 10, 300, {{150, 275}, {150, 200}, {150, 125}}},
        {"left, no margin", Gravity::LEFT, 0, 300, {{50, 275}, {100, 210}, {50, 145}}},
        {"right", Gravity::RIGHT, 0, 300, {{250, 275}, {200, 210}, {250, 145}}},
        {"centre-vertical centres too",
         Gravity::CENTER_VERTICAL,
         0,
         300,
         {{150, 275}, {150, 210}, {150, 145}}},
        {"taller than the view", Gravity::CENTER_HORIZONTAL, 100, 380, {{150, 355}, {150, 190}, {150, 25}}},
    };
    for (const auto& c : cases) {
        auto* list = ui::ListView::create();
        list->setContentSize({300, 300});
        list->setGravity(c.gravity);
        list->setItemsMargin(c.margin);
        list->pushBackCustomItem(row(100, 50));
        list->pushBackCustomItem(row(200, 80));
        list->pushBackCustomItem(row(100, 50));
        EXPECT_EQ(list->getScrollAreaSize(), Size(300, c.innerHeight)) << c.what;
        ASSERT_EQ(list->getItems().size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(list->getItem(i)->getPosition(), c.want[i]) << c.what << " item " << i;
        EXPECT_EQ(list->getItem(3), nullptr);
    }
}

TEST_F(ListViewTest, RowsWithANamedButtonStackOverANineSliceBackground) {
    Scene* scene = runScene();
    auto* list = ui::ListView::create();
    list->setContentSize({427, 530});
    list->setBackgroundNineSlice(true);
    list->setBackgroundPicture(asset("edit_60x60.png"));
    list->setItemsMargin(1);
    for (int i = 0; i < 8; ++i) {
        auto* item = row(400, 100);
        auto* button = ui::Button::create(asset("button_380x90.png"), asset("button_380x90.png"));
        button->setNineSlice(true);
        button->setName("Title Button");
        button->setPosition(200, 50);
        item->addChild(button);
        list->pushBackCustomItem(item);
    }
    scene->addChild(list);

    ASSERT_EQ(list->getItems().size(), 8u);
    EXPECT_EQ(list->getScrollAreaSize(), Size(427, 807));
    auto* title = list->getItem(7)->getChildByName<ui::Button*>("Title Button");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), Vec2(200, 50));
    EXPECT_EQ(list->getItem(7)->getPosition(), Vec2(213.5f, 50));
}

TEST_F(ListViewTest, TapSelectsAnItemAndADragDoesNot) {
    Scene* scene = runScene();
    auto* list = ui::ListView::create();
    list->setContentSize({300, 200});
    list->setPosition(100, 100);
    for (int i = 0; i < 5; ++i) list->pushBackCustomItem(row(300, 100));
    scene->addChild(list);
    std::vector<ui::ListView::EventType> seen;
    list->addEventListener([&](Ref*, ui::ListView::EventType t) { seen.push_back(t); });

    // World y 250 is the top row (item 0); the next one down is item 1.
    drag({200, 150}, {200, 150});
    EXPECT_EQ(seen, (std::vector<ui::ListView::EventType>{ui::ListView::EventType::ON_SELECTED_ITEM_START,
                                                          ui::ListView::EventType::ON_SELECTED_ITEM_END}));
    seen.clear();
    drag({200, 150}, {200, 260});
    EXPECT_EQ(seen, (std::vector<ui::ListView::EventType>{ui::ListView::EventType::ON_SELECTED_ITEM_START}));
    EXPECT_EQ(list->getScrollOffset(), Vec2(0, -190));
}

} // namespace
