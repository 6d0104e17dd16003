#include "game/dialogue/DialogueCollaborators.h"
#include "game/app/SceneTags.h"

#include "engine/Engine.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/hud/GameMainUILayer.h"
#include "game/items/GameMainItemView.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "game/puzzles/MiniGameLayer.h"
#include "game/story/GameStoryLayer.h"
#include "game/story/StoryChapter.h"

using namespace engine;

namespace {

GameMainItemView* bar() {
    return GameMainItemView::sharedItemView();
}

// The photograph of a room or view layer, when the node is one.
Sprite* photographOf(Node* layer) {
    // The cast yields null for a null layer as well as for a node of another type, so callers need
    // only one check.
    auto* room = dynamic_cast<GameMainBaseLayer*>(layer);
    return room ? room->background : nullptr;
}

} // namespace

void DialogueCollaborators::reset() {
    mainScene = [] { return static_cast<Node*>(GameMainScene::getGameMainScene()); };
    createNewGameScene = [] { return static_cast<Scene*>(GameMainScene::createGameMainScene(true)); };

    giveItem = [](int id) {
        if (bar()) bar()->changeItemImage(id);
    };
    flyItemIn = [](int id, const std::string& picture) {
        if (bar()) bar()->flyItemIn(id, picture);
    };
    removeItem = [](int id) {
        if (bar()) bar()->removeItemImage(id);
    };
    reserveItem = [](GameMainItem* item) {
        if (bar()) bar()->setItemIsEnable(item);
    };
    openItemCloseUp = [](int key) {
        if (bar()) bar()->ChangeItemImageScale(key);
    };
    clearItemCloseUpFlag = [] {
        if (bar()) bar()->isShowingItem = false;
    };

    createViewPoint = [](int viewPoint, int hotspot, int room) {
        return static_cast<Node*>(
            GameViewPointActionLayer::createGameViewPointActionLayer(viewPoint, hotspot, room));
    };
    childFadeIn = [](Node* opener, Node* layer) {
        if (!opener || !layer) return;
        if (auto* room = dynamic_cast<GameMainBaseLayer*>(opener)) {
            room->childFadeIn(room, layer);
        } else if (!layer->getParent()) {
            // Opened from a box on the play scene itself (the drum's lines):
            // the same placement the rooms use on the scene.
            layer->setCascadeOpacityEnabled(true);
            opener->addChild(layer, 0, GameMainBaseLayer::roomChildName);
        }
    };
    afterBandmPlayEnd = [](Node* viewPoint) {
        if (auto* view = dynamic_cast<GameViewPointActionLayer*>(viewPoint)) view->afterBandmPlayEnd();
    };
    setBackgroundPicture = [](Node* layer, const std::string& picture) {
        if (Sprite* photo = photographOf(layer)) photo->setTexture(picture);
    };
    hideBackgroundChild = [](Node* layer, const std::string& childName) {
        Sprite* photo = photographOf(layer);
        if (Node* child = photo ? photo->getChildByName(childName) : nullptr) child->setVisible(false);
    };

    createMiniGame = [](const char* name) { return static_cast<Node*>(MiniGameLayer::createMiniGame(name)); };

    pushStoryChapter = [](int chapter) { StoryChapter::push(chapter); };
    storyOpeningStep4 = [](Node* parent) {
        auto* story = dynamic_cast<GameStoryLayer*>(parent);
        if (!story) return;
        story->addDialogue(4);
        story->getBackground()->setScale(1);
    };

    hideHintVeil = [] {
        GameMainScene* scene = GameMainScene::getGameMainScene();
        auto* hud = scene ? scene->getChildByTag<GameMainUILayer*>(SceneTags::hud) : nullptr;
        if (hud && hud->hintVeil) hud->hintVeil->setVisible(false);
    };
}

DialogueCollaborators& dialogueCollaborators() {
    // Built on the first call, with reset() already run, so the first caller finds working
    // defaults. The result is a reference: replacing a hook through it changes the shared set.
    static DialogueCollaborators hooks = [] {
        DialogueCollaborators h;
        h.reset();
        return h;
    }();
    return hooks;
}
