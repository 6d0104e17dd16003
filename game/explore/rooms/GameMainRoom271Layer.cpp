#include "game/explore/rooms/GameMainRoom271Layer.h"

#include "game/app/NativeInterface.h"
#include "game/app/SceneTags.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/TimedSequence.h"
#include "game/explore/rooms/FloorChange.h"
#include "game/items/ItemState.h"
#include "game/story/StoryChapter.h"

using namespace engine;

namespace {

constexpr int keyItem = 9;
constexpr float stairsSeconds = 1.0f;
constexpr int arrivalArea = 17;
constexpr int unlockEndCode = 30435;
// The chapter the first descent's line leads to (through its end code).
constexpr int unlockChapter = 435;
constexpr int unlockedHintStatus = 3;

} // namespace

GameMainRoom271Layer* GameMainRoom271Layer::create() {
    return createPooled<GameMainRoom271Layer>();
}

void GameMainRoom271Layer::createObjects() {
    key_ = ItemState::record(keyItem);
    padlock_ = addTapArea("padlock", 160, 491, 0.172f, 0.382f, 2);
}

bool GameMainRoom271Layer::tapObjects(Vec2 p) {
    if (!hits(padlock_, p)) return false;
    if (ItemState::isUsed(key_)) {
        // A game cut during its first descent has the key used and the hint
        // chapter not yet 3: that descent still owes its story.
        firstUnlock_ = ProgressFlags::getInt(Flag::keyHintStatus) < unlockedHintStatus;
        downStair(0);
    } else if (ItemState::held() == keyItem) {
        // The used-key branch above recomputes this on a second tap during the descent;
        // keyHintStatus rises only in downStairEnd, so a value below 3 still gives true.
        firstUnlock_ = true;
        NativeInterface::reportProgress("大展望台２階の南京錠解除表示");
        playGameEffectMusic("GameMusic/music_item_key_used.mp3");
        downStair(0);
        useUpItem(keyItem);
    } else {
        firstUnlock_ = false;
        playGameEffectMusic("GameMusic/music_item_key_notUsed.mp3");
        say("27F0A");
    }
    return true;
}

void GameMainRoom271Layer::downStair(float) {
    // Nothing here resets the flag, so further taps cannot start a second timer on this layer.
    if (stairsStarted_) return;
    stairsStarted_ = true;
    playGameEffectMusic("GameMusic/SE-common-move.mp3");
    // The captured reference keeps the room alive until the timer fires, even if it has left the
    // scene by then.
    RefPtr<GameMainRoom271Layer> self(this);
    TimedSequence::start(stairsSeconds, [self] { self->downStairEnd(0); });
    FloorChange::playPictures(this, "GameElebetor/kaidan.jpg", {"GameElebetor/go1kai.jpg"});
}

void GameMainRoom271Layer::downStairEnd(float) {
    GameMainScene* scene = GameMainScene::getGameMainScene();
    if (firstUnlock_) {
        if (scene) {
            GameDialogueLayer* box = GameDialogueLayer::create();
            box->makeDialogue(DialogueRecord::createWithStr(wordText("27F1A")), false, unlockEndCode);
            scene->addChild(box, GameDialogueLayer::boxZOrder);
        }
        firstUnlock_ = false;
        // The hint chapter says this descent's story is told; the chapter
        // its line leads to is pending from now, saved with it, so a game
        // killed before the line is read plays the chapter on continuing.
        ProgressFlags::setInt(Flag::keyHintStatus, unlockedHintStatus);
        StoryChapter::promise(unlockChapter);
    }
    FloorChange::arrive(this, arrivalArea);
    if (scene) scene->removeChildByTag(SceneTags::dialogueShield);
}
