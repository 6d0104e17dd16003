#pragma once
// Asset root (read-only game files) and writable directory (saves, settings),
// file lookup and property-list reading.

#include "engine/base/Value.h"

#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Defaults: the asset root is $HALVARD_ASSETS, else the build's asset
    // tree; the writable directory is $HALVARD_DATA, else
    // $XDG_DATA_HOME/halvard (~/.local/share/halvard). Created on first use.
    void setAssetRoot(const std::string& dir);
    const std::string& getAssetRoot() const { return assetRoot_; }
    void setWritablePath(const std::string& dir);
    // Ends in '/'.
    std::string getWritablePath() const;

    // An absolute path stays as it is; anything else is under the asset root.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;

    // XML or binary property lists. A missing or malformed file gives an
    // empty result and one log line naming it.
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;
    // Writes an XML property list atomically (temporary file, then rename).
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath, bool sync) const;

private:
    FileUtils();
    std::string assetRoot_;
    std::string writable_;
};

// Property-list conversion (libplist), shared by the file reader and the
// settings store. parse returns false when the data is not a property list.
bool parsePlist(const std::vector<uint8_t>& data, Value& out);
std::string toXmlPlist(const Value& root);
// Writes data to path through a temporary file and a rename; with sync the
// file and its directory are flushed to disk.
bool writeFileAtomically(const std::string& path, const std::string& data, bool sync);

} // namespace engine
