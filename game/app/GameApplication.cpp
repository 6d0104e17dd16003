/*
 * Brings the game up in a fixed order: the room and item maps, the save database, the save point
 * and texture budget, and last the view and the first scene. The maps are process-wide pointers
 * read through the static getters, and they are null until launch. Going to the background stops
 * the frame loop and the music and then saves; coming back restarts both.
 */
#include "game/app/GameApplication.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/Texture.h"
#include "engine/storage/UserDefault.h"
#include "game/app/GameHooks.h"
#include "game/data/GameMainItem.h"
#include "game/data/GameMainRoom.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SavePoint.h"
#include "game/data/Sound.h"

RoomMap* GameApplication::roomMap_ = nullptr;
ItemMap* GameApplication::itemMap_ = nullptr;

RoomMap* GameApplication::getRoomMapInstance() {
    return roomMap_;
}

ItemMap* GameApplication::getItemMapInstance() {
    return itemMap_;
}

bool GameApplication::applicationDidFinishLaunching() {
    // The maps live for the whole process; a second launch in the same
    // process (tests) starts them empty again.
    if (!roomMap_) roomMap_ = new RoomMap();
    if (!itemMap_) itemMap_ = new ItemMap();
    // Emptied in place rather than replaced, so map pointers handed out earlier stay valid.
    roomMap_->clear();
    itemMap_->clear();

    setAsideUnreadableSaveFile();
    sqlite3* db = openDB();
    const bool newSave = createDBTable(db, false);
    SavePoint::restorePendingSettings(db);
    closeDB(db);
    // The records of a saved game are gone with the file: no continue.
    if (newSave && ProgressFlags::getBool(Flag::gameDataIsSave)) {
        engine::logLine("save", "the save database was created anew; the saved game it held is gone");
        ProgressFlags::setBool(Flag::gameDataIsSave, false);
        SavePoint::save();
    }
    SavePoint::install();
    int budget =
        engine::UserDefault::getInstance()->getIntegerForKey(kTextureBudgetKey, kTextureBudgetMegabytes);
    // A negative value must be replaced before the cast to size_t, which would turn it into a huge
    // budget. The shift turns megabytes into bytes: 64 becomes 67108864, and 0 stays 0.
    if (budget < 0) budget = kTextureBudgetMegabytes;
    engine::TextureCache::getInstance()->setBudgetBytes(size_t(budget) << 20);

    auto* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    // A view that is already set is kept and only gets the design resolution.
    if (!view) {
        view = engine::GLView::create("My Game");
        director->setOpenGLView(view);
    }
    view->setDesignResolutionSize(engine::GLView::kDesignSize.width, engine::GLView::kDesignSize.height,
                                  engine::ResolutionPolicy::SHOW_ALL);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    director->runWithScene(GameHooks::createFirstScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    pauseBgMusic();
    // With the animation stopped, the save at the end of a frame cannot be relied on, so the state
    // is written here.
    SavePoint::save(SavePoint::Mode::background);
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    resumeBgMusic();
}

void GameApplication::hintUnlock() {
    // The handler is looked up when the queued function runs, not when the host calls.
    engine::Director::getInstance()->performFunctionInMainThread([] { GameHooks::runShareSuccess(); });
}
