#include "SharedCache.h"

#include <cstdio>
#include <system_error>
#include <unistd.h>

namespace halvard::assets {

std::filesystem::path SharedCache::entryFolder(std::uint64_t fingerprint) const {
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(fingerprint));
    return folder_ / std::string(name, 2) / name;
}

bool SharedCache::fetch(std::uint64_t fingerprint, const std::vector<File>& files) const {
    if (folder_.empty()) return false;
    const auto entry = entryFolder(fingerprint);
    std::error_code error;
    for (const File& file : files)
        if (!std::filesystem::is_regular_file(entry / file.name, error)) return false;
    for (const File& file : files) {
        std::filesystem::create_directories(file.target.parent_path(), error);
        std::filesystem::copy_file(entry / file.name, file.target,
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) return false;
    }
    return true;
}

void SharedCache::store(std::uint64_t fingerprint, const std::vector<File>& files) const {
    if (folder_.empty()) return;
    const auto entry = entryFolder(fingerprint);
    std::error_code error;
    if (std::filesystem::exists(entry, error)) return;
    const auto staging =
        entry.parent_path() / (entry.filename().string() + ".part" + std::to_string(getpid()));
    std::filesystem::create_directories(staging, error);
    bool copied = !error;
    for (const File& file : files) {
        std::filesystem::copy_file(file.target, staging / file.name,
                                   std::filesystem::copy_options::overwrite_existing, error);
        copied = copied && !error;
    }
    // Another tree may have stored the same entry meanwhile; then this copy goes.
    if (copied) std::filesystem::rename(staging, entry, error);
    if (!copied || error) std::filesystem::remove_all(staging, error);
}

} // namespace halvard::assets
