#include "game/puzzles/MiniGameTouchLayer.h"

using namespace engine;

void MiniGameTouchLayer::onEnter() {
    // The bound methods are virtual, so a subclass's override is called, as with the tile puzzle's
    // onTouchEnded.
    touchListener.add(this, {.began = std::bind_front(&MiniGameTouchLayer::onTouchBegan, this),
                             .moved = std::bind_front(&MiniGameTouchLayer::onTouchMoved, this),
                             .ended = std::bind_front(&MiniGameTouchLayer::onTouchEnded, this),
                             .swallow = true});
    Layer::onEnter();
}

void MiniGameTouchLayer::onExit() {
    touchListener.remove();
    Layer::onExit();
}

bool MiniGameTouchLayer::onTouchBegan(Touch*, Event*) {
    // Claiming the touch is what makes its moved and ended events arrive here.
    return true;
}

void MiniGameTouchLayer::onTouchMoved(Touch*, Event*) {}

void MiniGameTouchLayer::onTouchEnded(Touch*, Event*) {}

Vec2 MiniGameTouchLayer::atWindow(double x, double y) {
    Size win = Stage::getInstance()->getDesignSize();
    return Vec2(float(x * win.width), float(y * win.height));
}

void MiniGameTouchLayer::addBackground(const char* picture) {
    Sprite* background = Sprite::create(picture);
    background->setPosition(atWindow(0.5, 0.56));
    addChild(background, 0);
}

void MiniGameTouchLayer::addButton(const char* picture, const char* name, double x, double y,
                                   MenuCallback callback) {
    auto* button = PictureItem::create(picture, picture, std::move(callback));
    button->setName(name);
    Menu* menu = Menu::create({button});
    menu->setPosition(atWindow(x, y));
    addChild(menu, 1);
}

Label* MiniGameTouchLayer::blackText(float fontSize) {
    Label* text = Label::create("", "GameMini/tahoma.ttf", fontSize, Size(), TextHAlignment::CENTER,
                                TextVAlignment::CENTER);
    text->setTextColor(Rgba(0, 0, 0, 255));
    return text;
}
