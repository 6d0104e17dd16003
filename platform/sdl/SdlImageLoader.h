#pragma once
// Decodes PNG and JPEG files through SDL2_image into RGBA images of the
// file's real size (open() reads only the size; the pixels are decoded through
// load() when drawn). SDL2_image loads its decoders on first use.

#include "engine/platform/Platform.h"

struct SDL_Surface;

namespace platform {

class SdlImageLoader : public engine::ImageLoader {
public:
    engine::ImagePtr load(const std::string& file) override;

    // Copies any surface into an RGBA image (also used for rendered text).
    static std::shared_ptr<engine::Image> fromSurface(SDL_Surface* surface);
};

} // namespace platform
