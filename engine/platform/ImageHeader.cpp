#include "engine/platform/ImageHeader.h"

#include "engine/storage/Files.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace engine {

namespace {

bool readExactly(AssetStream& f, void* data, int64_t n) {
    return f.read(data, n) == n;
}

int readByte(AssetStream& f) {
    uint8_t b;
    return readExactly(f, &b, 1) ? b : -1;
}

uint32_t bigEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// Larger sides are not pictures of this game; refusing them keeps a broken
// header from asking for gigabytes.
bool plausible(uint32_t w, uint32_t h) {
    constexpr uint32_t kLargest = 1 << 14;
    return w > 0 && h > 0 && w <= kLargest && h <= kLargest;
}

// Signature, then the IHDR chunk: length, type, width, height.
bool pngSize(AssetStream& f, int& width, int& height) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    uint8_t head[24];
    if (!readExactly(f, head, sizeof head)) return false;
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    uint32_t w = bigEndian(head + 16, 4), h = bigEndian(head + 20, 4);
    if (!plausible(w, h)) return false;
    width = int(w);
    height = int(h);
    return true;
}

// Walks the segments after the start marker up to the first frame header
// (SOF0 to SOF15 but DHT, JPG and DAC), which holds the height and width.
bool jpegSize(AssetStream& f, int& width, int& height) {
    uint8_t start[2];
    if (!readExactly(f, start, 2) || start[0] != 0xFF || start[1] != 0xD8) return false;
    for (;;) {
        int c = readByte(f);
        if (c != 0xFF) return false;
        int marker;
        do marker = readByte(f);
        while (marker == 0xFF);
        if (marker < 0) return false;
        // Markers without a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        // End of image or start of scan before any frame header.
        if (marker == 0xD9 || marker == 0xDA) return false;
        uint8_t len[2];
        if (!readExactly(f, len, 2)) return false;
        uint32_t length = bigEndian(len, 2);
        if (length < 2) return false;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            uint8_t sof[5]; // precision, height, width
            if (length < 7 || !readExactly(f, sof, sizeof sof)) return false;
            uint32_t h = bigEndian(sof + 1, 2), w = bigEndian(sof + 3, 2);
            if (!plausible(w, h)) return false;
            width = int(w);
            height = int(h);
            return true;
        }
        if (!f.seek(f.position() + int64_t(length) - 2)) return false;
    }
}

} // namespace

bool readImageSize(const std::string& name, int& width, int& height) {
    std::unique_ptr<AssetStream> f = Files::getInstance()->open(name);
    if (!f) return false;
    int first = readByte(*f);
    if (first < 0 || !f->seek(0)) return false;
    return first == 0x89 ? pngSize(*f, width, height) : jpegSize(*f, width, height);
}

} // namespace engine
