#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace halvard::assets {

// The asset cache every build tree shares (the normal and the sanitizer tree of one clone): the
// files made for a fingerprint of the generator's inputs, kept under that fingerprint, so a file
// made once is copied into every other tree instead of being made again.
class SharedCache {
public:
    // One file of an entry: its name in the cache and where it belongs in the tree.
    struct File {
        std::string name;
        std::filesystem::path target;
    };

    // No folder: nothing is shared.
    explicit SharedCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Copies the entry's files into their places; false (nothing copied) unless all of them are there.
    bool fetch(std::uint64_t fingerprint, const std::vector<File>& files) const;
    // Keeps copies of the entry's files (the whole entry appears at once, so another tree reading at
    // the same time finds it complete or not at all).
    void store(std::uint64_t fingerprint, const std::vector<File>& files) const;

private:
    std::filesystem::path entryFolder(std::uint64_t fingerprint) const;
    std::filesystem::path folder_;
};

} // namespace halvard::assets
