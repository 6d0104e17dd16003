#include "engine/storage/FileBytes.h"

#include "engine/storage/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::shared_ptr<const FileBytes> FileBytes::open(const std::string& name, std::string& why) {
    std::shared_ptr<FileBytes> bytes(new FileBytes());
    if (!Files::isPath(name)) {
        if (!Files::getInstance()->read(name, bytes->read_, why)) return nullptr;
    } else {
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            why = std::strerror(errno);
            return nullptr;
        }
        struct stat st {};
        void* map = MAP_FAILED;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            why = "not a regular file";
        else if (st.st_size > 0 &&
                 (map = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0)) == MAP_FAILED)
            why = std::strerror(errno);
        ::close(fd);
        if (map != MAP_FAILED) {
            bytes->mapped_ = static_cast<const uint8_t*>(map);
            bytes->mappedSize_ = size_t(st.st_size);
        }
    }
    if (bytes->size() == 0) {
        if (why.empty()) why = "an empty file";
        return nullptr;
    }
    return bytes;
}

FileBytes::~FileBytes() {
    if (mapped_) ::munmap(const_cast<uint8_t*>(mapped_), mappedSize_);
}

} // namespace engine
