#pragma once
// The entry of the halvard_video module, which holds FFmpeg's decoder and is
// opened on the first video (see VideoDrivers.h): a new decoder, owned by the
// caller. The module takes the engine's functions from the executable that
// loads it, so pictures it makes share the engine's picture ids.

#include "engine/ui/VideoDecoder.h"

extern "C" engine::ui::VideoDecoder* halvard_video_new_decoder();

namespace platform {
inline constexpr char kVideoModuleEntry[] = "halvard_video_new_decoder";
} // namespace platform
