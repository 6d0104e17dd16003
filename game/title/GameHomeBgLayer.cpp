#include "game/title/GameHomeBgLayer.h"

#include "engine/Engine.h"

GameHomeBgLayer* GameHomeBgLayer::create() {
    return engine::createPooled<GameHomeBgLayer>();
}

bool GameHomeBgLayer::init() {
    if (!Layer::init()) return false;
    engine::Size win = engine::Stage::getInstance()->getDesignSize();
    auto* bg = engine::Sprite::create("GameHome/home_Bg_640_1136.png");
    bg->setPosition(win.width / 2, win.height / 2);
    addChild(bg);
    return true;
}
