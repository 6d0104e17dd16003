#pragma once
// Menus of picture buttons laid out from a table: each row gives the button's
// tag, its pictures and its place as fractions of an area (the window, or the
// panel picture the menu sits on).

#include "engine/base/Geometry.h"
#include "engine/nodes/Menu.h"

#include <span>

struct PictureButton {
    int tag;
    const char* picture;
    const char* selectedPicture; // nullptr: the same picture when pressed
    engine::Vec2 position;       // fraction of the area
};

// Adds one item per row to menu, in table order, each calling callback.
void addPictureButtons(engine::Menu* menu, std::span<const PictureButton> buttons, engine::Size area,
                       const engine::MenuCallback& callback);

// A menu at the origin holding the buttons of the table.
engine::Menu* createPictureMenu(std::span<const PictureButton> buttons, engine::Size area,
                                const engine::MenuCallback& callback);
