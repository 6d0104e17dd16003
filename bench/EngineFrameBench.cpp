// The engine's own work of one idle frame (actions, scheduled updates, the
// visit; null renderer) on each screen of play, as a share of a phone's frame
// budget. Each screen is opened as a player reaches it: a room, a room with
// its caption and a full bar, a close-up, the map and the hint panel by a tap
// on their buttons, a mini-game and a story step.

#include "BenchGame.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "game/puzzles/MiniGameLayer.h"
#include "game/story/GameStoryLayer.h"
#include "game/story/GameStoryScene.h"

#include <functional>
#include <iterator>

namespace {

GameMainBaseLayer* shownRoom() {
    auto* scene = engine::Stage::getInstance()->getRunningScene();
    for (engine::Node* child : scene->getChildren())
        if (auto* room = dynamic_cast<GameMainBaseLayer*>(child)) return room;
    return nullptr;
}

void tap(float x, float y) {
    auto* dispatcher = engine::Stage::getInstance()->getEventDispatcher();
    using Phase = engine::EventDispatcher::TouchPhase;
    dispatcher->dispatchTouch(Phase::BEGAN, 0, {x, y});
    bench::launchedGame().step();
    dispatcher->dispatchTouch(Phase::ENDED, 0, {x, y});
    bench::launchedGame().step();
}

struct Screen {
    const char* name;
    std::function<void()> open;
};

const Screen kScreens[] = {
    {"room012", [] { bench::continueAt(12); }},
    {"room111_caption_full_bar",
     [] {
         bench::continueAt(111);
         bench::fillBar();
     }},
    {"closeup11",
     [] {
         bench::continueAt(11);
         shownRoom()->addChild(GameViewPointActionLayer::createGameViewPointActionLayer(11, 0, 11), 10);
     }},
    {"map_floor1",
     [] {
         bench::continueAt(132);
         tap(0.92f * 640, 0.085f * 1136 - 45);
     }},
    {"hint_panel",
     [] {
         bench::continueAt(112);
         tap(0.51f * 640, 1136 - 2.5f - 45);
     }},
    {"minigame_letter_code",
     [] {
         bench::continueAt(111);
         shownRoom()->addChild(MiniGameLayer::createMiniGame("minigame_01"), 10);
     }},
    {"story_step1",
     [] {
         auto* scene = GameStoryScene::createStoryScene();
         engine::Stage::getInstance()->replaceScene(scene);
         bench::launchedGame().step();
         scene->getStoryLayer()->addDialogue(1);
     }},
};

void BM_EngineFrameOfScreen(benchmark::State& state) {
    bench::Game launched;
    const Screen& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    screen.open();
    platform::HeadlessPlatform& game = bench::launchedGame();
    game.advance(2); // settles: fades and first steps run out
    auto* stage = engine::Stage::getInstance();
    const uint64_t drawnBefore = stage->getDrawnFrames(), framesBefore = stage->getTotalFrames();
    double own = bench::secondsPerIteration(state, [&] { game.step(); });
    state.counters["share_of_frame_budget"] = own / bench::kFrameBudgetSeconds;
    // Frames drawn and presented per frame played (a still screen draws none).
    state.counters["draws_per_frame"] = double(stage->getDrawnFrames() - drawnBefore) /
                                        double(std::max<uint64_t>(1, stage->getTotalFrames() - framesBefore));
}
BENCHMARK(BM_EngineFrameOfScreen)->DenseRange(0, int(std::size(kScreens)) - 1)->Unit(benchmark::kMicrosecond);

} // namespace
