#include "platform/gles2/OffscreenGlContext.h"

#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace platform {

namespace {
std::string eglErrorText() {
    char text[32];
    std::snprintf(text, sizeof text, "EGL error 0x%04x", unsigned(eglGetError()));
    return text;
}

EGLDisplay openDisplay() {
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}
} // namespace

OffscreenGlContext::OffscreenGlContext(int width, int height) : width_(width), height_(height) {
    display_ = openDisplay();
    if (display_ == EGL_NO_DISPLAY) {
        fail("no EGL display");
        return;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(display_, configAttributes, &config_, 1, &count) || count < 1) {
        fail("no EGL configuration with an RGBA8 pbuffer for OpenGL ES 2");
        return;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, surfaceAttributes);
    if (surface_ == EGL_NO_SURFACE) {
        fail("no pbuffer");
        return;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        fail("no OpenGL ES API");
        return;
    }
    createContext();
}

OffscreenGlContext::~OffscreenGlContext() {
    if (display_ == EGL_NO_DISPLAY) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    // The display stays initialised: EGL hands every caller the same one, so
    // terminating it would end the contexts of other owners too.
}

bool OffscreenGlContext::fail(const std::string& what) {
    error_ = what + " (" + eglErrorText() + ")";
    return false;
}

bool OffscreenGlContext::createContext() {
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT) return fail("no OpenGL ES 2 context");
    if (!eglMakeCurrent(display_, surface_, surface_, context_)) {
        eglDestroyContext(display_, context_);
        context_ = EGL_NO_CONTEXT;
        return fail("the context cannot be made current");
    }
    error_.clear();
    return true;
}

bool OffscreenGlContext::recreate() {
    if (surface_ == EGL_NO_SURFACE) return false;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    context_ = EGL_NO_CONTEXT;
    return createContext();
}

} // namespace platform
