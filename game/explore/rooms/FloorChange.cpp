#include "game/explore/rooms/FloorChange.h"

#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/GameMainScene.h"

#include <vector>

using namespace engine;

namespace {

constexpr float pictureSeconds = 1.0f;
constexpr float fadeSeconds = 0.25f;
constexpr float holdSeconds = 0.5f;

} // namespace

namespace FloorChange {

void playPictures(Node* room, const char* first, std::initializer_list<const char*> pictures) {
    Stage* stage = Stage::getInstance();
    const Size visible = stage->getDesignSize();
    const Size window = stage->getDesignSize();
    auto* black = ColorLayer::create(Rgba(0, 0, 0, 255), visible.width, visible.height);
    black->setPosition(0, 0);
    room->addChild(black);

    auto* sprite = Sprite::create(first);
    sprite->setPosition(0.5f * window.width, 0.595f * window.height);
    black->addChild(sprite);

    Animation* animation = Animation::create();
    std::vector<TimedAction*> fades;
    for (const char* picture : pictures) {
        animation->addFrameFromFile(picture);
        fades.push_back(FadeIn::create(fadeSeconds));
        fades.push_back(Wait::create(holdSeconds));
        fades.push_back(FadeOut::create(fadeSeconds));
    }
    animation->setDelayPerUnit(pictureSeconds);
    sprite->runAction(Together::create({Animate::create(animation), Sequence::create(fades)}));
}

void arrive(Node* leaving, int area) {
    GameMainScene* scene = GameMainScene::getGameMainScene();
    // The caller must hold its own reference to the leaving room, because its parent lets go of it
    // here.
    leaving->removeFromParent();
    GameMainScene::createArea(area);
    // Read only after createArea, so that the center room comes from the new area.
    LayerMap* map = GameMainScene::getLayerMapInstance();
    GameMainBaseLayer* center = map ? map->at("center") : nullptr;
    if (scene && center) scene->addChild(center, 0);
}

} // namespace FloorChange
