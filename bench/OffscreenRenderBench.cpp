// One software render of a full screen at 640 x 1136: a background picture,
// 30 sprites (plain, scaled, turned and half transparent) and 3 labels.

#include "engine/Engine.h"
#include "platform/media/FreeTypeTextRasterizer.h"
#include "platform/sdl/SdlRenderer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

Texture* gradient(int w, int h) {
    auto img = Image::make(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img->pixels.data() + (size_t(y) * w + x) * 4;
            p[0] = uint8_t(x * 255 / w), p[1] = uint8_t(y * 255 / h), p[2] = 128;
            p[3] = uint8_t(x < 4 || y < 4 ? 0 : 255);
        }
    return Texture::createWithImage(img);
}

void BM_OffscreenRenderOf30SpritesAnd3Labels(benchmark::State& state) {
    setLogQuiet(true);
    platform::FreeTypeTextRasterizer text;
    Platform::setTextRasterizer(&text);
    auto* stage = Stage::getInstance();
    stage->reset();
    auto* scene = Scene::create();
    auto* background = Sprite::createWithTexture(gradient(640, 1136));
    background->setAnchorPoint({0, 0});
    scene->addChild(background);
    Texture* picture = gradient(160, 120);
    for (int i = 0; i < 30; ++i) {
        auto* s = Sprite::createWithTexture(picture);
        s->setPosition(float(80 + (i % 5) * 120), float(100 + (i / 5) * 180));
        if (i % 3 == 1) s->setScale(1.5f);
        if (i % 3 == 2) {
            s->setRotation(float(i * 12));
            s->setOpacity(160);
        }
        scene->addChild(s);
    }
    const char* lines[] = {"展望台の一階", "古い時計が九時を告げた。階段の下で誰かが小さく笑った。",
                           "メモを記録しました"};
    for (int i = 0; i < 3; ++i) {
        auto* l = Label::create(lines[i], "Arial", 28, {580, 0}, TextHAlignment::CENTER);
        l->setPosition(320, float(200 + i * 350));
        scene->addChild(l);
    }
    stage->runFirstScene(scene);
    stage->playFrame(1.f / 60);
    platform::SdlRenderer renderer(640, 1136);
    stage->drawScene(renderer); // uploads the pictures once
    // endFrame presents, which runs every queued drawing command.
    for (auto _ : state) stage->drawScene(renderer);
    stage->reset();
    Platform::setTextRasterizer(nullptr);
}
BENCHMARK(BM_OffscreenRenderOf30SpritesAnd3Labels)->Unit(benchmark::kMillisecond);

} // namespace
