#pragma once
// The whole of a file in memory for as long as it is held, for readers that
// come back to any part of it (a font, read glyph by glyph). A file given by
// its full path is mapped read-only, so only the parts read take memory and
// the system may drop them again; an asset (which may sit in a package) is
// read whole through Files.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FileBytes {
public:
    // nullptr, and why, when the file cannot be read or is empty.
    static std::shared_ptr<const FileBytes> open(const std::string& name, std::string& why);
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    const uint8_t* data() const { return mapped_ ? mapped_ : read_.data(); }
    size_t size() const { return mapped_ ? mappedSize_ : read_.size(); }
    // Whether the bytes are a mapping of the file (rather than a copy).
    bool isMapped() const { return mapped_ != nullptr; }

private:
    FileBytes() = default;
    const uint8_t* mapped_ = nullptr;
    size_t mappedSize_ = 0;
    std::vector<uint8_t> read_;
};

} // namespace engine
