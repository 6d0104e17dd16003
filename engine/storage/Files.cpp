#include "engine/storage/Files.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef HALVARD_DEFAULT_ASSET_DIR
#define HALVARD_DEFAULT_ASSET_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace engine {

Files* Files::getInstance() {
    static auto* f = new Files();
    return f;
}

Files::Files() {
    const char* assets = std::getenv("HALVARD_ASSETS");
    setAssetRoot(assets && *assets ? assets : HALVARD_DEFAULT_ASSET_DIR);
    const char* data = std::getenv("HALVARD_DATA");
    if (data && *data) {
        setWritableDir(data);
    } else {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        writable_ = xdg && *xdg ? std::string(xdg) + "/halvard"
                                : std::string(home ? home : "/tmp") + "/.local/share/halvard";
    }
}

void Files::setAssetRoot(const std::string& dir) {
    auto directory = std::make_shared<DirectoryAssetSource>(dir);
    assetRoot_ = directory->root();
    source_ = std::move(directory);
}

void Files::setAssetSource(std::shared_ptr<AssetSource> source) {
    auto* directory = dynamic_cast<DirectoryAssetSource*>(source.get());
    assetRoot_ = directory ? directory->root() : std::string();
    source_ = std::move(source);
}

bool Files::isPath(const std::string& name) {
    return !name.empty() && name.front() == '/';
}

void Files::setWritableDir(const std::string& dir) {
    // Kept absolute: a relative path would otherwise be read under the asset
    // root by the lookups that take names relative to it.
    std::error_code ec;
    auto absolute = fs::absolute(dir, ec);
    writable_ = ec || dir.empty() ? dir : absolute.string();
}

std::string Files::getWritableDir() const {
    std::error_code ec;
    fs::create_directories(writable_, ec);
    std::string p = writable_;
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return "";
    if (isPath(name)) return name;
    return assetRoot_ + name;
}

bool Files::exists(const std::string& name) const {
    std::error_code ec;
    return isPath(name) ? fs::is_regular_file(name, ec) : source_->exists(name);
}

bool Files::read(const std::string& name, std::vector<uint8_t>& out, std::string& why) const {
    return isPath(name) ? readFile(name, out, why) : source_->read(name, out, why);
}

std::unique_ptr<AssetStream> Files::open(const std::string& name) const {
    return isPath(name) ? DirectoryAssetSource("").open(name) : source_->open(name);
}

bool readFile(const std::string& path, std::vector<uint8_t>& out, std::string& why) {
    out.clear();
    int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = path.empty() ? "no file name" : std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "a directory, not a file" : "not a regular file";
        ::close(fd);
        return false;
    }
    out.reserve(size_t(st.st_size));
    uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            ::close(fd);
            out.clear();
            return false;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return true;
}

std::vector<uint8_t> Files::readBytes(const std::string& name) const {
    std::vector<uint8_t> data;
    std::string why;
    if (!read(name, data, why)) logWarning("files", "cannot read " + name + ": " + why);
    return data;
}

bool Files::readPlistFile(const std::string& name, Value::Type type, Value& out) const {
    std::vector<uint8_t> data;
    std::string why;
    if (!read(name, data, why)) {
        logWarning("files", "cannot read " + name + ": " + why);
        return false;
    }
    bool cutAtNul = false;
    if (!parsePlist(data, out, &cutAtNul) || out.getType() != type) {
        logWarning("files", std::string("not a property list (") +
                                (type == Value::Type::DICT ? "dictionary" : "array") + "): " + name);
        return false;
    }
    if (cutAtNul) logWarning("files", "a text holds a NUL byte, read up to it: " + name);
    return true;
}

Dict Files::readDict(const std::string& name) const {
    Value v;
    if (!readPlistFile(name, Value::Type::DICT, v)) return {};
    return std::move(v.asDict());
}

List Files::readList(const std::string& name) const {
    Value v;
    if (!readPlistFile(name, Value::Type::LIST, v)) return {};
    return std::move(v.asList());
}

bool Files::writeDict(const Dict& map, const std::string& fullPath, bool sync) const {
    return writeFileAtomically(fullPath, toXmlPlist(Value(map)), sync);
}

// ---- libplist conversion ----

namespace {

// cutAtNul is set when a text had to end at a NUL byte.
Value fromNode(plist_t node, bool& cutAtNul) {
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return Value(b != 0);
    }
    case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        return Value(int64_t(u));
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return Value(d);
    }
    case PLIST_STRING: {
        // Read by pointer and length: the copying getter asserts on a NUL
        // inside the text. The XML reader keeps only the bytes before the NUL
        // while reporting the full length, so the text ends at the first NUL.
        uint64_t length = 0;
        const char* s = plist_get_string_ptr(node, &length);
        size_t kept = s ? strnlen(s, size_t(length)) : 0;
        if (kept < length) cutAtNul = true;
        return Value(std::string(s ? s : "", kept));
    }
    case PLIST_ARRAY: {
        List vec;
        uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i) vec.push_back(fromNode(plist_array_get_item(node, i), cutAtNul));
        return Value(std::move(vec));
    }
    case PLIST_DICT: {
        Dict map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            if (!key) break;
            map[key] = fromNode(item, cutAtNul);
            free(key);
        }
        free(it);
        return Value(std::move(map));
    }
    default:
        return Value();
    }
}

plist_t toNode(const Value& v) {
    switch (v.getType()) {
    case Value::Type::BOOLEAN:
        return plist_new_bool(v.asBool());
    case Value::Type::INTEGER:
        return plist_new_uint(uint64_t(int64_t(v.asInt())));
    case Value::Type::DOUBLE:
        return plist_new_real(v.asDouble());
    case Value::Type::STRING:
        return plist_new_string(v.asString().c_str());
    case Value::Type::LIST: {
        plist_t arr = plist_new_array();
        for (const auto& item : v.asList()) plist_array_append_item(arr, toNode(item));
        return arr;
    }
    case Value::Type::DICT: {
        plist_t dict = plist_new_dict();
        for (const auto& [k, item] : v.asDict()) plist_dict_set_item(dict, k.c_str(), toNode(item));
        return dict;
    }
    default:
        return plist_new_string("");
    }
}

} // namespace

bool parsePlist(const std::vector<uint8_t>& data, Value& out, bool* cutAtNul) {
    if (data.empty() || data.size() > UINT32_MAX) return false;
    // XML only: the library's binary reader keeps a NUL inside a key, and
    // its key getter then aborts. The engine and the asset tools write XML.
    const char* bytes = reinterpret_cast<const char*>(data.data());
    if (plist_is_binary(bytes, uint32_t(data.size()))) return false;
    plist_t root = nullptr;
    plist_from_xml(bytes, uint32_t(data.size()), &root);
    if (!root) return false;
    bool cut = false;
    out = fromNode(root, cut);
    if (cutAtNul) *cutAtNul = cut;
    plist_free(root);
    return true;
}

std::string toXmlPlist(const Value& root) {
    plist_t node = toNode(root);
    char* xml = nullptr;
    uint32_t len = 0;
    plist_to_xml(node, &xml, &len);
    std::string s(xml ? xml : "", len);
    free(xml);
    plist_free(node);
    return s;
}

namespace {
uint64_t gReplacements = 0;
}

uint64_t fileReplacements() {
    return gReplacements;
}

bool writeFileAtomically(const std::string& path, const std::string& data, bool sync, Replace replace) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t off = 0;
    while (off < data.size()) {
        ssize_t n = ::write(fd, data.data() + off, data.size() - off);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        off += size_t(n);
    }
    if (sync) ::fsync(fd);
    ::close(fd);
    if (replace == Replace::afterRemovingOld) ::unlink(path.c_str());
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    ++gReplacements;
    if (sync) {
        std::string dir = fs::path(path).parent_path().string();
        int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return true;
}

std::string asideName(const std::string& path) {
    const std::string base = path + ".broken-" + std::to_string(std::time(nullptr));
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::string takeOverTemporaryFile(const std::string& path) {
    const std::string tmp = path + ".tmp";
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(tmp, ec);
    if (!fs::exists(status)) return "";
    if (!fs::is_regular_file(status)) {
        const std::string aside = asideName(tmp);
        fs::rename(tmp, aside, ec);
        return ec ? "cannot move " + tmp + ", which is no file, aside"
                  : tmp + " was no file; moved to " + aside;
    }
    if (fs::exists(path, ec)) {
        fs::remove(tmp, ec);
        return "removed the unfinished " + tmp;
    }
    fs::rename(tmp, path, ec);
    return ec ? "" : "took over the finished " + tmp;
}

} // namespace engine
