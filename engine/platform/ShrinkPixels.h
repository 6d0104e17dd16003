#pragma once
// Makes a smaller copy of a picture's pixels for a screen that shows it
// smaller than its own size: each pixel of the copy is the average of the
// part of the picture it covers (a box filter, weighted by how much of each
// source pixel falls in it), taken over alpha-weighted colours so that
// transparent pixels do not darken the edges beside them.

#include <cstdint>
#include <vector>

namespace engine {

// The size a side of `size` pixels takes at `scale` (at most 1): at least one
// pixel, rounded up so nothing of the picture is cut.
int shrunkSide(int size, float scale);

// rgba: width * height * 4 bytes, straight alpha, rows top to bottom; the
// result is toWidth * toHeight * 4 bytes in the same layout. toWidth and
// toHeight are at most width and height.
std::vector<uint8_t> shrinkPixels(const uint8_t* rgba, int width, int height, int toWidth, int toHeight);

} // namespace engine
