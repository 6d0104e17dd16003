#include "platform/sdl/SdlImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

engine::ImagePtr SdlImageLoader::load(const std::string& fullPath) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) return nullptr;
    auto image = fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

std::shared_ptr<engine::Image> SdlImageLoader::fromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    // Made empty and filled row by row: no zero fill of pixels about to be
    // overwritten.
    auto image = engine::Image::make(0, 0);
    image->width = rgba->w;
    image->height = rgba->h;
    image->pixels.reserve(image->byteSize());
    SDL_LockSurface(rgba);
    const size_t row = size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* from = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        image->pixels.insert(image->pixels.end(), from, from + row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace platform
