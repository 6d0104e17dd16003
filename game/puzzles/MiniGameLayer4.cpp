#include "game/puzzles/MiniGameLayer4.h"
#include "game/items/ItemState.h"

#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/explore/TimedSequence.h"
#include "game/items/GameMainItemView.h"
#include "game/puzzles/MiniGameLayer.h"
#include "game/story/StoryChapter.h"

using namespace engine;

namespace {

// Must be answerLength characters long and all digits, since init turns each into a number by
// subtracting '0'.
const char* const answerText = "5645542";
const char* const dialSound = "GameMusic/music_tel_in.mp3";
const char* const callSound = "GameMusic/SE-useRentalscope.mp3";
constexpr int digitTag = 10; // a digit d is tagged 10 + d

// The pad: what each key dials, its tag and where it sits (fractions of the window).
struct PadKey {
    const char* name;
    int tag;
    float x, y;
};
// The tags of # and * are 20 and 21, which would stand for digits 10 and 11; no answer digit
// equals those, so either key spoils the number.
const PadKey padKeys[] = {
    {"1", 11, 0.25f, 0.74f}, {"2", 12, 0.5f, 0.74f},  {"3", 13, 0.75f, 0.74f}, {"4", 14, 0.25f, 0.62f},
    {"5", 15, 0.5f, 0.62f},  {"6", 16, 0.75f, 0.62f}, {"7", 17, 0.25f, 0.5f},  {"8", 18, 0.5f, 0.5f},
    {"9", 19, 0.75f, 0.5f},  {"#", 20, 0.25f, 0.38f}, {"0", 10, 0.5f, 0.38f},  {"*", 21, 0.75f, 0.38f},
};

GameMainItemView* bar() {
    return GameMainItemView::sharedItemView();
}

} // namespace

MiniGameLayer4* MiniGameLayer4::createMiniGameLayer(const char* name) {
    return createPooled<MiniGameLayer4>(name ? name : "");
}

bool MiniGameLayer4::init(const char*) {
    if (!MiniGameTouchLayer::init()) return false;
    lastIndex = -1;
    isCorrect = true;
    addBackground("GameMini/minigame4_bg.jpg");
    createTelephoneKeyLayer();
    for (int i = 0; i < answerLength; ++i) answerDigits[i] = answerText[i] - '0';
    return true;
}

void MiniGameLayer4::createTelephoneKeyLayer() {
    std::vector<MenuItem*> keys;
    for (const PadKey& k : padKeys) {
        std::string picture = std::string("GameMini/telephone") + k.name + ".png";
        auto* key = PictureItem::create(picture, picture, nullptr);
        key->setCallback([this, key](Ref*) { menuItemCallback(key); });
        key->setName(k.name);
        key->setTag(k.tag);
        key->setPosition(atWindow(k.x, k.y));
        keys.push_back(key);
    }
    Menu* pad = Menu::createWithArray(keys);
    pad->setPosition(Vec2(0, 0));
    addChild(pad, 1);

    Sprite* screen = Sprite::create("GameMini/telephoneText.png");
    screen->setPosition(atWindow(0.5, 0.86));
    addChild(screen, 2);
    display = blackText(32);
    display->setName(displayName);
    display->setPosition(atWindow(0.5, 0.86));
    addChild(display, 2);

    addButton("GameMini/GoButton.png", callButtonName, 0.7, 0.26,
              [this](Ref* sender) { menuGoCallback(sender); });
}

const std::string& MiniGameLayer4::dialled() const {
    return display->getString();
}

void MiniGameLayer4::menuItemCallback(MenuItem* key) {
    // lastIndex is the position of the last key taken, -1 before the first. After seven keys it is
    // 6, and an eighth is ignored without a sound.
    if (lastIndex >= answerLength - 1) return;
    ++lastIndex;
    playGameEffectMusic(dialSound);
    display->setString(display->getString() + key->getName());
    // A wrong key cannot be taken back: isCorrect stays false for the rest of this layer's
    // dialling.
    if (key->getTag() != digitTag + answerDigits[lastIndex]) isCorrect = false;
}

void MiniGameLayer4::menuGoCallback(Ref*) {
    MiniGameLayer* frame = MiniGameLayer::frameOf(this);
    if (!frame) return;
    if (isCorrect && lastIndex == answerLength - 1) {
        if (bar()) bar()->removeItemImage(coinItem);
        ProgressFlags::setBool(Flag::minigame04, true);
        playGameEffectMusic(callSound);
        // The battery is the player's from this moment, and the chapter of
        // the call is pending: leaving the room or closing the game before
        // the reward arrives loses neither.
        if (GameMainItem* battery = ItemState::record(batteryItem); battery && bar())
            bar()->setItemIsEnable(battery);
        StoryChapter::promise(rewardChapter);
        TimedSequence::start(rewardDelay, [] { playAnotherSound(rewardDelay); });
    } else {
        ProgressFlags::setBool(Flag::minigame04, false);
        frame->sayOnOpener({"12L1A"}, 0);
        playGameEffectMusic(callSound);
    }
    frame->close();
}

void MiniGameLayer4::playAnotherSound(float) {
    playGameEffectMusic(callSound);
    if (bar()) bar()->changeItemImage(batteryItem);
    StoryChapter::push(rewardChapter);
}
