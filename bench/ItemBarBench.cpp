// The inventory bar on the headless platform with the game's pictures: an
// item given and one taken out of a full bar (the removal moves all nineteen
// others one slot left), and a bar of twenty items rebuilt from the records
// as a continued game does.

#include "BenchGame.h"
#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/items/GameMainItemView.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

constexpr int heldItems[] = {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 24, 25};

// A running scene for the bar on the benchmark's game, sound switched off so
// only the bar is timed.
engine::Scene* barScene() {
    ProgressFlags::setBool(Flag::voiceOnOrOff, true);
    auto* s = engine::Scene::create();
    engine::Stage::getInstance()->replaceScene(s);
    bench::launchedGame().step(2);
    return s;
}

GameMainItem* record(int id) {
    return GameApplication::getItemMapInstance()->at(std::to_string(id));
}

void BM_ItemBarGiveAndTakeOnAFullBar(benchmark::State& state) {
    bench::Game game;
    engine::Scene* scene = barScene();
    GameMainItemView* bar = GameMainItemView::createItemView();
    scene->addChild(bar);
    for (int id : heldItems) bar->changeItemImage(id);
    int i = 0;
    for (auto _ : state) {
        // The first item leaves and comes back at the end: the bar stays full.
        const int id = bar->itemInSlot(0);
        bar->removeItemImage(id);
        record(id)->setIsUsed(0);
        bar->changeItemImage(id);
        benchmark::DoNotOptimize(++i);
    }
    bar->removeFromParent();
    engine::FramePool::current().clear();
}
BENCHMARK(BM_ItemBarGiveAndTakeOnAFullBar)->Unit(benchmark::kMicrosecond);

void BM_ItemBarRestoreTwentyItems(benchmark::State& state) {
    bench::Game game;
    engine::Scene* scene = barScene();
    int index = 0;
    for (int id : heldItems) {
        record(id)->setIsEnable(1);
        record(id)->setScrollIndex(++index);
    }
    for (auto _ : state) {
        GameMainItemView* bar = GameMainItemView::createItemView();
        scene->addChild(bar);
        state.PauseTiming();
        if (bar->itemInSlot(19) != heldItems[19]) state.SkipWithError("the bar was not restored");
        bar->removeFromParent();
        engine::FramePool::current().clear();
        state.ResumeTiming();
    }
    for (int id : heldItems) record(id)->setScrollIndex(0);
}
BENCHMARK(BM_ItemBarRestoreTwentyItems)->Unit(benchmark::kMicrosecond);

} // namespace
