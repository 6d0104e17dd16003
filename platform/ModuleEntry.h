#pragma once
// Opens one of the game's own modules (the video decoder, the window
// backends) and finds its entry: the file an environment variable names, else
// the one built with the executable. A module is never closed, since what it
// makes may live to the end of the process.

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace platform {

// The entry's address; nullptr, with why in `why` (the file and the loader's
// reason), when the module cannot be opened or has no such entry. `flags`
// are dlopen's binding flags (RTLD_NOW or RTLD_LAZY).
inline void* openModuleEntry(const char* pathVariable, const char* builtPath, const char* entry, int flags,
                             std::string& why) {
    const char* chosen = std::getenv(pathVariable);
    const std::string path = chosen && *chosen ? chosen : builtPath;
    void* module = dlopen(path.c_str(), flags | RTLD_LOCAL);
    if (!module) {
        const char* error = dlerror();
        why = error ? error : path + " cannot be opened";
        return nullptr;
    }
    void* address = dlsym(module, entry);
    if (!address) {
        why = path + " has no " + entry;
        dlclose(module);
    }
    return address;
}

} // namespace platform
