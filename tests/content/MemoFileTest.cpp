// Every memo index the game records names an entry of the memo file.

#include "ContentFiles.h"

#include <gtest/gtest.h>

using namespace halvard::content;

namespace {

const std::filesystem::path kAssets = HALVARD_ASSET_SOURCE_DIR;

TEST(MemoFileTest, EveryRecordedMemoIndexHasAnEntry) {
    const auto memos = readPlistArray(kAssets / "notes.plist");
    std::vector<int> indices;
    for (const auto& file : listOfFiles(HALVARD_MEMO_INDEX_FILES)) {
        const auto more = readMemoIndices(file);
        indices.insert(indices.end(), more.begin(), more.end());
    }
    ASSERT_FALSE(indices.empty());
    for (const int index : indices) {
        EXPECT_GE(index, 0) << "memo index " << index << " is negative";
        EXPECT_LT(index, static_cast<int>(memos.size()))
            << "memo index " << index << " is beyond notes.plist (" << memos.size() << " entries)";
    }
}

TEST(MemoFileTest, EveryMemoHasAText) {
    const auto memos = readPlistArray(kAssets / "notes.plist");
    for (std::size_t i = 0; i < memos.size(); ++i)
        EXPECT_FALSE(memos[i].empty()) << "memo " << i << " is empty";
}

} // namespace
