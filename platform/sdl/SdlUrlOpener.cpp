/*
 * Passes the URL to SDL and reports whether SDL accepted it, logging the attempt and any SDL
 * error.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace platform {

bool SdlUrlOpener::openUrl(const std::string& url) {
    engine::logLine("url", "open " + url);
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::logWarning("url", std::string("cannot open: ") + SDL_GetError());
    return false;
}

} // namespace platform
