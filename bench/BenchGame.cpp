#include "BenchGame.h"

#include "game/app/GameApplication.h"
#include "game/data/ProgressFlags.h"
#include "game/data/WordMap.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/items/GameMainItemView.h"

#include <cassert>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace bench {

namespace {
Game* gCurrent = nullptr;
}

Game::Game() {
    assert(!gCurrent && "one benchmark game at a time");
    engine::setLogQuiet(true);
    dir_ = std::filesystem::temp_directory_path() / ("halvard-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Files::getInstance()->setWritableDir(dir_.string());
    engine::SettingsStore::destroyInstance();
    engine::Stage::getInstance()->reset();
    platform_ = std::make_unique<platform::HeadlessPlatform>();
    app_ = std::make_unique<GameApplication>();
    app_->onLaunch();
    loadWordMap();
    GameMainBaseLayer::isUsingDrum = false;
    gCurrent = this;
}

Game::~Game() {
    gCurrent = nullptr;
    engine::Stage::getInstance()->reset();
    engine::Textures::getInstance()->clear();
    app_.reset();
    platform_.reset();
    engine::SettingsStore::destroyInstance();
    std::filesystem::remove_all(dir_);
}

platform::HeadlessPlatform& launchedGame() {
    assert(gCurrent && "a benchmark makes its bench::Game first");
    return *gCurrent->platform_;
}

void continueAt(int roomId) {
    platform::HeadlessPlatform& game = launchedGame();
    ProgressFlags::setBool(Flag::isOnHelpStory, false);
    ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, roomId);
    engine::Stage::getInstance()->replaceScene(GameMainScene::createGameMainScene(false));
    game.advance(1);
}

void fillBar() {
    int given = 0;
    for (const auto& [key, item] : *GameApplication::getItemMapInstance())
        if (given++ < GameMainItemView::slotCount)
            GameMainItemView::sharedItemView()->changeItemImage(std::stoi(key));
}

double drawSeconds(int roomId, engine::Renderer& renderer, int draws) {
    continueAt(roomId);
    auto* stage = engine::Stage::getInstance();
    stage->drawScene(renderer);
    return secondsPerCall(draws, [&] { stage->drawScene(renderer); });
}

// A reference of 0.002 s and an own time of 0.005 s report 2000 us and a ratio of 2.5. The
// reference must be above zero.
void reportAgainst(benchmark::State& state, const char* name, double referenceSeconds, double ownSeconds) {
    state.counters[std::string("ref_") + name + "_us"] = referenceSeconds * 1e6;
    state.counters[std::string("x_") + name] = ownSeconds / referenceSeconds;
}

} // namespace bench
