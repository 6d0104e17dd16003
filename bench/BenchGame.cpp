#include "BenchGame.h"

#include "game/app/GameApplication.h"
#include "game/data/ProgressFlags.h"
#include "game/data/WordMap.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/items/GameMainItemView.h"

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace bench {

platform::HeadlessPlatform& launchedGame() {
    static platform::HeadlessPlatform* game = [] {
        engine::setLogQuiet(true);
        auto dir = std::filesystem::temp_directory_path() / ("halvard-budget-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Files::getInstance()->setWritableDir(dir.string());
        engine::SettingsStore::destroyInstance();
        engine::Stage::getInstance()->reset();
        auto* headless = new platform::HeadlessPlatform();
        auto* app = new GameApplication();
        app->onLaunch();
        loadWordMap();
        GameMainBaseLayer::isUsingDrum = false;
        return headless;
    }();
    return *game;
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

void reportAgainst(benchmark::State& state, const char* name, double referenceSeconds, double ownSeconds) {
    state.counters[std::string("ref_") + name + "_us"] = referenceSeconds * 1e6;
    state.counters[std::string("x_") + name] = ownSeconds / referenceSeconds;
}

} // namespace bench
