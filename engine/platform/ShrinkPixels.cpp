#include "engine/platform/ShrinkPixels.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The source pixels one target pixel covers along a side, and the weight of
// each (the length of it inside the target pixel).
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> spans(int size, int toSize) {
    std::vector<Span> out(static_cast<size_t>(toSize));
    const double step = double(size) / toSize;
    for (int i = 0; i < toSize; ++i) {
        const double from = i * step, to = (i + 1) * step;
        Span& s = out[size_t(i)];
        s.first = int(std::floor(from));
        const int last = std::min(size - 1, int(std::ceil(to)) - 1);
        for (int p = s.first; p <= last; ++p)
            s.weights.push_back(float((std::min(to, double(p + 1)) - std::max(from, double(p))) / step));
    }
    return out;
}

} // namespace

int shrunkSide(int size, float scale) {
    if (scale >= 1) return size;
    return std::clamp(int(std::ceil(double(size) * scale - 1e-4)), 1, std::max(1, size));
}

std::vector<uint8_t> shrinkPixels(const uint8_t* rgba, int width, int height, int toWidth, int toHeight) {
    const std::vector<Span> across = spans(width, toWidth), down = spans(height, toHeight);
    // One row of the target at a time: the source rows it covers are first
    // narrowed to the target's width (alpha-weighted), then summed downwards.
    std::vector<float> row(size_t(toWidth) * 4);
    std::vector<uint8_t> out(size_t(toWidth) * size_t(toHeight) * 4);
    for (int y = 0; y < toHeight; ++y) {
        std::fill(row.begin(), row.end(), 0.f);
        const Span& rows = down[size_t(y)];
        for (size_t r = 0; r < rows.weights.size(); ++r) {
            const uint8_t* src = rgba + size_t(rows.first + int(r)) * size_t(width) * 4;
            for (int x = 0; x < toWidth; ++x) {
                const Span& cols = across[size_t(x)];
                float sum[4] = {};
                for (size_t c = 0; c < cols.weights.size(); ++c) {
                    const uint8_t* p = src + size_t(cols.first + int(c)) * 4;
                    const float a = p[3] * cols.weights[c];
                    sum[0] += p[0] * a;
                    sum[1] += p[1] * a;
                    sum[2] += p[2] * a;
                    sum[3] += a;
                }
                for (int k = 0; k < 4; ++k) row[size_t(x) * 4 + size_t(k)] += sum[k] * rows.weights[r];
            }
        }
        uint8_t* dst = out.data() + size_t(y) * size_t(toWidth) * 4;
        for (int x = 0; x < toWidth; ++x) {
            const float* s = &row[size_t(x) * 4];
            const float a = s[3];
            for (int k = 0; k < 3; ++k)
                dst[x * 4 + k] = a > 0 ? uint8_t(std::clamp(std::lround(s[k] / a), 0L, 255L)) : 0;
            dst[x * 4 + 3] = uint8_t(std::clamp(std::lround(a), 0L, 255L));
        }
    }
    return out;
}

} // namespace engine
