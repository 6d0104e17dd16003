#include "platform/sdl/SdlImageLoader.h"

#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform {

engine::ImagePtr SdlImageLoader::load(const std::string& file) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!engine::Files::getInstance()->read(file, bytes, why) || bytes.empty()) return nullptr;
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!surface) return nullptr;
    auto image = fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

// The caller keeps ownership of the surface. Returns null when the fallback conversion fails.
std::shared_ptr<engine::Image> SdlImageLoader::fromSurface(SDL_Surface* surface) {
    auto image = engine::Image::make(0, 0);
    image->width = surface->w;
    image->height = surface->h;
    image->pixels.resize(image->byteSize());
    // Straight into the picture's pixels when a plain conversion gives what a
    // converted surface would: no palette, no colour key made transparent.
    if (!SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && !SDL_HasColorKey(surface)) {
        // SDL requires the lock before pixels are read from surfaces such as RLE-encoded ones.
        SDL_LockSurface(surface);
        const int converted =
            SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                              surface->pitch, SDL_PIXELFORMAT_RGBA32, image->pixels.data(), surface->w * 4);
        SDL_UnlockSurface(surface);
        // A failed direct conversion falls through to the slower path, which overwrites all rows.
        if (converted == 0) return image;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    SDL_LockSurface(rgba);
    const size_t row = size_t(rgba->w) * 4;
    // Copied row by row because a surface's pitch may include padding, while the image has exactly
    // width * 4 bytes per row.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image->pixels.data() + size_t(y) * row,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace platform
