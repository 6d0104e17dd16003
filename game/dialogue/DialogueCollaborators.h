#pragma once
// The screens that the dialogue's end actions reach: the play scene, the
// inventory bar, close-up views, mini-games, the story scene and the HUD.
// Each call goes through one hook here so the end-code table names what it
// does rather than how each screen is found. Every hook has a working default
// (DialogueCollaborators.cpp); a screen that is not on hand (no play scene
// while the story runs, no bar) makes its hooks do nothing. Tests replace
// single hooks with doubles and restore the defaults with reset().

#include <functional>
#include <string>

namespace engine {
class Node;
class Scene;
} // namespace engine
class GameMainItem;

struct DialogueCollaborators {
    // ---- Play scene ----
    // The current play scene (GameMainScene::getGameMainScene), or nothing.
    std::function<engine::Node*()> mainScene;
    // A new play scene for a new game (GameMainScene::createGameMainScene(true)).
    std::function<engine::Scene*()> createNewGameScene;

    // ---- Inventory bar (GameMainItemView::sharedItemView) ----
    std::function<void(int itemId)> giveItem; // changeItemImage
    // flyItemIn: the picture flies into the bar, which then gives the item.
    std::function<void(int itemId, const std::string& picture)> flyItemIn;
    std::function<void(int itemId)> removeItem;          // removeItemImage
    std::function<void(GameMainItem* item)> reserveItem; // setItemIsEnable
    std::function<void(int key)> openItemCloseUp;        // ChangeItemImageScale
    std::function<void()> clearItemCloseUpFlag;          // isShowingItem = false

    // ---- Close-up views (GameViewPointActionLayer) ----
    std::function<engine::Node*(int viewPointId, int hotspotId, int roomId)> createViewPoint;
    // childFadeIn of layer over the room or view that opened the dialogue.
    std::function<void(engine::Node* opener, engine::Node* layer)> childFadeIn;
    std::function<void(engine::Node* viewPoint)> afterBandmPlayEnd;
    // The photograph of a room or view layer becomes picture.
    std::function<void(engine::Node* layer, const std::string& picture)> setBackgroundPicture;
    // Hides the photograph's child of that name.
    std::function<void(engine::Node* layer, const std::string& childName)> hideBackgroundChild;

    // ---- Mini-games (MiniGameLayer::createMiniGame) ----
    std::function<engine::Node*(const char* name)> createMiniGame;

    // ---- Story scene (GameStoryScene, GameStoryLayer) ----
    // Pushes a new story scene over the running one and starts chapter.
    std::function<void(int chapter)> pushStoryChapter;
    // End code 1 on the opening's story layer: step 4, picture back to scale 1.
    std::function<void(engine::Node* storyLayer)> storyOpeningStep4;

    // ---- Play HUD (GameMainUILayer, SceneTags::hud on the play scene) ----
    std::function<void()> hideHintVeil;

    // Back to the defaults.
    void reset();
};

DialogueCollaborators& dialogueCollaborators();
