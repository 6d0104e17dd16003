#include "game/app/GameApplication.h"

#include "engine/base/Log.h"
#include "engine/nodes/Texture.h"
#include "engine/stage/Screen.h"
#include "engine/stage/Stage.h"
#include "engine/storage/SettingsStore.h"
#include "game/app/GameHooks.h"
#include "game/app/NativeInterface.h"
#include "game/data/GameMainItem.h"
#include "game/data/GameMainRoom.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SavePoint.h"
#include "game/data/SaveStart.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"

bool GameApplication::onLaunch() {
    RecordMaps::startEmpty();

    SaveStart::judgeAndLoad();
    SavePoint::install();
    SavePoint::setFailureHandler([] {
        // Before the title has loaded a table, the current language's one.
        if (Word_Map.empty()) loadWordMap();
        NativeInterface::saveFailed(wordText("saveFailedNotice"));
    });
    int budget = engine::SettingsStore::getInstance()->getInteger(kTextureBudgetKey, kTextureBudgetMegabytes);
    if (budget < 0) budget = kTextureBudgetMegabytes;
    engine::Textures::getInstance()->setBudgetBytes(size_t(budget) << 20);

    auto* stage = engine::Stage::getInstance();
    engine::Screen* view = stage->getScreen();
    if (!view) {
        view = engine::Screen::create();
        stage->setScreen(view);
    }
    view->setDesignSize(engine::Screen::kDesignSize);
    stage->setFrameStatsShown(false);
    stage->setFrameInterval(1.0 / 60);
    stage->runFirstScene(GameHooks::createFirstScene());
    return true;
}

void GameApplication::onBackground() {
    engine::Stage::getInstance()->stopFrameLoop();
    pauseBgMusic();
    SavePoint::save(SavePoint::Mode::background);
}

void GameApplication::onForeground() {
    engine::Stage::getInstance()->startFrameLoop();
    resumeBgMusic();
}

void GameApplication::hintUnlock() {
    engine::Stage::getInstance()->runOnMainThread([] { GameHooks::runShareSuccess(); });
}
