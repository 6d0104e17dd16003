#pragma once
// The game's one source of chance (the picture puzzle's shuffle). By default
// it is seeded unpredictably from the platform's entropy; tests and scripted
// runs seed it to get the same draws every time.

#include <cstdint>

namespace RandomSource {

// A whole number drawn uniformly from lo to hi, both included.
int uniform(int lo, int hi);
// The same sequence of draws from here on for the same seed.
void seed(uint32_t value);
// Back to an unpredictable seed.
void reseed();

} // namespace RandomSource
