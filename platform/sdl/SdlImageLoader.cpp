#include "platform/sdl/SdlImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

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
    auto image = engine::Image::make(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const size_t row = size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image->pixels.data() + y * row,
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace platform
