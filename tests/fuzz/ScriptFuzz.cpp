// The script parser: any text parses into commands or names a malformed line;
// every accepted number is one the player can use as it is.

#include "runner/Script.h"

#include <cmath>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runner::Script script;
    runner::ParseError error;
    if (!runner::parseScript(std::string(reinterpret_cast<const char*>(data), size), script, error)) {
        if (error.reason.empty()) std::abort();
        return 0;
    }
    for (const runner::Command& c : script.commands)
        for (size_t i = 0; i < c.args.size(); ++i)
            if (!std::isfinite(c.num(i))) std::abort();
    return 0;
}
