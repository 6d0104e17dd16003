#include "game/story/GameStoryScene.h"

#include "engine/base/Ref.h"
#include "game/app/SceneTags.h"
#include "game/story/GameStoryLayer.h"

GameStoryScene* GameStoryScene::createStoryScene() {
    return engine::createPooled<GameStoryScene>();
}

bool GameStoryScene::init() {
    if (!Scene::init()) return false;
    auto* layer = GameStoryLayer::create();
    if (!layer) return false;
    addChild(layer, 0, SceneTags::storyLayer);
    return true;
}

GameStoryLayer* GameStoryScene::getStoryLayer() const {
    return getChildByTag<GameStoryLayer*>(SceneTags::storyLayer);
}
