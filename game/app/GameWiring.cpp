/*
 * Registers three functions without running any of them, so no scene is built before launch and a
 * repeated call changes nothing.
 */
#include "game/app/GameWiring.h"

#include "game/app/GameHooks.h"
#include "game/dialogue/GameMainNoteLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/rooms/GameMainRoomLayer.h"
#include "game/title/GameHomeScene.h"

void wireGame() {
    GameHooks::setFirstSceneFactory(&GameHomeScene::createHomeScene);
    GameHooks::setShareSuccessHandler(&GameMainScene::snsSuccess);
    GameMainRoomLayer::noteOpener = &GameMainNoteLayer::openNote;
}
