// A file's bytes held in memory: a file given by its full path is mapped (its
// bytes as on disk, and they stay readable after the file is gone), an asset
// is read through the asset source; missing and empty files give nothing.

#include "engine/storage/FileBytes.h"
#include "WritableDirTest.h"

#include <fstream>
#include <string>

namespace {

using FileBytesTest = enginetest::WritableDirTest;

std::string text(const engine::FileBytes& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST_F(FileBytesTest, AFullPathIsMappedAndOutlivesTheFile) {
    const std::string path = (dir / "font.ttf").string();
    std::ofstream(path, std::ios::binary) << std::string("glyphs\0and tables", 17);
    std::string why;
    auto bytes = engine::FileBytes::open(path, why);
    ASSERT_TRUE(bytes) << why;
    EXPECT_TRUE(bytes->isMapped());
    EXPECT_EQ(text(*bytes), std::string("glyphs\0and tables", 17));
    std::filesystem::remove(path);
    EXPECT_EQ(text(*bytes).substr(0, 6), "glyphs") << "the mapping holds the file's pages";
}

TEST_F(FileBytesTest, AnAssetIsReadThroughTheAssetSource) {
    const std::string root = engine::Files::getInstance()->getAssetRoot();
    engine::Files::getInstance()->setAssetRoot(dir.string() + "/");
    std::filesystem::create_directories(dir / "GameMini");
    std::ofstream(dir / "GameMini" / "face.ttf") << "outline";
    std::string why;
    auto bytes = engine::FileBytes::open("GameMini/face.ttf", why);
    engine::Files::getInstance()->setAssetRoot(root);
    ASSERT_TRUE(bytes) << why;
    EXPECT_FALSE(bytes->isMapped());
    EXPECT_EQ(text(*bytes), "outline");
}

TEST_F(FileBytesTest, MissingEmptyAndDirectoriesGiveNothingAndSayWhy) {
    std::ofstream(dir / "empty.ttf");
    for (const std::string& name : {(dir / "missing.ttf").string(), (dir / "empty.ttf").string(),
                                    dir.string(), std::string("missing/asset.ttf"), std::string()}) {
        std::string why;
        EXPECT_FALSE(engine::FileBytes::open(name, why)) << name;
        EXPECT_FALSE(why.empty()) << name;
    }
}

} // namespace
