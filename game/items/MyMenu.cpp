#include "game/items/MyMenu.h"

using namespace engine;

MyMenu* MyMenu::create(std::initializer_list<MenuItem*> items) {
    return createWithArray(items);
}

MyMenu* MyMenu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

MyMenu* MyMenu::createWithItems(MenuItem* item, std::initializer_list<MenuItem*> rest) {
    std::vector<MenuItem*> items{item};
    items.insert(items.end(), rest.begin(), rest.end());
    return createWithArray(items);
}

MyMenu* MyMenu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new MyMenu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->releaseLater();
    return menu;
}

bool MyMenu::init() {
    return initWithArray({});
}

bool MyMenu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Menu::initWithArray(items)) return false;
    // The one difference from the engine's menu: the listener that onEnter
    // registers lets the touch go on to the layers below.
    swallowing_ = false;
    return true;
}
