#include "platform/window/WindowModule.h"

#include "engine/base/Log.h"

#include <dlfcn.h>

#include <cstdlib>

namespace platform {

const WindowBackends* WindowModule::backends() {
    static const WindowBackends* loaded = []() -> const WindowBackends* {
        const char* chosen = std::getenv("HALVARD_WINDOW_MODULE");
        const char* path = chosen && *chosen ? chosen : HALVARD_WINDOW_MODULE_PATH;
        void* module = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            engine::logError("window", std::string("cannot load the window module: ") + dlerror());
            return nullptr;
        }
        auto entry = reinterpret_cast<const WindowBackends* (*)()>(dlsym(module, "halvard_window_backends"));
        if (!entry) {
            engine::logError("window", std::string(path) + " has no halvard_window_backends");
            return nullptr;
        }
        return entry();
    }();
    return loaded;
}

} // namespace platform
