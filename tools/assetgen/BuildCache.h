#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace halvard::assets {

// Remembers, per generated file, a fingerprint of what it was made from, so a second run only
// makes the files whose manifest line (or drawing) changed.
class BuildCache {
public:
    explicit BuildCache(std::filesystem::path file);

    bool isCurrent(const std::filesystem::path& root, const std::string& path,
                   std::uint64_t fingerprint) const;
    void record(const std::string& path, std::uint64_t fingerprint) { entries_[path] = fingerprint; }
    void save() const;

    static std::uint64_t fingerprint(const std::string& text);

private:
    std::filesystem::path file_;
    std::map<std::string, std::uint64_t> entries_;
};

} // namespace halvard::assets
