/*
 * Keeps a map from generated path to fingerprint, read from a text file at construction and
 * written back only by save(). What record() stores is therefore lost unless save() follows. A
 * missing file gives an empty map, and then nothing counts as current.
 */
#include "BuildCache.h"

#include <fstream>

namespace halvard::assets {

BuildCache::BuildCache(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_);
    std::uint64_t fingerprint = 0;
    std::string path;
    while (in >> std::hex >> fingerprint && std::getline(in >> std::ws, path)) entries_[path] = fingerprint;
}

bool BuildCache::isCurrent(const std::filesystem::path& root, const std::string& path,
                           std::uint64_t fingerprint) const {
    const auto found = entries_.find(path);
    // An output that was deleted is made again even when its fingerprint still matches.
    return found != entries_.end() && found->second == fingerprint && std::filesystem::exists(root / path);
}

void BuildCache::save() const {
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream out(file_, std::ios::trunc);
    for (const auto& [path, fingerprint] : entries_) out << std::hex << fingerprint << ' ' << path << '\n';
}

std::uint64_t BuildCache::fingerprint(const std::string& text) {
    // 64-bit FNV-1a. Changing it makes the stored fingerprints mismatch, so the files are made
    // again.
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

} // namespace halvard::assets
