#include "game/puzzles/MiniGameLayer13.h"
#include "game/items/ItemState.h"

#include "game/app/NativeInterface.h"
#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/items/GameMainItemView.h"
#include "game/puzzles/MiniGameLayer.h"
#include "game/story/StoryChapter.h"

#include <cstdio>
#include <cstring>

using namespace engine;

// The order must match keyRows, whose 10 + 9 + 7 + 6 keys make up the 32 names. A name is both the
// text typed into a slot and, in the first three rows, the picture's file name.
const char* const MiniGameLayer13::keyNames[keyCount] = {
    "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", // row 1
    "A", "S", "D", "F", "G", "H", "J", "K", "L",      // row 2
    "Z", "X", "C", "V", "B", "N", "M",                // row 3
    "!", "#", "$", "%", "&", "*",                     // row 4
};

namespace {

const char* const typeSound = "GameMusic/music_word_in.mp3";
const char* const successSound = "GameMusic/music_game_success.mp3";
const char* const failSound = "GameMusic/music_game_fail.mp3";

// The keyboard's rows: how many keys, where the first sits and at what
// height (fractions of the window); keys are 0.09 apart.
struct KeyRow {
    int keys;
    double firstX, y;
};
// The first row runs from 0.09 to 0.09 + 9 * 0.09 = 0.90 of the window's width.
const KeyRow keyRows[] = {{10, 0.09, 0.55}, {9, 0.14, 0.49}, {7, 0.23, 0.43}, {6, 0.27, 0.37}};
constexpr double keyStep = 0.09;
constexpr int markRow = 3; // row 4 shows pictures numbered 1 to 6, not its names

// The two puzzles' screens, answers and flags.
struct Layout {
    const char* background;
    const char* title;
    int slots;
    const char* field;
    float fontSize;
};
const Layout firstLayout = {"GameMini/minigame1_bg.jpg", "GameMini/minigame01_monji.png", 6,
                            "GameMini/field.png", 48};
const Layout thirdLayout = {"GameMini/minigame3_bg.jpg", "GameMini/minigame03_monji.png", 8,
                            "GameMini/field_small.png", 44};
constexpr double slotY = 0.68;
// The answer boxes share this part of the window's width equally, each
// shrunk when needed to leave a gap to the next: they stay inside the
// puzzle's panel whatever their count.
constexpr double slotsLeft = 0.1, slotsRight = 0.9;
constexpr float slotGap = 6;
constexpr float cursorGrowth = 1.1f;
// The band behind the keys: they stay readable over any background.
constexpr double keyBandBottom = 0.33, keyBandTop = 0.59;
const Rgba keyBand(20, 28, 44, 250);

const char* const firstAnswer = "KIRUTO";
const char* const hiddenWord = "GLIMVE";
const char* const thirdAnswer = "MIKA&LYO";
constexpr int scopeItem = 1;
constexpr int scopeWithLens = 3;
constexpr int medalItem = 8;
// Told once the lady's lines after the password are read (end code 10005).
constexpr int passwordChapter = 350;
// Told once the engraver's line after the medal's names is read (end code 3001).
constexpr int medalChapter = 251;

void progressEvent(const char* action) {
    NativeInterface::reportProgress(action);
}

} // namespace

MiniGameLayer13* MiniGameLayer13::createMiniGameLayer(const char* name) {
    return createPooled<MiniGameLayer13>(name ? name : "");
}

bool MiniGameLayer13::init(const char* name) {
    if (!MiniGameTouchLayer::init()) return false;
    puzzleKind = 0;
    createKeyboard();
    addButton("GameMini/GoBack.png", deleteButtonName, 0.3, 0.28,
              [this](Ref* sender) { menuBackCallback(sender); });
    addButton("GameMini/GoButton.png", confirmButtonName, 0.7, 0.28,
              [this](Ref* sender) { menuGoCallback(sender); });

    if (!std::strcmp(name, "minigame_01")) {
        createMiniGame01Layer();
        puzzleKind = 1;
    } else if (!std::strcmp(name, "minigame_03")) {
        createMiniGame03Layer();
        puzzleKind = 3;
    }
    if (puzzleKind == 1 || puzzleKind == 3) {
        answerFields[0]->setScale(cursorGrowth * fieldScale);
        cursor = 0;
    } else {
        cursor = -1;
    }
    return true;
}

void MiniGameLayer13::createKeyboard() {
    const Size win = Stage::getInstance()->getDesignSize();
    auto* band = ColorLayer::create(keyBand, win.width, float(keyBandTop - keyBandBottom) * win.height);
    band->setPosition(0, float(keyBandBottom) * win.height);
    addChild(band, 1);
    std::vector<MenuItem*> keys;
    int k = 0;
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < keyRows[row].keys; ++i, ++k) {
            char normal[64], selected[64];
            if (row == markRow) {
                std::snprintf(normal, sizeof normal, "GameMini/keyboard/mark%d.png", i + 1);
                std::snprintf(selected, sizeof selected, "GameMini/keyboard/mark%d_o.png", i + 1);
            } else {
                std::snprintf(normal, sizeof normal, "GameMini/keyboard/%s.png", keyNames[k]);
                std::snprintf(selected, sizeof selected, "GameMini/keyboard/%s_o.png", keyNames[k]);
            }
            std::string name = keyNames[k];
            auto* key =
                PictureItem::create(normal, selected, [this, name](Ref*) { touchKeyboardCallBack(name); });
            key->setName(name);
            key->setPosition(atWindow(keyRows[row].firstX + keyStep * i, keyRows[row].y));
            keys.push_back(key);
        }
    }
    Menu* menu = Menu::createWithArray(keys);
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 1);
}

void MiniGameLayer13::createAnswerSlots(int kind) {
    const Layout& layout = kind == 1 ? firstLayout : thirdLayout;
    addBackground(layout.background);
    Sprite* title = Sprite::create(layout.title);
    title->setPosition(atWindow(0.5, 0.82));
    addChild(title, 1);
    const double step = (slotsRight - slotsLeft) / layout.slots;
    const float room = float(step) * Stage::getInstance()->getDesignSize().width - slotGap;
    for (int i = 0; i < layout.slots; ++i) {
        answerFields[i] = Sprite::create(layout.field);
        const float width = answerFields[i]->getContentSize().width;
        fieldScale = width > room ? room / width : 1.0f;
        answerFields[i]->setScale(fieldScale);
        const Vec2 at = atWindow(slotsLeft + step * (i + 0.5), slotY);
        answerFields[i]->setPosition(at);
        addChild(answerFields[i], 1);
        Label* letter = blackText(layout.fontSize);
        letter->setPosition(at);
        addChild(letter, 2, firstSlotTag + i);
    }
}

void MiniGameLayer13::createMiniGame01Layer() {
    createAnswerSlots(1);
}

void MiniGameLayer13::createMiniGame03Layer() {
    createAnswerSlots(3);
}

// Gives 0 when no puzzle was chosen, so answer() is then empty.
int MiniGameLayer13::slotCount() const {
    return puzzleKind == 1 ? firstLayout.slots : puzzleKind == 3 ? thirdLayout.slots : 0;
}

void MiniGameLayer13::moveCursor(int slot) {
    answerFields[cursor]->setScale(fieldScale);
    cursor = slot;
    answerFields[cursor]->setScale(cursorGrowth * fieldScale);
}

void MiniGameLayer13::touchKeyboardCallBack(const std::string& key) {
    if (cursor == -1) return;
    playGameEffectMusic(typeSound);
    getChildByTag<Label*>(firstSlotTag + cursor)->setString(key);
    // On the last slot the cursor stays: further keys overwrite its letter.
    if (cursor < slotCount() - 1) moveCursor(cursor + 1);
}

// Clears the slot under the cursor and then steps left; on slot 0 it clears and stays.
void MiniGameLayer13::menuBackCallback(Ref*) {
    playGameEffectMusic(typeSound);
    if (cursor == -1) return;
    getChildByTag<Label*>(firstSlotTag + cursor)->setString("");
    if (cursor > 0) moveCursor(cursor - 1);
}

std::string MiniGameLayer13::answer() const {
    std::string typed;
    for (int i = 0; i < slotCount(); ++i) typed += getChildByTag<Label*>(firstSlotTag + i)->getString();
    return typed;
}

void MiniGameLayer13::menuGoCallback(Ref*) {
    if (puzzleKind == 1)
        checkFirstPuzzle();
    else if (puzzleKind == 3)
        checkThirdPuzzle();
}

// Every attempt ends the puzzle; the hidden word only offers the share.
void MiniGameLayer13::checkFirstPuzzle() {
    progressEvent("ミニゲーム1クリア表示");
    MiniGameLayer* frame = MiniGameLayer::frameOf(this);
    if (!frame) return;
    const std::string typed = answer();
    GameMainItemView* bar = GameMainItemView::sharedItemView();
    if (typed == firstAnswer) {
        playGameEffectMusic(successSound);
        ProgressFlags::setBool(Flag::minigame01, true);
        StoryChapter::promise(passwordChapter);
        if (bar) bar->removeItemImage(scopeItem);
        if (GameMainItem* lens = ItemState::record(scopeWithLens); lens && bar) bar->setItemIsEnable(lens);
        frame->sayOnOpener({"MINI01_W1", "MINI01_W2", "MINI01_W3"}, 1001);
    } else if (typed == hiddenWord) {
        frame->sayOnOpener({"MINI01_S1"}, 1002);
    } else {
        playGameEffectMusic(failSound);
        ProgressFlags::setBool(Flag::minigame01, false);
        frame->sayOnOpener({"MINI01_F1", "MINI01_F2"}, 0);
    }
    frame->close();
}

// The right names stay on the keyboard until their box closes the frame
// (end code 3001); a wrong answer closes at once.
void MiniGameLayer13::checkThirdPuzzle() {
    progressEvent("ミニゲーム3クリア表示");
    MiniGameLayer* frame = MiniGameLayer::frameOf(this);
    if (!frame) return;
    if (answer() == thirdAnswer) {
        playGameEffectMusic(successSound);
        ProgressFlags::setBool(Flag::minigame03, true);
        StoryChapter::promise(medalChapter);
        if (GameMainItemView* bar = GameMainItemView::sharedItemView()) bar->changeItemImage(medalItem);
        MiniGameLayer::sayOn(this, {"MINI03_W1"}, 3001);
        ProgressFlags::setInt(Flag::lockStatus2, 0);
    } else {
        playGameEffectMusic(failSound);
        ProgressFlags::setBool(Flag::minigame03, false);
        frame->sayOnOpener({"MINI03_F1"}, 0);
        frame->close();
    }
}
