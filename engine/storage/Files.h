#pragma once
// Asset source (read-only game files) and writable directory (saves,
// settings), file lookup and property-list reading.

#include "engine/base/Value.h"
#include "engine/storage/AssetSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    static Files* getInstance();

    // Defaults: the asset root is $HALVARD_ASSETS, else the build's asset
    // tree; the writable directory is $HALVARD_DATA, else
    // $XDG_DATA_HOME/halvard (~/.local/share/halvard). Created on first use.
    // An asset root is a directory source.
    void setAssetRoot(const std::string& dir);
    // The directory of a directory source; empty for any other source.
    const std::string& getAssetRoot() const { return assetRoot_; }
    void setAssetSource(std::shared_ptr<AssetSource> source);
    const AssetSource& assetSource() const { return *source_; }
    void setWritableDir(const std::string& dir);
    // Ends in '/'.
    std::string getWritableDir() const;

    // An absolute path stays as it is; anything else is under the asset root.
    std::string fullPath(const std::string& name) const;
    // True for an absolute path (read from the file system), false for an
    // asset name (read through the asset source).
    static bool isPath(const std::string& name);
    // The lookups and readers below take an asset name, read through the
    // asset source, or an absolute path, read from the file system.
    bool exists(const std::string& name) const;
    // Empty, with one warning naming the file, when it cannot be read.
    std::vector<uint8_t> readBytes(const std::string& name) const;
    // Without logging; false with the reason.
    bool read(const std::string& name, std::vector<uint8_t>& out, std::string& why) const;
    // nullptr when the file is missing or unreadable.
    std::unique_ptr<AssetStream> open(const std::string& name) const;

    // XML property lists (binary ones are refused). A missing or malformed
    // file gives an empty result and one warning naming it.
    Dict readDict(const std::string& name) const;
    List readList(const std::string& name) const;
    // Writes an XML property list atomically (temporary file, then rename).
    bool writeDict(const Dict& map, const std::string& fullPath, bool sync) const;

private:
    Files();
    bool readPlistFile(const std::string& name, Value::Type type, Value& out) const;
    std::string assetRoot_;
    std::shared_ptr<AssetSource> source_;
    std::string writable_;
};

// Reads a whole regular file without logging; false with the reason when it
// is missing, a directory, a device or unreadable.
bool readFile(const std::string& path, std::vector<uint8_t>& out, std::string& why);
// Property-list conversion (libplist), shared by the file reader and the
// settings store. parse returns false when the data is not an XML property
// list; a text holding a NUL byte ends at it (cutAtNul tells).
bool parsePlist(const std::vector<uint8_t>& data, Value& out, bool* cutAtNul = nullptr);
std::string toXmlPlist(const Value& root);
// How a finished temporary file takes the place of the old one.
enum class Replace {
    // Renamed over it: atomic on its own.
    overOld,
    // The old file removed first, then renamed: for a moment there is only
    // the complete temporary file (a reader then takes that, see
    // takeOverTemporaryFile). ext4 writes the data of a file renamed over
    // another out to disk before the rename (its guard for replace-by-rename);
    // this way it need not, which makes the write some fifty times faster.
    afterRemovingOld,
};
// Writes data to path through a temporary file (path + ".tmp") and a rename;
// with sync the file and its directory are flushed to disk.
bool writeFileAtomically(const std::string& path, const std::string& data, bool sync,
                         Replace replace = Replace::overOld);
// Files replaced by writeFileAtomically in this process (each one a rename,
// what a save should do as seldom as it can).
uint64_t fileReplacements();
// Before reading path: a temporary file left by a writer killed before its
// rename is removed; when path is missing it is what the writer had finished
// (see Replace::afterRemovingOld) and becomes path. Something other than a
// file at the temporary path (a directory) is moved aside, so writing works
// again. Returns what it did, for a log line ("" for nothing).
std::string takeOverTemporaryFile(const std::string& path);
// A free name to keep a damaged file under: path + ".broken-<unix time>",
// with "-2", "-3", ... after it when that name is taken.
std::string asideName(const std::string& path);

} // namespace engine
