#include "game/explore/rooms/GameMainRoom012Layer.h"

#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/dialogue/GameDialogueLayer.h"

using namespace engine;

GameMainRoom012Layer* GameMainRoom012Layer::create() {
    return createPooled<GameMainRoom012Layer>();
}

bool GameMainRoom012Layer::init() {
    playGameBgMusic("GameMusic/BGM-play.mp3");
    return GameMainRoomLayer::init();
}

void GameMainRoom012Layer::setUpArrows() {
    setOnFirstTimeFirstRoom();
}

void GameMainRoom012Layer::onEnter() {
    teachingMethod();
    GameMainRoomLayer::onEnter();
}

void GameMainRoom012Layer::teachingMethod() {
    if (!ProgressFlags::getBool(Flag::isOnHelpStory)) {
        setOnFirstTimeFirstRoom();
        changeBuLiFlag(true);
        return;
    }
    // Only a step that speaks puts up a box: a silent one would take the
    // player's next tap without answering it.
    switch (int step = ProgressFlags::getInt(Flag::isHelpStepNum)) {
    case 1:
        ProgressFlags::setInt(Flag::isHelpStepNum, 2);
        if (GameDialogueLayer* box = GameDialogueLayer::create()) {
            box->makeDialogue(dialogueLinesFromKeys({"01C0A", "01C0B", "01C0C"}), false, 0);
            addChild(box, GameDialogueLayer::boxZOrder);
        }
        break;
    case 3:
    case 5:
        ProgressFlags::setInt(Flag::isHelpStepNum, step + 1);
        break;
    default:
        break;
    }
}
