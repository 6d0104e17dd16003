// The cache the build trees share: what one tree stored, another finds whole; an entry missing one
// of its files is not found at all, and nothing is copied from it.

#include "SharedCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace halvard::assets;

namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SharedCacheTest : public testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("halvard-shared-cache-" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "tree1/assets/GameMain");
        std::ofstream(root / "tree1/assets/GameMain/room.jpg") << "picture";
        std::ofstream(root / "tree1/bare.png") << "bare scene";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::vector<SharedCache::File> files(const std::string& tree) const {
        return {{"file", root / tree / "assets/GameMain/room.jpg"}, {"bare", root / tree / "bare.png"}};
    }
    std::filesystem::path root;
};

TEST_F(SharedCacheTest, WhatOneTreeStoredAnotherFindsWhole) {
    const SharedCache cache(root / "cache");
    EXPECT_FALSE(cache.fetch(42, files("tree2")));
    cache.store(42, files("tree1"));
    ASSERT_TRUE(cache.fetch(42, files("tree2")));
    EXPECT_EQ(contents(root / "tree2/assets/GameMain/room.jpg"), "picture");
    EXPECT_EQ(contents(root / "tree2/bare.png"), "bare scene");
    // Another fingerprint is another entry; storing again keeps the first copy.
    EXPECT_FALSE(cache.fetch(43, files("tree2")));
    std::ofstream(root / "tree1/bare.png") << "drawn again";
    cache.store(42, files("tree1"));
    ASSERT_TRUE(cache.fetch(42, files("tree3")));
    EXPECT_EQ(contents(root / "tree3/bare.png"), "bare scene");
}

TEST_F(SharedCacheTest, AnEntryMissingAFileIsNotFound) {
    const SharedCache cache(root / "cache");
    cache.store(7, {files("tree1")[0]});
    EXPECT_FALSE(cache.fetch(7, files("tree2")));
    EXPECT_FALSE(std::filesystem::exists(root / "tree2/assets/GameMain/room.jpg"));
}

TEST_F(SharedCacheTest, NoFolderSharesNothing) {
    const SharedCache none{std::filesystem::path()};
    none.store(42, files("tree1"));
    EXPECT_FALSE(none.fetch(42, files("tree2")));
}

} // namespace
