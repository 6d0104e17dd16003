#include "game/explore/rooms/GameMainRoom261Layer.h"

#include "game/data/Sound.h"
#include "game/items/ItemState.h"

namespace {

constexpr int penLightItem = 42;
constexpr int tabletItem = 11;
constexpr int rackView = 261;

} // namespace

GameMainRoom261Layer* GameMainRoom261Layer::create() {
    return engine::createPooled<GameMainRoom261Layer>();
}

void GameMainRoom261Layer::createObjects() {
    penLight_ = ItemState::record(penLightItem);
    tablet_ = ItemState::record(tabletItem);
    rack_ = addTapArea("votive rack", 120, 320, 0.27f, 0.47f);
    offeringBox_ = addTapArea("offering box", 250, 300, 0.57f, 0.25f);
}

bool GameMainRoom261Layer::tapObjects(engine::Vec2 p) {
    if (hits(rack_, p)) {
        const bool light = ItemState::isUsed(penLight_), tablet = ItemState::isUsed(tablet_);
        // Both must be tested first, or the single cases would catch it. With only item 42 used
        // the result is 26F2A and 2615; with neither, 26F1A and 2614.
        if (light && tablet) {
            say("26F4A");
            openView(rackView, 2616);
        } else if (light) {
            say("26F2A");
            openView(rackView, 2615);
        } else if (tablet) {
            say("26F3A");
            openView(rackView, 2617);
        } else {
            sayWords("26F1A", "_500391");
            openView(rackView, 2614);
        }
        return true;
    }
    if (!hits(offeringBox_, p)) return false;
    playGameEffectMusic("GameMusic/SE-common-move.mp3");
    // Here 2614 is the view id, while for the rack it is a variant of view 261.
    openView(2614, 264);
    return true;
}
