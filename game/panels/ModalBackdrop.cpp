#include "game/panels/ModalBackdrop.h"

#include "engine/Engine.h"

engine::TouchListener* addModalBackdrop(engine::Node* panel, int zOrder) {
    panel->addChild(engine::ColorLayer::create(engine::Rgba(0, 0, 0, 155)), zOrder);
    auto* listener = engine::TouchListener::create();
    listener->setSwallowing(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Stage::getInstance()->getEventDispatcher()->listenInSceneOrder(listener, panel);
    return listener;
}
