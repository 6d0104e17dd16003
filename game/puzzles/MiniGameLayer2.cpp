#include "game/puzzles/MiniGameLayer2.h"

#include "game/app/NativeInterface.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/dialogue/DialogueEndCodes.h"
#include "game/puzzles/MiniGameLayer.h"
#include "game/puzzles/RandomSource.h"

#include <cstdio>

using namespace engine;

namespace {

const char* const turnSound = "GameMusic/music_word_in.mp3";
constexpr int tileZOrder = 1;
constexpr int hintKeyFound = 2;
// The memo of close-up 2213's thanks.
constexpr int thanksMemo = 5, thanksMemoValue = 1;

// The tile's picture: frame "Halvard<version>_<tile number>.jpg" of the
// version's sheet; a placeholder of the tile's size when the frame is missing.
Sprite* tileSprite(int version, int number) {
    char frame[32];
    std::snprintf(frame, sizeof frame, "Halvard%d_%d.jpg", version, number);
    if (Sprite* tile = Sprite::createWithFrameName(frame)) return tile;
    Sprite* missing = Sprite::create(std::string("GameMini/tower/") + frame);
    missing->setContentSize(Size(MiniGameLayer2::tileSize, MiniGameLayer2::tileSize));
    return missing;
}

} // namespace

MiniGameLayer2* MiniGameLayer2::createMiniGameLayer(const char* name) {
    return createPooled<MiniGameLayer2>(name ? name : "");
}

bool MiniGameLayer2::init(const char*) {
    if (!MiniGameTouchLayer::init()) return false;
    addBackground("GameMini/minigame2_bg.jpg");
    for (int version = 1; version <= versionCount; ++version) {
        char sheet[64];
        std::snprintf(sheet, sizeof sheet, "GameMini/tower/Halvard%d_default.plist", version);
        FrameAtlas::getInstance()->addSheet(sheet);
    }
    for (int& version : tileVersions) version = RandomSource::uniform(1, versionCount);
    createHalvardPicture();

    addButton("GameMini/GoButton.png", confirmButtonName, 0.7, 0.28,
              [this](Ref* sender) { menuGoCallback(sender); });
    return true;
}

// gridOrigin is the centre of the top left tile, and y falls row by row. Index 5 is column 2, row
// 1, so it lies 320 right of the origin and 160 below it.
Vec2 MiniGameLayer2::tileCentre(int index) const {
    return Vec2(gridOrigin.x + tileSize * float(index % 3), gridOrigin.y - tileSize * float(index / 3));
}

void MiniGameLayer2::placeTile(int index) {
    removeChildByTag(index + 1, true);
    Sprite* tile = tileSprite(tileVersions[index], index + 1);
    tile->setPosition(tileCentre(index));
    addChild(tile, tileZOrder, index + 1);
}

void MiniGameLayer2::createHalvardPicture() {
    Size win = Stage::getInstance()->getDesignSize();
    gridOrigin = Vec2(0.5f * win.width - tileSize, 0.5f * win.height + tileSize + 100);
    for (int i = 0; i < tileCount; ++i) placeTile(i);
}

void MiniGameLayer2::updateHalvardPicture(int row, int column) {
    playGameEffectMusic(turnSound);
    int index = row * 3 + column;
    // Wraps from the last version to the first: 3 becomes 4, while 5 % 5 + 1 gives 1.
    tileVersions[index] = tileVersions[index] % versionCount + 1;
    placeTile(index);
}

void MiniGameLayer2::setTileVersion(int index, int version) {
    tileVersions[index] = version;
    placeTile(index);
}

bool MiniGameLayer2::isSolved() const {
    for (int version : tileVersions)
        if (version != rightVersion) return false;
    return true;
}

void MiniGameLayer2::onTouchEnded(Touch* touch, Event*) {
    Vec2 p = convertTouchToNodeSpace(touch);
    for (int n = 1; n <= tileCount; ++n) {
        Node* tile = getChildByTag(n);
        // Returning at the first hit keeps a point on a shared edge from turning two tiles. Tag 6
        // gives row 1, column 2.
        if (tile && tile->getBoundingBox().containsPoint(p)) {
            updateHalvardPicture((n - 1) / 3, (n - 1) % 3);
            return;
        }
    }
}

void MiniGameLayer2::menuGoCallback(Ref*) {
    NativeInterface::reportProgress("ミニゲーム2クリア表示");
    MiniGameLayer* frame = MiniGameLayer::frameOf(this);
    if (!frame) return;
    bool otherLanguage = ProgressFlags::getBool(Flag::isAnotherLanguage);
    if (isSolved()) {
        // Solved for good: the memo the thanks of close-up 2213 tell of
        // (code 500051) is saved with it, as they are never shown again.
        ProgressFlags::setBool(Flag::minigame02, true);
        DialogueEndCodes::recordMemo(thanksMemo, thanksMemoValue);
        ProgressFlags::setInt(Flag::keyHintStatus, hintKeyFound);
        playGameEffectMusic(otherLanguage ? "GameMusic/tawabo_success_o.mp3"
                                          : "GameMusic/tawabo_success.mp3");
        frame->sayOnOpener({"22F7A"}, 2213);
    } else {
        playGameEffectMusic(otherLanguage ? "GameMusic/tawabo_fail_o.mp3" : "GameMusic/tawabo_fail.mp3");
        ProgressFlags::setBool(Flag::minigame02, false);
        frame->sayOnOpener({"22F6A", "22F6B"}, 0);
    }
    frame->close();
}
