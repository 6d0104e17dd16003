#include "game/puzzles/MiniGameTouchLayer.h"

using namespace engine;

void MiniGameTouchLayer::onEnter() {
    touchListener = EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener,
                                                                                          this);
    Layer::onEnter();
}

void MiniGameTouchLayer::onExit() {
    Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
    touchListener = nullptr;
    Layer::onExit();
}

bool MiniGameTouchLayer::onTouchBegan(Touch*, Event*) {
    return true;
}

void MiniGameTouchLayer::onTouchMoved(Touch*, Event*) {}

void MiniGameTouchLayer::onTouchEnded(Touch*, Event*) {}
