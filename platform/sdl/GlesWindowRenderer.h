#pragma once
// Our OpenGL ES 2 renderer on an SDL window: an OpenGL ES 2 context made for
// the window (created with SDL_WINDOW_OPENGL after useOpenGlEs2()), the
// drawable's size taken at every frame, each frame swapped onto the window
// with vsync.

#include "platform/gles2/Gles2Renderer.h"

#include <SDL.h>

namespace platform {

// Holds the context; a base of the renderer, so that it is made before the
// renderer and destroyed after it (the renderer deletes its GL objects in it).
class GlesWindowContext {
protected:
    explicit GlesWindowContext(SDL_Window* window);
    ~GlesWindowContext();
    GlesWindowContext(const GlesWindowContext&) = delete;
    GlesWindowContext& operator=(const GlesWindowContext&) = delete;

    SDL_Window* window_;
    SDL_GLContext context_ = nullptr;
};

class GlesWindowRenderer : private GlesWindowContext, public Gles2Renderer {
public:
    // Asks SDL for OpenGL ES 2 contexts through EGL: call once SDL's video
    // is set up (that resets the context attributes), before the window is
    // created.
    static void useOpenGlEs2();

    explicit GlesWindowRenderer(SDL_Window* window);
    // False when the window has no OpenGL ES 2 context or the program cannot
    // be made in it.
    bool isValid();
    void beginFrame() override;
    void endFrame() override;
};

} // namespace platform
