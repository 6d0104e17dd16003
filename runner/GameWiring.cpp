/*
 * Registers the title scene's creator, the play scene's share handler and the note opener, so the
 * shell and the room layer reach these screens through hooks.
 */
#include "runner/GameWiring.h"

#include "game/app/GameHooks.h"
#include "game/dialogue/GameMainNoteLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/rooms/GameMainRoomLayer.h"
#include "game/title/GameHomeScene.h"

namespace runner {

void wireGame() {
    GameHooks::setFirstSceneFactory(&GameHomeScene::createHomeScene);
    GameHooks::setShareSuccessHandler(&GameMainScene::snsSuccess);
    GameMainRoomLayer::noteOpener = &GameMainNoteLayer::openNote;
}

} // namespace runner
