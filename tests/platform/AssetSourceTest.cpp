// The asset sources: the directory and the zip archive (an application
// package's assets/ folder) answer alike for the same files, whole and in
// pieces; the package hands out its stored files as ranges of itself; and
// the engine's file access and the picture loader read through a package.

#include "engine/storage/AssetSource.h"
#include "PlatformTest.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "platform/zip/ZipAssetSource.h"

#include <zip.h>

#include <fstream>
#include <unistd.h>

namespace {

using platformtest::PlatformTest;

std::vector<uint8_t> patterned(size_t n) {
    std::vector<uint8_t> bytes(n);
    uint32_t x = 12345;
    for (auto& b : bytes) b = uint8_t((x = x * 1103515245 + 12345) >> 16);
    return bytes;
}

std::vector<uint8_t> text(size_t lines) {
    std::string s;
    for (size_t i = 0; i < lines; ++i) s += "line " + std::to_string(i) + " of a compressible file\n";
    return {s.begin(), s.end()};
}

const std::string kStored = "a/stored.bin";
const std::string kPacked = "a/packed.txt";

class AssetSourceTest : public PlatformTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        files_ = {{kStored, patterned(100000)}, {kPacked, text(3000)}};
        for (auto& [name, bytes] : files_) write(tree() + "/" + name, bytes);
        write(path("outside.txt"), text(2));
        makePackage({{kStored, ZIP_CM_STORE}, {kPacked, ZIP_CM_DEFLATE}});
        if (std::string(GetParam()) == "directory")
            source_ = std::make_shared<engine::DirectoryAssetSource>(tree());
        else
            source_ = platform::ZipAssetSource::open(package(), "assets/");
        ASSERT_NE(source_, nullptr);
    }

    std::string tree() const { return path("tree"); }
    std::string package() const { return path("game.apk"); }

    static void write(const std::string& file, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // The tree's files under assets/ (each with its compression), a folder
    // entry, and a file beside the folder.
    void makePackage(const std::vector<std::pair<std::string, int32_t>>& entries) {
        int error = 0;
        zip_t* zip = zip_open(package().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(zip, nullptr);
        zip_dir_add(zip, "assets/a", 0);
        for (auto& [name, method] : entries) {
            zip_source_t* src = zip_source_file(zip, (tree() + "/" + name).c_str(), 0, -1);
            zip_int64_t i = zip_file_add(zip, ("assets/" + name).c_str(), src, 0);
            ASSERT_GE(i, 0);
            zip_set_file_compression(zip, zip_uint64_t(i), method, 0);
        }
        zip_file_add(zip, "outside.txt", zip_source_file(zip, path("outside.txt").c_str(), 0, -1), 0);
        ASSERT_EQ(zip_close(zip), 0);
    }

    std::map<std::string, std::vector<uint8_t>> files_;
    std::shared_ptr<engine::AssetSource> source_;
};

TEST_P(AssetSourceTest, FilesReadTheSameWholeAndInPieces) {
    for (auto& [name, bytes] : files_) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(source_->exists(name));
        EXPECT_EQ(source_->size(name), int64_t(bytes.size()));
        std::vector<uint8_t> whole;
        std::string why;
        ASSERT_TRUE(source_->read(name, whole, why)) << why;
        EXPECT_EQ(whole, bytes);

        auto stream = source_->open(name);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->size(), int64_t(bytes.size()));
        std::vector<uint8_t> piece(1000);
        ASSERT_EQ(stream->read(piece.data(), 1000), 1000);
        EXPECT_TRUE(std::equal(piece.begin(), piece.end(), bytes.begin()));
        const int64_t middle = int64_t(bytes.size()) / 2;
        ASSERT_TRUE(stream->seek(middle));
        EXPECT_EQ(stream->position(), middle);
        std::vector<uint8_t> rest(bytes.size());
        int64_t got = stream->read(rest.data(), int64_t(rest.size()));
        ASSERT_EQ(got, int64_t(bytes.size()) - middle);
        EXPECT_TRUE(std::equal(rest.begin(), rest.begin() + got, bytes.begin() + middle));
        EXPECT_EQ(stream->read(rest.data(), 10), 0); // at the end
        EXPECT_FALSE(stream->seek(int64_t(bytes.size()) + 1));
        EXPECT_FALSE(stream->seek(-1));
    }
}

TEST_P(AssetSourceTest, NamesOfNoFileFindNothing) {
    for (const char* name : {"", "a", "a/", "missing.txt", "outside.txt", "assets/a/packed.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(source_->exists(name));
        EXPECT_EQ(source_->size(name), -1);
        std::vector<uint8_t> out{1};
        std::string why;
        EXPECT_FALSE(source_->read(name, out, why));
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(source_->open(name), nullptr);
        EXPECT_EQ(source_->fileRange(name).fd, -1);
    }
}

// A stored file is a range of the source's own file; a compressed one has none.
TEST_P(AssetSourceTest, StoredFilesComeAsARangeOfAFile) {
    engine::AssetFileRange range = source_->fileRange(kStored);
    ASSERT_GE(range.fd, 0);
    std::vector<uint8_t> bytes(size_t(range.length));
    EXPECT_EQ(::pread(range.fd, bytes.data(), bytes.size(), off_t(range.offset)), ssize_t(bytes.size()));
    ::close(range.fd);
    EXPECT_EQ(bytes, files_[kStored]);

    engine::AssetFileRange packed = source_->fileRange(kPacked);
    if (std::string(GetParam()) == "directory") {
        EXPECT_GE(packed.fd, 0);
        EXPECT_EQ(packed.length, int64_t(files_[kPacked].size()));
        ::close(packed.fd);
    } else {
        EXPECT_EQ(packed.fd, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, AssetSourceTest, ::testing::Values("directory", "package"));

// The engine's file access and the picture loader read a package's files by
// name; absolute paths still come from the file system.
TEST_F(PlatformTest, FilesAndPicturesReadThroughAPackage) {
    writePicture("tree/GameMain/p.png", 6, 4,
                 [](int x, int) { return engine::Rgba(uint8_t(40 * x), 0, 0, 255); });
    std::ofstream(path("tree/words.plist")) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                               "<key>k</key><string>v</string></dict></plist>";
    int error = 0;
    zip_t* zip = zip_open(path("game.apk").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const char* name : {"GameMain/p.png", "words.plist"})
        zip_file_add(zip, (std::string("assets/") + name).c_str(),
                     zip_source_file(zip, path(std::string("tree/") + name).c_str(), 0, -1), 0);
    ASSERT_EQ(zip_close(zip), 0);
    std::filesystem::remove_all(path("tree"));

    auto* files = engine::Files::getInstance();
    files->setAssetSource(platform::ZipAssetSource::open(path("game.apk"), "assets/"));
    EXPECT_EQ(files->getAssetRoot(), "");
    EXPECT_TRUE(files->exists("words.plist"));
    EXPECT_EQ(files->readDict("words.plist").at("k").asString(), "v");
    EXPECT_TRUE(files->exists(path("game.apk"))); // an absolute path
    EXPECT_FALSE(files->exists("game.apk"));

    engine::ImagePtr picture = engine::Platform::images().open("GameMain/p.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 6);
    EXPECT_EQ(picture->height, 4);
    auto pixels = picture->readPixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ((*pixels)[4 * 5], 200); // red of the last column
}

} // namespace
