#include "platform/sdl/GlesWindowRenderer.h"

#include "engine/base/Log.h"

namespace platform {

GlesWindowContext::GlesWindowContext(SDL_Window* window) : window_(window) {
    context_ = SDL_GL_CreateContext(window);
    if (!context_) {
        engine::logError("render", std::string("no OpenGL ES 2 context: ") + SDL_GetError());
        return;
    }
    if (SDL_GL_SetSwapInterval(1) != 0) engine::logWarning("render", "frames are swapped without vsync");
}

GlesWindowContext::~GlesWindowContext() {
    if (context_) SDL_GL_DeleteContext(context_);
}

void GlesWindowRenderer::useOpenGlEs2() {
    // The renderer calls the OpenGL ES library directly, which draws in the
    // EGL context current on this thread.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

GlesWindowRenderer::GlesWindowRenderer(SDL_Window* window)
    : GlesWindowContext(window), Gles2Renderer(Target::surface) {}

bool GlesWindowRenderer::isValid() {
    return context_ && Gles2Renderer::isValid();
}

void GlesWindowRenderer::beginFrame() {
    if (!context_) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    setSurfaceSize(w, h);
    Gles2Renderer::beginFrame();
}

void GlesWindowRenderer::endFrame() {
    if (!context_) return;
    Gles2Renderer::endFrame();
    SDL_GL_SwapWindow(window_);
}

} // namespace platform
