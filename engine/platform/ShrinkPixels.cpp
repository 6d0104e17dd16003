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
    // Each source row is narrowed to the target's width once (alpha-weighted
    // colours and alpha), and the narrowed rows a target row covers are
    // summed with their weights. A source row shared by two target rows is
    // the last of one and the first of the next, so keeping the last one
    // narrowed is enough.
    std::vector<float> narrowed(size_t(toWidth) * 4), row(size_t(toWidth) * 4);
    int narrowedRow = -1;
    auto narrow = [&](int sy) {
        if (sy == narrowedRow) return;
        narrowedRow = sy;
        const uint8_t* src = rgba + size_t(sy) * size_t(width) * 4;
        float* out = narrowed.data();
        for (const Span& cols : across) {
            float r = 0, g = 0, b = 0, a = 0;
            const uint8_t* p = src + size_t(cols.first) * 4;
            for (float w : cols.weights) {
                const float pa = float(p[3]) * w;
                r += float(p[0]) * pa;
                g += float(p[1]) * pa;
                b += float(p[2]) * pa;
                a += pa;
                p += 4;
            }
            out[0] = r;
            out[1] = g;
            out[2] = b;
            out[3] = a;
            out += 4;
        }
    };
    std::vector<uint8_t> out(size_t(toWidth) * size_t(toHeight) * 4);
    uint8_t* dst = out.data();
    for (const Span& rows : down) {
        std::fill(row.begin(), row.end(), 0.f);
        int sy = rows.first;
        for (float w : rows.weights) {
            narrow(sy++);
            for (size_t i = 0; i < row.size(); ++i) row[i] += narrowed[i] * w;
        }
        for (size_t x = 0; x < row.size(); x += 4) {
            const float a = row[x + 3];
            const float unweigh = a > 0 ? 1 / a : 0;
            for (size_t k = 0; k < 3; ++k)
                dst[x + k] = uint8_t(std::clamp(row[x + k] * unweigh, 0.f, 255.f) + 0.5f);
            dst[x + 3] = uint8_t(std::clamp(a, 0.f, 255.f) + 0.5f);
        }
        dst += row.size();
    }
    return out;
}

} // namespace engine
