#include "game/hud/PanelBackdrop.h"

#include "engine/Engine.h"
#include "game/app/NativeInterface.h"

using namespace engine;

void addPanelBackdrop(Node* panel) {
    Size visible = Stage::getInstance()->getDesignSize();
    const struct {
        const char* file;
        float y;
    } parts[] = {{"GameMain/GameMainItem/main_Item_BlackBg.png", 0},
                 {"GameHome/adv_bg.png", 120},
                 {"GameHome/adv_bg.png", visible.height - 100}};
    for (const auto& part : parts) {
        Sprite* sprite = Sprite::create(part.file);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(0, part.y);
        sprite->setOpacity(200);
        panel->addChild(sprite, 0, 1);
    }
}

namespace {
constexpr int hudIcons[] = {3, 5, 6};
}

void hideHudIcons() {
    for (int icon : hudIcons) NativeInterface::hideIcon(icon);
}

void showHudIcons() {
    for (int icon : hudIcons) NativeInterface::showIcon(icon, 0, 0, 0, 0);
}

IconFrame iconFrame() {
    Size design = Screen::kDesignSize;
    Size frame = design;
    if (Screen* view = Stage::getInstance()->getScreen()) {
        design = view->getDesignSize();
        frame = view->getFrameSize();
    }
    float s = frame.width / design.width;
    return {s, (frame.height - s * design.height) * 0.5f, frame.height, design.height};
}
