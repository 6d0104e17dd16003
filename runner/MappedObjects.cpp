#include "runner/MappedObjects.h"

#include <link.h>

#include <cstdio>
#include <cstdlib>

namespace runner {

namespace {
std::string reportFile;

void report() {
    if (std::FILE* f = std::fopen(reportFile.c_str(), "a")) {
        std::fprintf(f, "%d\n", mappedSharedObjects());
        std::fclose(f);
    }
}
} // namespace

int mappedSharedObjects() {
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* counted) {
            // The executable is the one object without a name.
            if (info->dlpi_name && *info->dlpi_name) ++*static_cast<int*>(counted);
            return 0;
        },
        &count);
    return count;
}

void reportMappedObjectsAtExit(const std::string& file) {
    if (!reportFile.empty() || file.empty()) return;
    reportFile = file;
    std::atexit(report);
}

} // namespace runner
