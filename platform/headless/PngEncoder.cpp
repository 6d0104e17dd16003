#include "platform/headless/PngEncoder.h"

#include <zlib.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

namespace {

// ---- Bits, least significant first, as deflate packs them ----

class BitWriter {
public:
    // Writes from `at` on; the caller has made room for every bit.
    explicit BitWriter(uint8_t* at) : at_(at) {}
    void put(uint32_t value, int bits) {
        held_ |= uint64_t(value) << count_;
        count_ += bits;
        if (count_ >= 32) {
            const uint8_t word[4] = {uint8_t(held_), uint8_t(held_ >> 8), uint8_t(held_ >> 16),
                                     uint8_t(held_ >> 24)};
            std::memcpy(at_, word, 4);
            at_ += 4;
            held_ >>= 32;
            count_ -= 32;
        }
    }
    // Pads the last byte with zeros; the end of what was written.
    uint8_t* finish() {
        for (; count_ > 0; count_ -= 8, held_ >>= 8) *at_++ = uint8_t(held_);
        count_ = 0;
        return at_;
    }

private:
    uint8_t* at_;
    uint64_t held_ = 0;
    int count_ = 0;
};

// ---- The fixed codes of deflate (RFC 1951, 3.2.6) ----

uint32_t reversed(uint32_t code, int bits) {
    uint32_t r = 0;
    for (int i = 0; i < bits; ++i, code >>= 1) r = (r << 1) | (code & 1);
    return r;
}

struct Code {
    uint32_t bits; // reversed, ready to put
    int length;
};

// A match's length as its symbol's code followed by the extra bits.
struct LengthCode {
    Code symbol;
    uint32_t extra;
    int extraBits;
};

struct FixedCodes {
    std::array<Code, 288> symbols;
    std::array<LengthCode, 259> lengths; // by match length, 3 to 258
    FixedCodes() {
        for (uint32_t s = 0; s < 288; ++s) {
            const Code c = s < 144   ? Code{0x30 + s, 8}
                           : s < 256 ? Code{0x190 + s - 144, 9}
                           : s < 280 ? Code{s - 256, 7}
                                     : Code{0xC0 + s - 280, 8};
            symbols[s] = {reversed(c.bits, c.length), c.length};
        }
        static const int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int extraBits[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (int length = 3; length <= 258; ++length) {
            int i = length == 258 ? 28 : 27;
            while (base[i] > length) --i;
            lengths[size_t(length)] = {symbols[size_t(257 + i)], uint32_t(length - base[i]), extraBits[i]};
        }
    }
};

const FixedCodes& fixedCodes() {
    static const FixedCodes codes;
    return codes;
}

// A distance as its five-bit code and extra bits.
struct DistanceCode {
    uint32_t code, extra;
    int extraBits;
};

DistanceCode distanceCode(uint32_t distance) {
    if (distance <= 4) return {reversed(distance - 1, 5), 0, 0};
    // Codes 4 and up come in pairs per power of two.
    int bit = 31 - __builtin_clz(distance - 1);
    const uint32_t half = ((distance - 1) >> (bit - 1)) & 1;
    const int extraBits = bit - 1;
    const uint32_t code = uint32_t(2 * bit) + half;
    return {reversed(code, 5), (distance - 1) & ((1u << extraBits) - 1), extraBits};
}

// ---- The zlib stream's check ----

// Adler-32 (RFC 1950) of the bytes; with SSE2 sixteen bytes at a time:
// over a run of 16-byte pieces from (a, b), a gains the sum of their bytes
// and b gains 16 a for each piece, the a's sums so far before each piece
// times 16, and each byte times its distance from the piece's end.
uint32_t adler(const uint8_t* data, size_t size) {
    constexpr uint32_t kBase = 65521;
    // The most bytes before the sums must be reduced (zlib's NMAX).
    constexpr size_t kMostUnreduced = 5552;
    uint32_t a = 1, b = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    while (size >= 16) {
        const size_t pieces = std::min(size, kMostUnreduced) / 16;
        __m128i sums = zero, before = zero, weighted = zero;
        for (size_t i = 0; i < pieces; ++i, data += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
            before = _mm_add_epi32(before, sums);
            sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), firstWeights));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), lastWeights));
        }
        auto total = [](__m128i v) {
            alignas(16) uint32_t lanes[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
            return uint64_t(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
        };
        b = uint32_t((b + uint64_t(a) * 16 * pieces + 16 * total(before) + total(weighted)) % kBase);
        a = uint32_t((a + total(sums)) % kBase);
        size -= pieces * 16;
    }
#endif
    while (size > 0) {
        const size_t n = std::min(size, kMostUnreduced);
        for (size_t i = 0; i < n; ++i) {
            a += data[i];
            b += a;
        }
        a %= kBase;
        b %= kBase;
        data += n;
        size -= n;
    }
    return b << 16 | a;
}

// ---- Matching ----

// How many of the first `most` bytes at a and b are equal.
size_t sameBytes(const uint8_t* a, const uint8_t* b, size_t most) {
    size_t n = 0;
    for (; n + 8 <= most; n += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) return n + size_t(__builtin_ctzll(x ^ y) >> 3);
    }
    while (n < most && a[n] == b[n]) ++n;
    return n;
}

constexpr size_t kShortestMatch = 3, kLongestMatch = 258, kWindow = 32768, kPixel = 4;

// A zlib stream of the bytes: one final block of fixed codes.
void deflateRows(const uint8_t* data, size_t size, size_t rowBytes, std::vector<uint8_t>& out) {
    const FixedCodes& codes = fixedCodes();
    out.push_back(0x78); // deflate, 32 KB window
    out.push_back(0x01); // no dictionary, fastest; the check makes 0x7801 a multiple of 31
    // At most nine bits a byte (a literal), and the block's own few.
    const size_t start = out.size();
    out.resize(start + size + size / 8 + 16);
    BitWriter bits(out.data() + start);
    bits.put(1, 1); // the final block
    bits.put(1, 2); // of fixed codes
    const DistanceCode left = distanceCode(kPixel), above = distanceCode(uint32_t(rowBytes));
    const bool aboveFits = rowBytes <= kWindow;
    for (size_t i = 0; i < size;) {
        const size_t most = std::min(kLongestMatch, size - i);
        size_t length = 0;
        const DistanceCode* from = nullptr;
        if (aboveFits && i >= rowBytes) {
            length = sameBytes(data + i, data + i - rowBytes, most);
            from = &above;
        }
        if (length < most && i >= kPixel) {
            const size_t fromLeft = sameBytes(data + i, data + i - kPixel, most);
            if (fromLeft > length) length = fromLeft, from = &left;
        }
        if (length < kShortestMatch) {
            const Code& literal = codes.symbols[data[i]];
            bits.put(literal.bits, literal.length);
            ++i;
            continue;
        }
        const LengthCode& l = codes.lengths[length];
        bits.put(l.symbol.bits, l.symbol.length);
        if (l.extraBits) bits.put(l.extra, l.extraBits);
        bits.put(from->code, 5);
        if (from->extraBits) bits.put(from->extra, from->extraBits);
        i += length;
    }
    bits.put(codes.symbols[256].bits, codes.symbols[256].length); // end of block
    out.resize(size_t(bits.finish() - out.data()));
    const uint32_t check = adler(data, size);
    const uint8_t trailer[4] = {uint8_t(check >> 24), uint8_t(check >> 16), uint8_t(check >> 8),
                                uint8_t(check)};
    out.insert(out.end(), trailer, trailer + 4);
}

// ---- The file ----

void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    const uint8_t bytes[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    out.insert(out.end(), bytes, bytes + 4);
}

// Ends the chunk begun at `start` (its length and type written there): the
// length filled in, the CRC of type and data after them.
void endChunk(std::vector<uint8_t>& out, size_t start) {
    const size_t length = out.size() - start - 8;
    for (int i = 0; i < 4; ++i) out[start + size_t(i)] = uint8_t(length >> (24 - 8 * i));
    putBigEndian(out, uint32_t(crc32(crc32(0, nullptr, 0), out.data() + start + 4, uInt(length + 4))));
}

size_t beginChunk(std::vector<uint8_t>& out, const char type[5]) {
    const size_t start = out.size();
    putBigEndian(out, 0);
    out.insert(out.end(), type, type + 4);
    return start;
}

} // namespace

bool PngEncoder::encode(const engine::Image& image, std::vector<uint8_t>& png) {
    const size_t row = size_t(image.width) * 4, height = size_t(image.height);
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() < row * height) return false;
    // Each row after its filter byte (0: none).
    rows_.resize((row + 1) * height);
    for (size_t y = 0; y < height; ++y) {
        rows_[y * (row + 1)] = 0;
        std::memcpy(&rows_[y * (row + 1) + 1], &image.pixels[y * row], row);
    }
    png.clear();
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.insert(png.end(), signature, signature + 8);
    size_t chunk = beginChunk(png, "IHDR");
    putBigEndian(png, uint32_t(image.width));
    putBigEndian(png, uint32_t(image.height));
    // 8 bits a channel, RGBA, deflate, the one filter method, no interlacing.
    const uint8_t form[5] = {8, 6, 0, 0, 0};
    png.insert(png.end(), form, form + 5);
    endChunk(png, chunk);
    chunk = beginChunk(png, "IDAT");
    deflateRows(rows_.data(), rows_.size(), row + 1, png);
    endChunk(png, chunk);
    endChunk(png, beginChunk(png, "IEND"));
    return true;
}

bool PngEncoder::write(const engine::Image& image, std::FILE* file) {
    return encode(image, png_) && std::fwrite(png_.data(), 1, png_.size(), file) == png_.size() &&
           std::fflush(file) == 0;
}

} // namespace platform
