#include "game/title/GameHomeScene.h"

#include "engine/Engine.h"
#include "game/data/NewGameReset.h"
#include "game/story/GameStoryLayer.h"
#include "game/story/GameStoryScene.h"
#include "game/title/GameHomeBgLayer.h"
#include "game/title/GameHomeUILayer.h"
#include "game/title/TitleLanguage.h"

GameHomeScene* GameHomeScene::current_ = nullptr;

engine::Scene* GameHomeScene::createHomeScene() {
    auto* scene = engine::createPooled<GameHomeScene>();
    if (scene) current_ = scene;
    return scene;
}

bool GameHomeScene::init() {
    if (!Scene::init()) return false;
    TitleLanguage::showTitlePictures();
    auto* bg = GameHomeBgLayer::create();
    auto* ui = GameHomeUILayer::create();
    if (!bg || !ui) return false;
    addChild(bg, 0);
    addChild(ui, 1, "uilayer");
    return true;
}

GameHomeScene::~GameHomeScene() {
    // If scene B was created while A still existed, current_ is already B, and A's destruction
    // must not clear it.
    if (current_ == this) current_ = nullptr;
}

GameHomeScene* GameHomeScene::getGameHomeScene() {
    return current_;
}

bool GameHomeScene::InitialData() {
    // A reset that could not be saved starts nothing: the old game stays
    // whole, and the player, told, may try again.
    if (!resetSavedGame(NewGameCaller::titleNewGame)) return false;

    auto* story = GameStoryScene::createStoryScene();
    if (!story) return true;
    engine::Stage::getInstance()->replaceScene(engine::Transition::crossFade(1.0f, story));
    if (GameStoryLayer* layer = story->getStoryLayer()) layer->addDialogue(1);
    return true;
}
