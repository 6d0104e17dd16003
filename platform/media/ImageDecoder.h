#pragma once
// Decodes PNG files with libpng and JPEG files with libjpeg into RGBA images
// of the file's real size, reading the bytes through the engine's files (the
// asset source). The engine's open() sizes a picture from its header alone;
// the pixels are decoded through load() when drawn.

#include "engine/platform/Platform.h"

#include <cstdint>
#include <span>

namespace platform {

class ImageDecoder : public engine::ImageLoader {
public:
    engine::ImagePtr load(const std::string& file) override;

    // The picture in the bytes of a PNG or JPEG file; nullptr when they are
    // neither or broken.
    static engine::ImagePtr decode(std::span<const uint8_t> bytes);
};

} // namespace platform
