// An English game writes no Japanese: every label drawn in every room, on the
// HUD's screens, in the notebook with every memo found, on a note and in the
// hint dialogue.

#include "HudFixture.h"
#include "game/app/SceneTags.h"

#include "game/data/WordMap.h"
#include "game/dialogue/GameMainNoteLayer.h"
#include "game/dialogue/MemoFile.h"
#include "game/explore/rooms/RoomCatalog.h"
#include "tests/common/JapaneseText.h"

using namespace engine;

namespace hudtest {
namespace {

// Collects the text under the running scene and fails on any string in which a Japanese character
// is found. The language flag is set before the words are loaded, and the test then opens rooms,
// notebook, notes, map and hints in turn, checking after each. Hidden nodes are skipped, so a
// screen has to be open when it is checked, and is put away before the next.
bool holdsJapanese(const std::string& text) {
    return gametest::firstJapanese(text) != 0;
}

// The texts of the shown labels and dialogue lines under the node.
void collectTexts(Node* node, std::vector<std::string>& out) {
    // A hidden node ends the walk for its whole subtree, even for children that are themselves
    // marked visible, since they are not drawn either.
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<Label*>(node)) out.push_back(label->getString());
    if (auto* box = dynamic_cast<GameDialogueLayer*>(node))
        for (DialogueRecord* line : box->getLines()) out.push_back(line->getDialogueStr());
    for (Node* child : node->getChildren()) collectTexts(child, out);
}

class EnglishScreensTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ProgressFlags::setBool(Flag::isAnotherLanguage, true);
        loadWordMap();
    }
    void expectEnglish(const std::string& where) {
        std::vector<std::string> texts;
        collectTexts(Stage::getInstance()->getRunningScene(), texts);
        for (const std::string& t : texts) EXPECT_FALSE(holdsJapanese(t)) << where << ": " << t;
    }
};

TEST_F(EnglishScreensTest, EveryRoomAndEveryHudScreenWritesEnglish) {
    for (int room : RoomCatalog::roomIds()) {
        continueAt(room);
        expectEnglish("room " + std::to_string(room));
    }
    // Every memo found, every topic unlocked.
    List found(MemoFile::texts().size(), Value(1));
    DataCenter::getInstance()->setValueVectorForKey(found, ProgressFlags::key(Flag::notelist));
    for (int topic = 1; topic <= ProgressFlags::hintTopicCount; ++topic)
        ProgressFlags::setInt(ProgressFlags::hintTopic(topic), 3);
    continueAt(112);
    tapAt(memoButton);
    expectEnglish("notebook");
    GameMemoListViewLayer* book = onHud<GameMemoListViewLayer>();
    ASSERT_NE(book, nullptr);
    book->removeFromParent();
    frames(1);
    for (int note : {3, 16, 17, 24, 29, 37, 43}) {
        MemoFile::setState(size_t(note), MemoFile::notFound);
        GameMainNoteLayer::openNote(note, 5);
        frames(1);
        expectEnglish("note " + std::to_string(note));
        Stage::getInstance()->getRunningScene()->removeChildByTag(SceneTags::noteLayer);
        frames(1);
    }
    tapAt(mapButton);
    expectEnglish("map");
    tapAt(mapButton);
    ProgressFlags::setInt(Flag::keyHintStatus, 7);
    for (int topic = 1; topic <= ProgressFlags::hintTopicCount; ++topic) {
        hud()->hintDisplay();
        hints()->menuItemCallback(hints()->topicItem(topic));
        expectEnglish("hint " + std::to_string(topic));
        for (GameDialogueLayer* box : boxesOn(hud())) box->removeFromParent();
        frames(1);
    }
}

} // namespace
} // namespace hudtest
