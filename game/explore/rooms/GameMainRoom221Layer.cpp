#include "game/explore/rooms/GameMainRoom221Layer.h"

#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/items/ItemState.h"

namespace {

constexpr int binocularsItem = 1;
constexpr int medalItem = 8;
// Shared by the creation of the area and its tap test, so both use the same rectangle.
constexpr GameMainRoomLayer::YellowArea underCounter{75, 176, 0.344f, 0.129f};

} // namespace

GameMainRoom221Layer* GameMainRoom221Layer::create() {
    return engine::createPooled<GameMainRoom221Layer>();
}

void GameMainRoom221Layer::createObjects() {
    binoculars_ = ItemState::record(binocularsItem);
    medal_ = ItemState::record(medalItem);
    counter_ = addTapArea("binoculars counter", 345, 421, 0.585f, 0.388f, 2);
    addYellowArea("under the counter", underCounter);
}

bool GameMainRoom221Layer::tapObjects(engine::Vec2 p) {
    if (hits(counter_, p)) {
        // Tested first: with the binoculars used, this line is said even if the medal is taken,
        // and view 221 stays shut.
        if (ItemState::isUsed(binoculars_)) {
            say("22L0A");
        } else if (ItemState::isTaken(medal_)) {
            playGameEffectMusic("GameMusic/SE-common-move.mp3");
            ProgressFlags::setInt(Flag::specialFocusViewId, 1);
            openView(221, 221);
        } else {
            say("22L1B");
        }
        return true;
    }
    if (!hitsYellowArea(underCounter, p)) return false;
    openView(2215, 700016);
    return true;
}
