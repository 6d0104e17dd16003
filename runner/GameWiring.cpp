#include "runner/GameWiring.h"

#include "game/app/GameHooks.h"
#include "game/explore/GameMainScene.h"
#include "game/title/GameHomeScene.h"

namespace runner {

void wireGame() {
    GameHooks::setFirstSceneFactory(&GameHomeScene::createHomeScene);
    GameHooks::setShareSuccessHandler([] {
        if (GameMainScene::getGameMainScene()) GameMainScene::snsSuccess();
    });
}

} // namespace runner
