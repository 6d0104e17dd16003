#include "platform/gles2/Gles2Shots.h"

#include "engine/stage/Screen.h"

namespace platform {

Gles2Shots::Gles2Shots()
    : context_(int(engine::Screen::kDesignSize.width), int(engine::Screen::kDesignSize.height)),
      renderer_(Gles2Renderer::Target::shots) {
    renderer_.setSurfaceSize(context_.width(), context_.height());
}

std::string Gles2Shots::error() {
    if (!context_.isValid()) return context_.error();
    if (!renderer_.isValid()) return "the shader program cannot be made";
    return "";
}

} // namespace platform
