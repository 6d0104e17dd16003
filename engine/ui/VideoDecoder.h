#pragma once
// The decoder a video player draws its pictures with. A platform installs a
// factory (the desktop one decodes real files); without one, players keep
// time by the game clock and draw nothing.

#include "engine/base/Geometry.h"
#include "engine/platform/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::ui {

struct VideoInfo {
    Size frameSize; // pixels
    float fps = 0;
    float duration = 0; // seconds
};

class VideoDecoder {
public:
    using Factory = std::function<std::unique_ptr<VideoDecoder>()>;
    virtual ~VideoDecoder() = default;
    // Opens a file (an asset name or a full path, read through Files);
    // nothing when it cannot be decoded.
    virtual std::optional<VideoInfo> open(const std::string& file) = 0;
    // The picture shown at the time (seconds from the start).
    virtual ImagePtr frame(float seconds) = 0;

    // nullptr removes the factory.
    static void setFactory(Factory factory);
    // A new decoder from the factory, or nullptr when none is installed.
    static std::unique_ptr<VideoDecoder> make();
};

} // namespace engine::ui
