// One frame of a busy scene with the null renderer: queued calls, actions,
// scheduled updates and the scene-graph visit.

#include "engine/Engine.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FrameOf300AnimatedSprites(benchmark::State& state) {
    using namespace engine;
    setLogQuiet(true);
    Platform::setRenderer(nullptr);
    auto* stage = Stage::getInstance();
    stage->reset();
    auto* scene = Scene::create();
    for (int i = 0; i < 300; ++i) {
        // Without an image loader the sprites show the placeholder picture.
        auto* s = Sprite::create("bench/sprite.png");
        s->setPosition(float(i % 20) * 32, float(i / 20) * 70);
        s->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, {10, 5}), MoveBy::create(0.5f, {-10, -5})})));
        s->runAction(RepeatForever::create(RotateBy::create(1, 90)));
        scene->addChild(s, i % 3);
    }
    stage->runFirstScene(scene);
    stage->playFrame(1.f / 60);
    for (auto _ : state) stage->playFrame(1.f / 60);
    stage->reset();
}
BENCHMARK(BM_FrameOf300AnimatedSprites)->Unit(benchmark::kMicrosecond);

} // namespace
