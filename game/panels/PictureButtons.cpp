#include "game/panels/PictureButtons.h"

void addPictureButtons(engine::Menu* menu, std::span<const PictureButton> buttons, engine::Size area,
                       const engine::MenuCallback& callback) {
    for (const PictureButton& b : buttons) {
        auto* item = engine::PictureItem::create(b.picture, b.selectedPicture ? b.selectedPicture : b.picture,
                                                 callback);
        item->setTag(b.tag);
        item->setPosition(area.width * b.position.x, area.height * b.position.y);
        menu->addChild(item);
    }
}

engine::Menu* createPictureMenu(std::span<const PictureButton> buttons, engine::Size area,
                                const engine::MenuCallback& callback) {
    auto* menu = engine::Menu::create();
    addPictureButtons(menu, buttons, area, callback);
    // At the origin, item positions count from the area's lower left corner.
    menu->setPosition(0, 0);
    return menu;
}
