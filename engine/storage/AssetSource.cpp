#include "engine/storage/AssetSource.h"

#include "engine/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

class MemoryStream : public AssetStream {
public:
    explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    int64_t read(void* data, int64_t n) override {
        int64_t count = std::clamp<int64_t>(size() - at_, 0, std::max<int64_t>(n, 0));
        std::copy_n(bytes_.data() + at_, count, static_cast<uint8_t*>(data));
        at_ += count;
        return count;
    }
    bool seek(int64_t position) override {
        if (position < 0 || position > size()) return false;
        at_ = position;
        return true;
    }
    int64_t position() const override { return at_; }
    int64_t size() const override { return int64_t(bytes_.size()); }

private:
    std::vector<uint8_t> bytes_;
    int64_t at_ = 0;
};

class FileRangeStream : public AssetStream {
public:
    explicit FileRangeStream(const AssetFileRange& range) : range_(range) {}
    ~FileRangeStream() override { ::close(range_.fd); }
    FileRangeStream(const FileRangeStream&) = delete;
    FileRangeStream& operator=(const FileRangeStream&) = delete;
    int64_t read(void* data, int64_t n) override {
        int64_t count = std::clamp<int64_t>(range_.length - at_, 0, std::max<int64_t>(n, 0));
        ssize_t got;
        do got = ::pread(range_.fd, data, size_t(count), off_t(range_.offset + at_));
        while (got < 0 && errno == EINTR);
        if (got < 0) return -1;
        at_ += got;
        return got;
    }
    bool seek(int64_t position) override {
        if (position < 0 || position > range_.length) return false;
        at_ = position;
        return true;
    }
    int64_t position() const override { return at_; }
    int64_t size() const override { return range_.length; }

private:
    AssetFileRange range_;
    int64_t at_ = 0;
};

} // namespace

std::unique_ptr<AssetStream> memoryStream(std::vector<uint8_t> bytes) {
    return std::make_unique<MemoryStream>(std::move(bytes));
}

std::unique_ptr<AssetStream> fileRangeStream(const AssetFileRange& range) {
    if (range.fd < 0) return nullptr;
    return std::make_unique<FileRangeStream>(range);
}

DirectoryAssetSource::DirectoryAssetSource(std::string root) : root_(std::move(root)) {
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

bool DirectoryAssetSource::exists(const std::string& name) const {
    struct stat st {};
    return !name.empty() && ::stat((root_ + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t DirectoryAssetSource::size(const std::string& name) const {
    struct stat st {};
    if (name.empty() || ::stat((root_ + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return int64_t(st.st_size);
}

bool DirectoryAssetSource::read(const std::string& name, std::vector<uint8_t>& out, std::string& why) const {
    if (name.empty()) {
        out.clear();
        why = "no file name";
        return false;
    }
    return readFile(root_ + name, out, why);
}

AssetFileRange DirectoryAssetSource::fileRange(const std::string& name) const {
    if (!exists(name)) return {};
    int fd = ::open((root_ + name).c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0) ::close(fd);
        return {};
    }
    return {fd, 0, int64_t(st.st_size)};
}

std::unique_ptr<AssetStream> DirectoryAssetSource::open(const std::string& name) const {
    return fileRangeStream(fileRange(name));
}

} // namespace engine
