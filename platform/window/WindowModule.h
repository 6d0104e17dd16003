#pragma once
// The window backends (SDL's window, renderers and mixer, our OpenGL ES 2
// renderer on a window or an offscreen EGL context, the URL opener) live in
// the halvard_window module, which the executable opens only when it opens a
// window or draws a shot, so a headless start maps none of SDL, GL, EGL or
// the mixer. The module takes the engine's functions from the executable
// that loads it, as the video module does.

#include "platform/headless/ShotRenderer.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The desktop window (see DesktopPlatform.h).
class Window {
public:
    virtual ~Window() = default;
    virtual bool isValid() const = 0;
    virtual void onKey(const std::string& keyName, std::function<void()> handler) = 0;
    virtual void onKeyUp(const std::string& keyName, std::function<void()> handler) = 0;
    // Launches the application and runs frames until quit; the exit status.
    virtual int run() = 0;
};

// What the module makes; each returns an object the caller owns.
struct WindowBackends {
    Window* (*openWindow)(const std::string& title, bool gles2);
    // Shots drawn by SDL's software renderer.
    ShotRenderer* (*softwareShots)();
    // Shots drawn by our OpenGL ES 2 renderer offscreen; nullptr with the
    // reason in `error` when no context can be made.
    ShotRenderer* (*gles2Shots)(std::string& error);
};

class WindowModule {
public:
    // The module's backends, opened on the first call ($HALVARD_WINDOW_MODULE,
    // else the one built with the executable); nullptr, logged once, when it
    // cannot be loaded.
    static const WindowBackends* backends();
};

} // namespace platform

extern "C" const platform::WindowBackends* halvard_window_backends();
