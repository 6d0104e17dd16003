#include "game/puzzles/MiniGameTouchLayer.h"

using namespace engine;

void MiniGameTouchLayer::onEnter() {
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
    return true;
}

void MiniGameTouchLayer::onTouchMoved(Touch*, Event*) {}

void MiniGameTouchLayer::onTouchEnded(Touch*, Event*) {}
