#pragma once
// Where the game's read-only files come from: a directory on the desktop, an
// application package on the phone. Names are relative to the source's root
// ("GameMain/bg.png"). The engine's file access (Files) reads assets through
// the source it holds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A file opened for reading in pieces.
class AssetStream {
public:
    virtual ~AssetStream() = default;
    // Up to n bytes into data; the count read, 0 at the end, -1 on an error.
    virtual int64_t read(void* data, int64_t n) = 0;
    // To a position from the start; false past the end or on an error.
    virtual bool seek(int64_t position) = 0;
    virtual int64_t position() const = 0;
    virtual int64_t size() const = 0;
};

// Where a file lies uncompressed inside another one: the open descriptor
// (the caller closes it) and the bytes' range. fd -1 when the source has no
// such file for the name.
struct AssetFileRange {
    int fd = -1;
    int64_t offset = 0;
    int64_t length = 0;
};

class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual bool exists(const std::string& name) const = 0;
    // -1 when the file is missing.
    virtual int64_t size(const std::string& name) const = 0;
    // The whole file; false (out empty) when it is missing or unreadable,
    // with the reason in why.
    virtual bool read(const std::string& name, std::vector<uint8_t>& out, std::string& why) const = 0;
    // nullptr when the file is missing or unreadable.
    virtual std::unique_ptr<AssetStream> open(const std::string& name) const = 0;
    virtual AssetFileRange fileRange(const std::string& name) const = 0;
};

// The files under a directory (the default source).
class DirectoryAssetSource : public AssetSource {
public:
    explicit DirectoryAssetSource(std::string root);
    // Ends in '/' (empty stays empty: names are then paths).
    const std::string& root() const { return root_; }

    bool exists(const std::string& name) const override;
    int64_t size(const std::string& name) const override;
    bool read(const std::string& name, std::vector<uint8_t>& out, std::string& why) const override;
    std::unique_ptr<AssetStream> open(const std::string& name) const override;
    // The whole file.
    AssetFileRange fileRange(const std::string& name) const override;

private:
    std::string root_;
};

// A stream over bytes held in memory.
std::unique_ptr<AssetStream> memoryStream(std::vector<uint8_t> bytes);
// A stream over an open descriptor's range [offset, offset + length); it
// closes the descriptor when it ends.
std::unique_ptr<AssetStream> fileRangeStream(const AssetFileRange& range);

} // namespace engine
