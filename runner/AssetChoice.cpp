#include "runner/AssetChoice.h"

#include "engine/storage/Files.h"
#include "platform/zip/ZipAssetSource.h"

#include <filesystem>

namespace runner {

namespace {
constexpr char kPackageAssetFolder[] = "assets/";
} // namespace

bool useAssets(const std::string& path) {
    std::error_code error;
    auto* files = engine::Files::getInstance();
    if (!std::filesystem::is_regular_file(path, error)) {
        files->setAssetRoot(path);
        return true;
    }
    auto package = platform::ZipAssetSource::open(path, kPackageAssetFolder);
    if (!package) return false;
    files->setAssetSource(std::move(package));
    return true;
}

} // namespace runner
