#pragma once
// A shake of the phone as the game sees it: acceleration samples along x,
// one a frame, alternating +1.2 g and -1.2 g (over the 1 g each way that
// counts as a shake).

namespace runner {

// The desktop's shake key sends this many samples.
inline constexpr int shakeBurstSamples = 60;

inline double shakeSample(int i) {
    return i % 2 == 0 ? 1.2 : -1.2;
}

} // namespace runner
