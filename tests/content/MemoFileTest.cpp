// Every memo index the game records names an entry of the memo file, and the
// English twin of the memo file has as many entries, each fitting its row too.

#include "ContentFiles.h"
#include "Manifest.h"
#include "TextFit.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace halvard::content;

namespace {

const std::filesystem::path kAssets = HALVARD_ASSET_SOURCE_DIR;

TEST(MemoFileTest, EveryRecordedMemoIndexHasAnEntry) {
    const auto memos = readPlistArray(kAssets / "notes.plist");
    std::vector<MemoIndex> indices;
    for (const auto& file : listOfFiles(HALVARD_MEMO_INDEX_FILES)) {
        const auto more = readMemoIndices(file);
        indices.insert(indices.end(), more.begin(), more.end());
    }
    ASSERT_FALSE(indices.empty());
    for (const auto& [index, where] : indices) {
        EXPECT_GE(index, 0) << "memo index " << index << " is negative: " << where;
        EXPECT_LT(index, static_cast<int>(memos.size()))
            << "memo index " << index << " is beyond notes.plist (" << memos.size() << " entries): " << where;
    }
}

// The memo files of both languages; "notelist" is sized from the one in use.
const char* const kMemoFiles[] = {"notes.plist", "notesAnother.plist"};

TEST(MemoFileTest, EveryMemoHasATextInBothLanguages) {
    const auto japanese = readPlistArray(kAssets / "notes.plist");
    for (const char* file : kMemoFiles) {
        const auto memos = readPlistArray(kAssets / file);
        EXPECT_EQ(memos.size(), japanese.size()) << file << " must hold one entry per memo";
        for (std::size_t i = 0; i < memos.size(); ++i)
            EXPECT_FALSE(memos[i].empty()) << file << " memo " << i << " is empty";
    }
}

// A notebook row shows the memo in a box of 0.68 x 0.8 of the row button at font size 21.5
// (measured at 22, the next whole size up).
TEST(MemoFileTest, EveryMemoFitsItsNotebookRow) {
    const auto manifest = halvard::assets::Manifest::load(kAssets / "manifest.txt");
    const auto button =
        std::find_if(manifest.entries().begin(), manifest.entries().end(),
                     [](const auto& entry) { return entry.path == "GameMain/GameMemo/button.png"; });
    ASSERT_NE(button, manifest.entries().end());
    const auto [w, h] = button->size();
    const TextFit fit(HALVARD_JP_FONT, 22, w * 68 / 100);
    ASSERT_TRUE(fit.isOpen());
    const int maxLines = h * 80 / 100 / fit.lineSkip();
    for (const char* file : kMemoFiles) {
        const auto memos = readPlistArray(kAssets / file);
        for (std::size_t i = 0; i < memos.size(); ++i) {
            const int count = fit.lineCount(memos[i]);
            EXPECT_LE(count, maxLines)
                << file << " memo " << i << " needs " << count << " lines in its notebook row: " << memos[i];
        }
    }
}

} // namespace
