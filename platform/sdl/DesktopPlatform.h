#pragma once
// The desktop platform: a resizable window (450 x 800 at start, the design
// area letterboxed into it), a real-time clock, the mouse as the single touch,
// SDL_mixer audio, and key handlers the game runner binds for what the host
// or the device would do. Minimising the window sends the application to the
// background, restoring it brings it back. Closing the window or Escape (when
// no handler is bound to it) quits. The window draws with SDL's renderer (on
// the GPU, or with SDL's software renderer on a machine without one), or
// with our OpenGL ES 2 renderer when asked (SDL's again, with a warning, when
// the window gets no OpenGL ES 2 context).

#include <functional>
#include <memory>
#include <string>

namespace platform {

class DesktopPlatform {
public:
    using KeyHandler = std::function<void()>;
    enum class Drawing { sdlRenderer, gles2 };

    // Opens the window and installs the services into the engine; the
    // destructor removes them and closes the window.
    explicit DesktopPlatform(const std::string& title = "halvard", Drawing drawing = Drawing::sdlRenderer);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // False when no window could be opened.
    bool isValid() const;
    // True when the window draws with our OpenGL ES 2 renderer.
    bool drawsWithGles2() const;
    // Calls handler when the key is pressed; keys by their SDL name ("S",
    // "P", "R", "Space", "F1"; letters in any case).
    void onKey(const std::string& keyName, KeyHandler handler);
    // Calls handler when the key is released (for keys that act while held).
    void onKeyUp(const std::string& keyName, KeyHandler handler);

    // Launches the application and runs frames until quit; the exit status.
    int run();
    bool launch();
    // Handles pending events and runs one frame with the time since the last
    // one; false once the platform quits.
    bool runFrame();
    void quit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
