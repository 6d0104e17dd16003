#include "platform/window/WindowModule.h"

#include "engine/base/Log.h"

#include "platform/ModuleEntry.h"

#include <dlfcn.h>

namespace platform {

const WindowBackends* WindowModule::backends() {
    static const WindowBackends* loaded = []() -> const WindowBackends* {
        std::string why;
        void* entry = openModuleEntry("HALVARD_WINDOW_MODULE", HALVARD_WINDOW_MODULE_PATH,
                                      "halvard_window_backends", RTLD_LAZY, why);
        if (!entry) {
            engine::logError("window", "cannot load the window module: " + why);
            return nullptr;
        }
        return reinterpret_cast<const WindowBackends* (*)()>(entry)();
    }();
    return loaded;
}

} // namespace platform
