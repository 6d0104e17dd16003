#include "platform/zip/ZipAssetSource.h"

#include <zip.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

uint32_t little(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

bool readAt(int fd, int64_t offset, void* data, size_t n) {
    return ::pread(fd, data, n, off_t(offset)) == ssize_t(n);
}

// The data offsets of the stored (uncompressed) files, from the archive's
// central directory and each file's local header. libzip reads the files
// but does not tell where their bytes lie.
std::map<std::string, std::pair<int64_t, int64_t>> storedRanges(const std::string& archive) {
    std::map<std::string, std::pair<int64_t, int64_t>> ranges;
    int fd = ::open(archive.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ranges;
    off_t end = ::lseek(fd, 0, SEEK_END);
    // The end record (22 bytes and a comment of up to 64 KB) holds the
    // central directory's place and number of entries.
    int64_t tailSize = std::min<int64_t>(end, 22 + 0xFFFF);
    std::vector<uint8_t> tail(static_cast<size_t>(tailSize));
    if (tailSize >= 22 && readAt(fd, end - tailSize, tail.data(), tail.size())) {
        for (int64_t at = tailSize - 22; at >= 0; --at) {
            const uint8_t* e = tail.data() + at;
            if (little(e, 4) != 0x06054b50) continue;
            uint32_t count = little(e + 10, 2), dirSize = little(e + 12, 4), dirOffset = little(e + 16, 4);
            std::vector<uint8_t> dir(dirSize);
            if (!readAt(fd, dirOffset, dir.data(), dir.size())) break;
            size_t p = 0;
            for (uint32_t i = 0; i < count && p + 46 <= dir.size(); ++i) {
                const uint8_t* c = dir.data() + p;
                if (little(c, 4) != 0x02014b50) break;
                uint32_t method = little(c + 10, 2), length = little(c + 20, 4);
                uint32_t nameLength = little(c + 28, 2), extra = little(c + 30, 2),
                         comment = little(c + 32, 2);
                uint32_t local = little(c + 42, 4);
                if (p + 46 + nameLength > dir.size()) break;
                std::string name(reinterpret_cast<const char*>(c + 46), nameLength);
                uint8_t header[30];
                if (method == 0 && readAt(fd, local, header, sizeof header) &&
                    little(header, 4) == 0x04034b50)
                    ranges[name] = {int64_t(local) + 30 + little(header + 26, 2) + little(header + 28, 2),
                                    int64_t(length)};
                p += 46 + nameLength + extra + comment;
            }
            break;
        }
    }
    ::close(fd);
    return ranges;
}

} // namespace

std::shared_ptr<ZipAssetSource> ZipAssetSource::open(const std::string& archive, const std::string& folder) {
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    if (!zip) return nullptr;
    return std::shared_ptr<ZipAssetSource>(new ZipAssetSource(archive, folder, zip));
}

ZipAssetSource::ZipAssetSource(std::string archive, std::string folder, zip_t* zip)
    : archive_(std::move(archive)), folder_(std::move(folder)), zip_(zip) {
    for (auto& [name, range] : storedRanges(archive_)) stored_[name] = {range.first, range.second};
}

ZipAssetSource::~ZipAssetSource() {
    zip_discard(zip_);
}

int64_t ZipAssetSource::index(const std::string& name) const {
    if (name.empty() || name.back() == '/') return -1;
    return zip_name_locate(zip_, (folder_ + name).c_str(), 0);
}

bool ZipAssetSource::exists(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return index(name) >= 0;
}

int64_t ZipAssetSource::size(const std::string& name) const {
    std::lock_guard lock(mutex_);
    int64_t i = index(name);
    zip_stat_t st;
    if (i < 0 || zip_stat_index(zip_, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return -1;
    return int64_t(st.size);
}

bool ZipAssetSource::read(const std::string& name, std::vector<uint8_t>& out, std::string& why) const {
    std::lock_guard lock(mutex_);
    out.clear();
    int64_t i = index(name);
    zip_stat_t st;
    if (i < 0 || zip_stat_index(zip_, zip_uint64_t(i), 0, &st) != 0) {
        why = name.empty() ? "no file name" : "not in the package";
        return false;
    }
    zip_file_t* file = zip_fopen_index(zip_, zip_uint64_t(i), 0);
    if (!file) {
        why = zip_strerror(zip_);
        return false;
    }
    out.resize(size_t(st.size));
    zip_int64_t got = out.empty() ? 0 : zip_fread(file, out.data(), out.size());
    if (got != zip_int64_t(out.size())) why = zip_file_strerror(file);
    zip_fclose(file);
    if (got != zip_int64_t(out.size())) {
        out.clear();
        return false;
    }
    return true;
}

engine::AssetFileRange ZipAssetSource::fileRange(const std::string& name) const {
    auto it = stored_.find(folder_ + name);
    if (it == stored_.end() || !exists(name)) return {};
    int fd = ::open(archive_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    return {fd, it->second.offset, it->second.length};
}

std::unique_ptr<engine::AssetStream> ZipAssetSource::open(const std::string& name) const {
    if (auto stream = engine::fileRangeStream(fileRange(name))) return stream;
    std::vector<uint8_t> bytes;
    std::string why;
    if (!read(name, bytes, why)) return nullptr;
    return engine::memoryStream(std::move(bytes));
}

} // namespace platform
