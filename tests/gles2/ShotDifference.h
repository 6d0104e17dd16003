#pragma once
// How far two shots of the same size are apart, channel by channel.

#include "engine/platform/Image.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <ostream>

namespace gles2test {

struct ShotDifference {
    // The largest difference of one channel of one pixel (0 to 255).
    int largest = 0;
    // The mean difference of the channel (red, green, blue or alpha) that is
    // furthest apart, over every pixel (0 to 255).
    double worstChannelMean = 0;
    // The share of pixels with a channel more than `kTolerance` apart.
    double missShare = 0;

    // 3 % of 255.
    static constexpr int kTolerance = 8;
    // The share of pixels allowed further apart: the edges of pictures and
    // quads, which the software renderer samples nearest and snaps to whole
    // pixels where ours filters. A scene of the game, with its scaled
    // pictures and text, has more of them than one of large smooth pictures.
    static constexpr double kEdgeShare = 0.005;
    static constexpr double kSceneEdgeShare = 0.04;

    // Every channel's mean within 3 %, and no more than the share of pixels
    // further apart.
    bool matches(double edgeShare) const { return worstChannelMean <= 255 * 0.03 && missShare <= edgeShare; }

    static ShotDifference between(const engine::Image& a, const engine::Image& b) {
        ShotDifference d;
        const size_t pixels = size_t(a.width) * size_t(a.height);
        if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size() || pixels == 0)
            return {255, 255, 1};
        double sums[4] = {};
        size_t misses = 0;
        for (size_t p = 0; p < pixels; ++p) {
            bool miss = false;
            for (int c = 0; c < 4; ++c) {
                const int diff = std::abs(int(a.pixels[p * 4 + c]) - int(b.pixels[p * 4 + c]));
                sums[c] += diff;
                d.largest = std::max(d.largest, diff);
                miss = miss || diff > kTolerance;
            }
            misses += miss;
        }
        for (double sum : sums) d.worstChannelMean = std::max(d.worstChannelMean, sum / double(pixels));
        d.missShare = double(misses) / double(pixels);
        return d;
    }
};

inline std::ostream& operator<<(std::ostream& os, const ShotDifference& d) {
    return os << "largest channel difference " << d.largest << ", worst channel's mean " << d.worstChannelMean
              << ", " << d.missShare * 100 << " % of pixels more than " << ShotDifference::kTolerance
              << " apart";
}

} // namespace gles2test
