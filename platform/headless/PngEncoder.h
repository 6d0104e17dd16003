#pragma once
// Writes RGBA pictures as PNG files quickly, for shots: rows unfiltered, and
// one deflate block of fixed codes whose only matches repeat the pixel to the
// left or the bytes of the row above, found eight bytes at a time. A drawn
// screen is mostly flat colour and repeated rows, so this is about twice as
// fast as libdeflate's fastest level and four times zlib's, for files about
// twice as large as theirs. The buffers are kept from picture to picture.

#include "engine/platform/Image.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace platform {

class PngEncoder {
public:
    // The PNG file of the picture; false when it has no pixels.
    bool encode(const engine::Image& image, std::vector<uint8_t>& png);
    // Written to the file; false when any of it could not be.
    bool write(const engine::Image& image, std::FILE* file);

private:
    std::vector<uint8_t> rows_, png_;
};

} // namespace platform
