#pragma once
// The assets inside a zip archive (an application package's "assets/"
// folder), read with libzip: what the phone's asset manager does for the
// game, here on the desktop. Files the archive stores uncompressed are also
// handed out as a descriptor and byte range of the archive.

#include "engine/storage/AssetSource.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

typedef struct zip zip_t;

namespace platform {

class ZipAssetSource : public engine::AssetSource {
public:
    // nullptr when the archive cannot be opened. Names are looked up under
    // the folder (e.g. "assets/"; empty for the archive's top).
    static std::shared_ptr<ZipAssetSource> open(const std::string& archive, const std::string& folder);
    ~ZipAssetSource() override;
    ZipAssetSource(const ZipAssetSource&) = delete;
    ZipAssetSource& operator=(const ZipAssetSource&) = delete;

    bool exists(const std::string& name) const override;
    int64_t size(const std::string& name) const override;
    bool read(const std::string& name, std::vector<uint8_t>& out, std::string& why) const override;
    // A stored file reads from the archive's range; a compressed one is
    // inflated into memory first.
    std::unique_ptr<engine::AssetStream> open(const std::string& name) const override;
    engine::AssetFileRange fileRange(const std::string& name) const override;

private:
    struct StoredRange {
        int64_t offset;
        int64_t length;
    };
    ZipAssetSource(std::string archive, std::string folder, zip_t* zip);
    int64_t index(const std::string& name) const;

    std::string archive_;
    std::string folder_;
    zip_t* zip_;
    // Where each stored file's bytes lie in the archive (from its headers).
    std::map<std::string, StoredRange> stored_;
    // libzip's archive is not safe to read from two threads at once.
    mutable std::mutex mutex_;
};

} // namespace platform
