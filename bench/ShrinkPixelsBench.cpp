// A room photograph (1280 x 915) shrunk to the 450 x 800 window's scale
// (0.703: 900 x 644), what the window renderer does to each picture of a file
// before uploading it, one a frame while it prepares the cached pictures.

#include "engine/platform/ShrinkPixels.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

void BM_ShrinkRoomPhotographToWindow(benchmark::State& state) {
    constexpr int kWidth = 1280, kHeight = 915;
    constexpr float kScale = 450.f / 640.f;
    std::vector<uint8_t> photo(size_t(kWidth) * kHeight * 4);
    for (size_t i = 0; i < photo.size(); ++i) photo[i] = i % 4 == 3 ? 255 : uint8_t(i * 2654435761u >> 24);
    const int w = engine::shrunkSide(kWidth, kScale), h = engine::shrunkSide(kHeight, kScale);
    for (auto _ : state) benchmark::DoNotOptimize(engine::shrinkPixels(photo.data(), kWidth, kHeight, w, h));
}
BENCHMARK(BM_ShrinkRoomPhotographToWindow)->Unit(benchmark::kMillisecond);

} // namespace
