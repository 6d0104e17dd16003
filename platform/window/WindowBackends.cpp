// The module's entry: the window, SDL's software shots and the OpenGL ES 2
// shots behind the interfaces of WindowModule.h.

#include "platform/gles2/Gles2Shots.h"
#include "platform/sdl/DesktopPlatform.h"
#include "platform/sdl/SoftwareShots.h"
#include "platform/window/WindowModule.h"

namespace platform {

namespace {

class DesktopWindow : public Window {
public:
    DesktopWindow(const std::string& title, bool gles2)
        : platform_(title, gles2 ? DesktopPlatform::Drawing::gles2 : DesktopPlatform::Drawing::sdlRenderer) {}
    bool isValid() const override { return platform_.isValid(); }
    void onKey(const std::string& keyName, std::function<void()> handler) override {
        platform_.onKey(keyName, std::move(handler));
    }
    void onKeyUp(const std::string& keyName, std::function<void()> handler) override {
        platform_.onKeyUp(keyName, std::move(handler));
    }
    int run() override { return platform_.run(); }

private:
    DesktopPlatform platform_;
};

Window* openWindow(const std::string& title, bool gles2) {
    return new DesktopWindow(title, gles2);
}

ShotRenderer* softwareShots() {
    return new SoftwareShots;
}

ShotRenderer* gles2Shots(std::string& error) {
    auto* shots = new Gles2Shots;
    error = shots->error();
    if (error.empty()) return shots;
    delete shots;
    return nullptr;
}

const WindowBackends kBackends{openWindow, softwareShots, gles2Shots};

} // namespace

} // namespace platform

extern "C" const platform::WindowBackends* halvard_window_backends() {
    return &platform::kBackends;
}
