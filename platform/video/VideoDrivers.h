#pragma once
// The video decoder drivers of the desktop, tried in order on the first video
// a player opens, so a run that plays no video never loads a decoder: FFmpeg's
// libraries in the halvard_video module ($HALVARD_VIDEO_MODULE, else the one
// built with the executable), then the dummy, which shows no pictures (a clip
// keeps the player's default length) and always starts. $HALVARD_VIDEO_DRIVER
// names the driver to try first. A driver that cannot start is logged once;
// the next one is tried.

#include "engine/ui/VideoDecoder.h"

#include <span>

namespace platform {

struct VideoDriver {
    const char* name;
    const char* description;
    // The driver's decoder factory, or an empty one when it cannot run here.
    engine::ui::VideoDecoder::Factory (*start)();
};

class VideoDrivers {
public:
    static std::span<const VideoDriver> all();
    // Makes new video players decode through the driver chosen on the first
    // decoder asked for (chosen again after each install).
    static void install();
    // The chosen driver, or nullptr before the first video since install.
    static const VideoDriver* current();
};

} // namespace platform
