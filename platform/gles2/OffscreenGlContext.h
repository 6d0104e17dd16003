#pragma once
// An OpenGL ES 2 context drawing into an offscreen surface (a pbuffer) of a
// fixed size, through EGL: on Mesa's surfaceless platform where the EGL
// library has it (no display server needed), else on the default display.
// Made current on creation. It stands in for the phone's GL surface in tests
// and headless shots.

#include <EGL/egl.h>

#include <string>

namespace platform {

class OffscreenGlContext {
public:
    OffscreenGlContext(int width, int height);
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    bool isValid() const { return context_ != EGL_NO_CONTEXT; }
    // Why no context could be made ("" when one was).
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Destroys the context, and every GL object with it, and makes a new
    // one, current: what a phone's surface goes through on a pause.
    bool recreate();

private:
    bool createContext();
    bool fail(const std::string& what);

    int width_, height_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    std::string error_;
};

} // namespace platform
