#include "platform/sdl/SoftwareShots.h"

namespace platform {

SoftwareShots::SoftwareShots()
    : renderer_(int(engine::Screen::kDesignSize.width), int(engine::Screen::kDesignSize.height)) {}

} // namespace platform
