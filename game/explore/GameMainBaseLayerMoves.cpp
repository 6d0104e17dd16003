// The room base layer's moves between the rooms of the layer map and the
// rebuilds of an area after one of the two locks opened.

#include "game/app/SceneTags.h"
#include "game/data/Sound.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/GameMainScene.h"

using namespace engine;

namespace {

LayerMap& layers() {
    return *GameMainScene::getLayerMapInstance();
}

} // namespace

void GameMainBaseLayer::childFadeIn(Scene* scene, Node* layer, int z) {
    if (!scene || !layer || layer->getParent()) return;
    layer->setCascadeOpacityEnabled(true);
    scene->addChild(layer, z, roomChildName);
}

void GameMainBaseLayer::childFadeIn(GameMainBaseLayer* parent, Node* layer) {
    childFadeIn(parent, layer, 0);
}

void GameMainBaseLayer::childFadeIn(GameMainBaseLayer* parent, Node* layer, int z) {
    if (!parent || !layer || layer->getParent()) return;
    layer->setCascadeOpacityEnabled(true);
    parent->addChild(layer, z, roomChildName);
}

void GameMainBaseLayer::childFadeOut(Node*) {
    removeFromParent();
}

void GameMainBaseLayer::removeInsulatingLayer() {
    if (GameMainScene* scene = GameMainScene::getGameMainScene())
        scene->removeChildByTag(SceneTags::insulatingLayer);
}

// The scene this room is shown on (the play scene when it is not on one).
static Scene* sceneOf(Node* layer) {
    if (auto* scene = dynamic_cast<Scene*>(layer->getParent())) return scene;
    return GameMainScene::getGameMainScene();
}

// A move towards a key the area does not fill (the ground floor's hall has
// no "go") shows nothing and leaves the layer map as it is.
bool GameMainBaseLayer::go() {
    playGameEffectMusic("GameMusic/SE-common-move.mp3");
    GameMainBaseLayer* center = layers().at("center");
    GameMainBaseLayer* next = layers().at("go");
    if (!next) return false;
    childFadeIn(sceneOf(this), next, 0);
    layers().insert("back", center);
    layers().insert("center", next);
    return true;
}

bool GameMainBaseLayer::back() {
    playGameEffectMusic("GameMusic/SE-common-move.mp3");
    GameMainBaseLayer* center = layers().at("center");
    GameMainBaseLayer* previous = layers().at("back");
    if (!previous) return false;
    childFadeIn(sceneOf(this), previous, 0);
    layers().insert("go", center);
    layers().insert("center", previous);
    return true;
}

void GameMainBaseLayer::goRight() {
    playGameEffectMusic("GameMusic/SE-common-move.mp3");
    if (getTag() == tagLeftRoom) childFadeIn(sceneOf(this), layers().at("center"), 0);
    if (getTag() == tagCenterRoom) childFadeIn(sceneOf(this), layers().at("right"), 0);
    removeFromParent();
}

void GameMainBaseLayer::goLeft() {
    playGameEffectMusic("GameMusic/SE-common-move.mp3");
    if (getTag() == tagRightRoom) childFadeIn(sceneOf(this), layers().at("center"), 0);
    if (getTag() == tagCenterRoom) childFadeIn(sceneOf(this), layers().at("left"), 0);
    removeFromParent();
}

void GameMainBaseLayer::toGoUpFloor() {
    playGameEffectMusic("GameMusic/SE-common-move.mp3");
    GameMainBaseLayer* center = layers().at("center");
    GameMainBaseLayer* next = layers().at("go");
    if (!next) return;
    childFadeIn(sceneOf(this), next, 0);
    removeFromParent();
    layers().insert("back", center);
    layers().insert("center", next);
}

void GameMainBaseLayer::setReUp1() {
    rebuildArea(17);
}

void GameMainBaseLayer::setReUp2() {
    rebuildArea(23);
}

void GameMainBaseLayer::rebuildArea(int area) {
    for (PictureItem* arrow : {arrowUp, arrowDown}) {
        if (!arrow) continue;
        arrow->setTag(arrow == arrowUp ? tagArrowUp : tagArrowDown);
        arrow->setOpacity(255);
        arrow->setVisible(true);
    }
    GameMainScene::replaceArea(area, sceneOf(this));
}
