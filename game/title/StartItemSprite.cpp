#include "game/title/StartItemSprite.h"

#include "engine/Engine.h"
#include "game/data/ProgressFlags.h"
#include "game/title/GameHomeAlertLayer.h"
#include "game/title/GameHomeStartAlertLayer.h"
#include "game/title/GameHomeUILayer.h"
#include "game/title/TitleLanguage.h"

namespace {
const char* const kChangeLanguageKey = "changeLanguage";
}

StartItemSprite* StartItemSprite::create(const std::string& file) {
    auto* sprite = new StartItemSprite();
    if (!sprite->initWithFile(file)) {
        delete sprite;
        return nullptr;
    }
    sprite->releaseLater();
    return sprite;
}

void StartItemSprite::onEnter() {
    Sprite::onEnter();
    touchListener_.add(this, {.began = std::bind_front(&StartItemSprite::onTouchBegan, this),
                              .ended = std::bind_front(&StartItemSprite::onTouchEnded, this)});
}

void StartItemSprite::onExit() {
    touchListener_.remove();
    Sprite::onExit();
}

bool StartItemSprite::onTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::Vec2 p = getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
    if (!getBoundingBox().containsPoint(p)) return false;
    scheduleOnce([this](float dt) { changeLanguage(dt); }, GameHomeUILayer::languageHoldSeconds,
                 kChangeLanguageKey);
    TitleLanguage::useDeviceLanguage();
    return true;
}

void StartItemSprite::onTouchEnded(engine::Touch*, engine::Event*) {
    // The flag is left alone here, because the menu's callback reads it to see whether the hold
    // was completed.
    unschedule(kChangeLanguageKey);
}

void StartItemSprite::changeLanguage(float) {
    engine::logLine("title", "StartItemSprite on touch");
    TitleLanguage::useOtherLanguage();
    engine::Node* panel = getParent();
    while (panel && !dynamic_cast<GameHomeStartAlertLayer*>(panel)) panel = panel->getParent();
    if (!panel) return;
    if (auto* confirm = GameHomeAlertLayer::create()) panel->addChild(confirm, 3);
}
