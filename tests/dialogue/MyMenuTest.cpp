// The pass-through menu: its button fires and the touch still reaches what
// lies below, where the engine's menu would keep it.

#include "game/items/MyMenu.h"
#include "DialogueFixture.h"

using namespace engine;
using namespace dialoguetest;

namespace {

// Taps the same spot twice over, once with MyMenu and once with the engine's Menu above a
// listening layer, and counts what the button and the layer each receive. The engine's menu is the
// contrast: there the layer must hear nothing while the button is hit. A second test passes the
// same three items through several creators and compares child order, z-order, size and position.
class MyMenuTest : public DialogueTest {};

TEST_F(MyMenuTest, TheButtonFiresAndTheLayerBelowAlsoGetsTheTouch) {
    struct Case {
        bool passThrough;
        int belowWant;
    } cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        Layer* below = Layer::create();
        room->addChild(below, 1);
        int belowBegan = 0, belowEnded = 0, fired = 0;
        auto* listener = TouchListener::create();
        listener->onTouchBegan = [&](Touch*, Event*) { return ++belowBegan, true; };
        listener->onTouchEnded = [&](Touch*, Event*) { ++belowEnded; };
        Stage::getInstance()->getEventDispatcher()->listenInSceneOrder(listener, below);

        MenuItem* button = MenuItem::create([&](Ref*) { ++fired; });
        button->setContentSize(Size(100, 100));
        button->setPosition(0, 0);
        Menu* menu = c.passThrough ? MyMenu::createWithItem(button) : Menu::create({button});
        room->addChild(menu, 2);

        tap(320, 568);
        EXPECT_EQ(fired, 1) << c.passThrough;
        EXPECT_EQ(belowBegan, c.belowWant);
        EXPECT_EQ(belowEnded, c.belowWant);
        tap(100, 100); // off the button: only the layer below
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(belowBegan, c.belowWant + 1);

        menu->removeFromParent();
        below->removeFromParent();
        frames(1);
    }
}

TEST_F(MyMenuTest, CreatorsKeepTheItemsInOrder) {
    MenuItem* a = MenuItem::create();
    MenuItem* b = MenuItem::create();
    MenuItem* c = MenuItem::create();
    // One menu at a time: an item can have only one parent.
    auto check = [&](MyMenu* menu) {
        ASSERT_NE(menu, nullptr);
        const auto& items = menu->getChildren();
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0], a);
        EXPECT_EQ(items[2], c);
        EXPECT_EQ(c->getLocalZOrder(), 2);
        EXPECT_EQ(menu->getContentSize(), Size(640, 1136));
        EXPECT_EQ(menu->getPosition(), Vec2(320, 568));
        for (Node* item : std::vector<Node*>(items)) menu->removeChild(item);
    };
    check(MyMenu::create({a, b, c}));
    check(MyMenu::createWithItems(a, {b, c}));
    check(MyMenu::createWithArray({a, b, c}));
    EXPECT_EQ(MyMenu::createWithItem(a)->getChildrenCount(), 1u);
}

} // namespace
