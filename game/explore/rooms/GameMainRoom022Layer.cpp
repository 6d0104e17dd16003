#include "game/explore/rooms/GameMainRoom022Layer.h"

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

constexpr int ticketItem = 41;
constexpr float rideSeconds = 6.0f;
constexpr int arrivalArea = 21;
constexpr int arrivalEndCode = 30201;
// The chapter the arrival's line leads to (through its end code).
constexpr int arrivalChapter = 201;

} // namespace

GameMainRoom022Layer* GameMainRoom022Layer::create() {
    return createPooled<GameMainRoom022Layer>();
}

void GameMainRoom022Layer::setUpArrows() {
    setOnlyDown();
}

void GameMainRoom022Layer::createObjects() {
    gate_ = addTapArea("elevator gate", 400, 500, 0.5f, 0.5f);
}

void GameMainRoom022Layer::onEnter() {
    teachingMethod();
    GameMainRoomLayer::onEnter();
}

bool GameMainRoom022Layer::tapObjects(Vec2 p) {
    if (!hits(gate_, p)) return false;
    // The ticket is used up when the ride starts; a game cut during the ride
    // continues here, below floor 2, and the gate lets it ride again.
    if (ItemState::isUsed(ticketItem)) {
        goUpFloor();
        return true;
    }
    // With anything else in hand the tap is reported as not handled.
    if (ItemState::held() != ticketItem) return false;
    playGameEffectMusic("GameMusic/music_item_paper.mp3");
    useUpItem(ticketItem);
    // Must come before the ride. Entering at step 11 stored 12, so this second call finds 12 and
    // ends the tutorial before floor 2 is reached.
    teachingMethod();
    goUpFloor();
    return true;
}

void GameMainRoom022Layer::teachingMethod() {
    if (!ProgressFlags::getBool(Flag::isOnHelpStory)) {
        setOnlyDown();
        changeBuLiFlag(true);
        return;
    }
    // Nothing is said here, so no box is put up: every tap reaches the hall.
    switch (ProgressFlags::getInt(Flag::isHelpStepNum)) {
    case 2:
        ProgressFlags::setInt(Flag::isHelpStepNum, 3);
        changeBuLiFlag(false);
        setOnlyDown();
        break;
    case 11:
        ProgressFlags::setInt(Flag::isHelpStepNum, 12);
        changeBuLiFlag(true);
        setNoDirection();
        break;
    case 12:
        ProgressFlags::setBool(Flag::isOnHelpStory, false);
        break;
    default:
        break;
    }
}

void GameMainRoom022Layer::goUpFloor() {
    // The ride ends even if a touch or another screen moved the hall away.
    RefPtr<GameMainRoom022Layer> self(this);
    TimedSequence::start(rideSeconds, [self] { self->elevatorStoryEnd(0); });
    playGameEffectMusic("GameMusic/SE-elebetor1.mp3");
    FloorChange::playPictures(this, "GameElebetor/elebetor.jpg",
                              {"GameElebetor/elebetor.jpg", "GameElebetor/elebetor1_1.jpg",
                               "GameElebetor/elebetor1_2.jpg", "GameElebetor/elebetor1_3.jpg",
                               "GameElebetor/elebetor1_4.jpg", "GameElebetor/elebetor1_5.jpg"});
}

void GameMainRoom022Layer::elevatorStoryEnd(float) {
    GameMainScene* scene = GameMainScene::getGameMainScene();
    // Floor 2 is reached (room 212 is saved as the room to continue in), and
    // the chapter its line leads to is pending with it, so a game killed
    // before the line is read plays the chapter on continuing.
    FloorChange::arrive(this, arrivalArea);
    StoryChapter::promise(arrivalChapter);
    playGameEffectMusic("GameMusic/SE-common-move.mp3");
    if (!scene) return;
    scene->removeChildByTag(SceneTags::dialogueShield);
    GameDialogueLayer* box = GameDialogueLayer::create();
    box->makeDialogue(DialogueRecord::createWithStr(wordText("22C1A")), false, arrivalEndCode);
    scene->addChild(box, GameDialogueLayer::boxZOrder);
}
