#include "runner/DesktopRun.h"

#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/app/NativeInterface.h"
#include "hosts/DesktopHostBridge.h"
#include "platform/video/VideoDrivers.h"
#include "platform/window/WindowModule.h"
#include "runner/AssetChoice.h"
#include "runner/RevealOverlay.h"
#include "runner/ShakeBurst.h"

#include <iostream>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace runner {

int runDesktop(const std::string& dataDir, const std::string& assetDir, const std::string& language,
               bool gles2) {
#if defined(__GLIBC__)
    // Decoded pictures (megabytes each, freed once uploaded) get mappings of
    // their own and give them back when freed; by default the allocator raises
    // this threshold after the first such free and keeps later ones in the
    // heap, where a window idle in a room held 20 MB of freed pixels.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    if (!dataDir.empty()) engine::Files::getInstance()->setWritableDir(dataDir);
    if (!assetDir.empty()) useAssets(assetDir);
    // The window's backends are loaded only now: a headless run maps none.
    const platform::WindowBackends* backends = platform::WindowModule::backends();
    std::unique_ptr<platform::Window> opened(backends ? backends->openWindow("halvard", gles2) : nullptr);
    if (!opened || !opened->isValid()) {
        std::cerr << "halvard: no window could be opened; try --headless --demo\n";
        return 1;
    }
    // Story videos play for real in the window, their decoder loaded on the
    // first one; headless play keeps the clock-only player.
    platform::VideoDrivers::install();
    platform::Window& window = *opened;
    hosts::DesktopHostBridge host;
    host.setLanguage(language);
    NativeInterface::setHostBridge(&host);
    for (const char* key : {"S", "P", "W"}) window.onKey(key, [&host, key] { host.handleKey(key[0]); });
    // R held: outline what can be tapped on the shown photograph.
    window.onKey("R", [] { RevealOverlay::show(true); });
    window.onKeyUp("R", [] { RevealOverlay::show(false); });
    // K: a shake of the phone, one acceleration sample a frame.
    window.onKey("K", [] {
        static char burst;
        static int sample;
        sample = 0;
        auto* stage = engine::Stage::getInstance();
        stage->getScheduler()->schedule(
            [stage](float) {
                stage->getEventDispatcher()->dispatchAcceleration(
                    {shakeSample(sample++), 0, 0, stage->getTotalTime()});
            },
            &burst, 0, shakeBurstSamples - 1, 0, false, "shakeBurst");
    });
    GameApplication app;
    return window.run();
}

} // namespace runner
