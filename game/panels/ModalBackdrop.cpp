/*
 * Dims the panel's surroundings and blocks touches with a listener bound to the panel's place in
 * the scene graph.
 */
#include "game/panels/ModalBackdrop.h"

#include "engine/Engine.h"

engine::EventListenerTouchOneByOne* addModalBackdrop(engine::Node* panel, int zOrder) {
    panel->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 155)), zOrder);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; without a claim the swallow flag would have no effect.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  panel);
    return listener;
}
