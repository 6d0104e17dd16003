#include "game/hud/GameMainHintLayer.h"

#include "game/data/ProgressFlags.h"

GameMainHintLayer* GameMainHintLayer::current_ = nullptr;

GameMainHintLayer* GameMainHintLayer::create() {
    return engine::createAutoreleased<GameMainHintLayer>();
}

bool GameMainHintLayer::init() {
    if (!Layer::init()) return false;
    current_ = this;
    return true;
}

GameMainHintLayer::~GameMainHintLayer() {
    if (current_ == this) current_ = nullptr;
}

GameMainHintLayer* GameMainHintLayer::shareHintLayer() {
    return current_;
}

void GameMainHintLayer::hintMenuUnlock() {
    if (int topic = ProgressFlags::chosenHintTopic())
        ProgressFlags::setInt(ProgressFlags::hintTopic(topic), 3);
    ProgressFlags::setInt(Flag::keyUnlockMenuTag, 0);
}
