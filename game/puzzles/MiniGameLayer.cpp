#include "game/puzzles/MiniGameLayer.h"

#include "game/app/NativeInterface.h"
#include "game/app/SceneTags.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/InsulatingLayer.h"
#include "game/puzzles/MiniGameLayer13.h"
#include "game/puzzles/MiniGameLayer2.h"
#include "game/puzzles/MiniGameLayer4.h"

#include <cstring>

using namespace engine;

namespace {

// The promotion icons: the play screen's own, and the one shown over a mini-game.
constexpr int playIcon = 3;
constexpr int miniGameIcon = 9;
// The shield over the HUD's top row and the bottom strip (bar, back arrow).
constexpr int shieldKind = 8;

Node* createPuzzle(const char* name) {
    if (!std::strcmp(name, "minigame_01") || !std::strcmp(name, "minigame_03"))
        return MiniGameLayer13::createMiniGameLayer(name);
    if (!std::strcmp(name, "minigame_02")) return MiniGameLayer2::createMiniGameLayer(name);
    if (!std::strcmp(name, "minigame_04")) return MiniGameLayer4::createMiniGameLayer(name);
    return nullptr;
}

} // namespace

MiniGameLayer* MiniGameLayer::createMiniGame(const char* name) {
    auto* frame = new MiniGameLayer();
    if (!frame->initWithName(name ? name : "")) {
        delete frame;
        return nullptr;
    }
    frame->releaseLater();
    return frame;
}

MiniGameLayer* MiniGameLayer::frameOf(Node* puzzle) {
    return puzzle ? dynamic_cast<MiniGameLayer*>(puzzle->getParent()) : nullptr;
}

bool MiniGameLayer::initWithName(const char* name) {
    if (!MiniGameTouchLayer::init()) return false;
    name_ = name;
    puzzle_ = createPuzzle(name);
    if (puzzle_) addChild(puzzle_, 0);
    return true;
}

void MiniGameLayer::onEnter() {
    MiniGameTouchLayer::onEnter();
    raiseShield();
    NativeInterface::hideIcon(playIcon);
    NativeInterface::showIcon(miniGameIcon, 0, 0, 0, 0);
}

void MiniGameLayer::onExit() {
    MiniGameTouchLayer::onExit();
    lowerShield();
    NativeInterface::showIcon(playIcon, 0, 0, 0, 0);
    NativeInterface::hideIcon(miniGameIcon);
}

// A frame without a puzzle would swallow every touch for good: it goes on
// the first tap.
void MiniGameLayer::onTouchEnded(Touch*, Event*) {
    if (!isEmpty()) return;
    logf("MiniGame", "no mini-game \"%s\": frame closed", name_.c_str());
    close();
}

GameDialogueLayer* MiniGameLayer::sayOn(Node* parent, const std::vector<std::string>& keys, int endCode) {
    if (!parent) return nullptr;
    GameDialogueLayer* box = GameDialogueLayer::create();
    if (!box) return nullptr;
    box->makeDialogue(dialogueLinesFromKeys(keys), true, endCode);
    parent->addChild(box, GameDialogueLayer::boxZOrder);
    return box;
}

void MiniGameLayer::close() {
    RefPtr<MiniGameLayer> self(this);
    removeFromParent(true);
}

// The frame is the front-most screen: a shield that stood before it was its
// opener's, and its opener waits for the mini-game to end.
void MiniGameLayer::raiseShield() {
    Node* scene = GameDialogueLayer::mainScene();
    if (!scene) return;
    scene->removeChildByTag(SceneTags::dialogueShield, true);
    shield_ = InsulatingLayer::createInsulatingLayer(shieldKind);
    if (shield_) scene->addChild(shield_.get(), GameDialogueLayer::shieldZOrder, SceneTags::dialogueShield);
}

// Only the frame's own shield, found by identity: a result box's, put up
// in its place, stays with the box.
void MiniGameLayer::lowerShield() {
    if (shield_ && shield_->getParent()) shield_->removeFromParent(true);
    shield_ = nullptr;
}
