// The text table: the language flag picks the file at load time, a load
// replaces the whole table, and a missing key shows itself instead of crashing.

#include "SaveFixture.h"

#include "engine/nodes/Texture.h"
#include "game/data/ProgressFlags.h"
#include "game/data/WordMap.h"

namespace {

class WordMapTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        auto* files = engine::Files::getInstance();
        oldAssetRoot_ = files->getAssetRoot();
        std::string root = (dir_ / "assets").string();
        std::filesystem::create_directories(root);
        files->writeDict({{"story101", engine::Value("塔の上で")}, {"onlyStandard", engine::Value("a")}},
                         root + "/wordPlist.plist", false);
        files->writeDict({{"story101", engine::Value("On the tower")}}, root + "/wordPlistAnother.plist",
                         false);
        files->setAssetRoot(root);
        engine::setLogSink([this](const std::string& tag, const std::string& line) {
            if (tag == "words") wordLog_.push_back(line);
        });
    }
    void TearDown() override {
        engine::Files::getInstance()->setAssetRoot(oldAssetRoot_);
        Word_Map.clear();
        SaveFixture::TearDown();
    }

    std::string oldAssetRoot_;
    std::vector<std::string> wordLog_;
};

TEST_F(WordMapTest, LanguageFlagChoosesTheTableAtTheNextLoad) {
    loadWordMap();
    EXPECT_EQ(wordText("story101"), "塔の上で");
    EXPECT_EQ(engine::Textures::getInstance()->getTwinSuffix(), "");

    ProgressFlags::setBool(Flag::isAnotherLanguage, true);
    EXPECT_EQ(wordText("story101"), "塔の上で");
    loadWordMap();
    EXPECT_EQ(wordText("story101"), "On the tower");
    // The other table replaced the whole content, and pictures come from
    // their English twins.
    EXPECT_EQ(Word_Map.size(), 1u);
    EXPECT_EQ(wordText("onlyStandard"), "[onlyStandard]");
    EXPECT_EQ(engine::Textures::getInstance()->getTwinSuffix(), "_en");

    ProgressFlags::setBool(Flag::isAnotherLanguage, false);
    loadWordMap();
    EXPECT_EQ(engine::Textures::getInstance()->getTwinSuffix(), "");
}

TEST_F(WordMapTest, MissingKeyIsShownInBracketsAndLoggedOncePerLoad) {
    loadWordMap();
    EXPECT_EQ(wordText("28R9Z"), "[28R9Z]");
    EXPECT_EQ(wordText("28R9Z"), "[28R9Z]");
    EXPECT_EQ(wordLog_.size(), 1u);
    // Loading again forgets which keys were reported, so the same key adds a second line.
    loadWordMap();
    wordText("28R9Z");
    EXPECT_EQ(wordLog_.size(), 2u);
    EXPECT_TRUE(wordLog_[0].find("28R9Z") != std::string::npos);
}

} // namespace
