// Picture sizes read from file headers: PNG's IHDR, JPEG's frame header
// after whatever segments come first; anything else is no size.

#include "engine/platform/ImageHeader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Builds tiny PNG and JPEG headers byte by byte, writes each to a temporary file and checks what
// readImageSize reports. The helpers stack up: big-endian numbers go into segments, segments into
// frame headers, and those after the JPEG start marker. Files that are cut short, have a zero side
// or are no picture must be refused.
std::string be16(int v) {
    return {char((v >> 8) & 0xFF), char(v & 0xFF)};
}
// High half first: 1136 is 0x0470 and becomes 00 00 04 70.
std::string be32(uint32_t v) {
    return be16(int(v >> 16)) + be16(int(v & 0xFFFF));
}
// The length 13 covers width, height and the five bytes after them. Nothing follows, so the header
// alone must suffice. Explicit lengths keep the NULs that would otherwise end a literal.
std::string png(uint32_t w, uint32_t h) {
    return std::string("\x89PNG\r\n\x1A\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) +
           std::string("\x08\x06\0\0\0", 5);
}
// A segment: marker, length (counting itself) and body.
std::string segment(int marker, const std::string& body) {
    return std::string{char(0xFF), char(marker)} + be16(int(body.size()) + 2) + body;
}
// Height is stored before width, so a reader that swaps them fails on 352 x 288.
std::string frame(int marker, int w, int h) {
    return segment(marker, std::string("\x08", 1) + be16(h) + be16(w) + std::string("\x03\x01\x22\0", 4));
}
const std::string kStart("\xFF\xD8", 2);

TEST(ImageHeaderTest, SizesComeFromTheHeaderOrNotAtAll) {
    // The cut PNG keeps 20 bytes: 8 of signature, 4 of length, 4 of name and the width, but no
    // height. The cut JPEG segment keeps 40 of its 104 bytes.
    struct Case {
        const char* what;
        std::string bytes;
        bool read;
        int w, h;
    } cases[] = {
        {"png", png(640, 1136), true, 640, 1136},
        {"png cut inside its header", png(640, 1136).substr(0, 20), false, 0, 0},
        {"png of width 0", png(0, 10), false, 0, 0},
        {"jpeg, frame header first", kStart + frame(0xC0, 352, 288), true, 352, 288},
        {"jpeg after JFIF, Exif, tables and fill bytes",
         kStart + segment(0xE0, "JFIF" + std::string(10, '\0')) +
             segment(0xE1, "Exif" + std::string(300, 'x')) + segment(0xDB, std::string(65, '\1')) +
             segment(0xC4, std::string(30, '\2')) + "\xFF\xFF" + frame(0xC0, 50, 30),
         true, 50, 30},
        {"progressive jpeg", kStart + segment(0xE0, "JFIF") + frame(0xC2, 17, 9), true, 17, 9},
        {"jpeg whose scan comes before any frame header", kStart + segment(0xDA, "scan"), false, 0, 0},
        {"jpeg cut inside a segment", kStart + segment(0xE1, std::string(100, 'x')).substr(0, 40), false, 0,
         0},
        {"jpeg with a frame height of 0", kStart + frame(0xC0, 50, 0), false, 0, 0},
        {"text", "not a picture", false, 0, 0},
        {"empty file", "", false, 0, 0},
    };
    const auto file = std::filesystem::temp_directory_path() / ("halvard-header-" + std::to_string(getpid()));
    for (const auto& c : cases) {
        // The unnamed stream closes at the end of the statement, so the bytes are on file before
        // the read; opening it also drops the previous case's content.
        std::ofstream(file, std::ios::binary) << c.bytes;
        // Starting at -1 means a size that was never filled in cannot match.
        int w = -1, h = -1;
        EXPECT_EQ(engine::readImageSize(file.string(), w, h), c.read) << c.what;
        if (c.read) {
            EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.w, c.h)) << c.what;
        }
    }
    std::filesystem::remove(file);
    int w = 0, h = 0;
    EXPECT_FALSE(engine::readImageSize(file.string(), w, h)) << "missing file";
    EXPECT_FALSE(engine::readImageSize(std::filesystem::temp_directory_path().string(), w, h))
        << "a directory";
}

} // namespace
