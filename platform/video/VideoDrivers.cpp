#include "platform/video/VideoDrivers.h"

#include "engine/base/Log.h"
#include "platform/ModuleEntry.h"
#include "platform/video/VideoModule.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>

namespace platform {

namespace {
using engine::ui::VideoDecoder;

VideoDecoder::Factory startModule() {
    std::string why;
    void* entry =
        openModuleEntry("HALVARD_VIDEO_MODULE", HALVARD_VIDEO_MODULE_PATH, kVideoModuleEntry, RTLD_NOW, why);
    if (!entry) {
        engine::logWarning("video", "the decoder module cannot be loaded: " + why);
        return nullptr;
    }
    auto* make = reinterpret_cast<decltype(&halvard_video_new_decoder)>(entry);
    return [make] { return std::unique_ptr<VideoDecoder>(make()); };
}

VideoDecoder::Factory startDummy() {
    // The factory itself is not empty, only the pointer it makes, so tryStart() counts this driver
    // as started.
    return [] { return std::unique_ptr<VideoDecoder>(); };
}

constexpr VideoDriver kDrivers[] = {
    {"ffmpeg", "FFmpeg's libraries, in the halvard_video module", startModule},
    {"dummy", "no pictures; a clip lasts the player's default length", startDummy},
};

struct Choice {
    const VideoDriver* driver = nullptr;
    VideoDecoder::Factory factory;
};

Choice& choice() {
    static Choice c;
    return c;
}

bool tryStart(const VideoDriver& driver) {
    VideoDecoder::Factory factory = driver.start();
    if (!factory) return false;
    choice() = {&driver, std::move(factory)};
    return true;
}

void choose() {
    const char* wanted = std::getenv("HALVARD_VIDEO_DRIVER");
    if (wanted && *wanted) {
        for (const VideoDriver& driver : kDrivers)
            if (std::strcmp(driver.name, wanted) == 0 && tryStart(driver)) return;
        engine::logWarning("video", std::string("the video driver '") + wanted + "' cannot be used");
    }
    // Falls back to table order, skipping the driver already tried by name: if "ffmpeg" was asked
    // for and failed, only the dummy is left. The dummy starts every time, so a driver is set when
    // this returns.
    for (const VideoDriver& driver : kDrivers)
        if (!(wanted && std::strcmp(driver.name, wanted) == 0) && tryStart(driver)) return;
}
} // namespace

std::span<const VideoDriver> VideoDrivers::all() {
    return kDrivers;
}

void VideoDrivers::install() {
    choice() = {};
    VideoDecoder::setFactory([] {
        if (!choice().driver) choose();
        return choice().factory();
    });
}

const VideoDriver* VideoDrivers::current() {
    return choice().driver;
}

} // namespace platform
