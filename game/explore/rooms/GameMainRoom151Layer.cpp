#include "game/explore/rooms/GameMainRoom151Layer.h"

#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"

GameMainRoom151Layer* GameMainRoom151Layer::create() {
    return engine::createPooled<GameMainRoom151Layer>();
}

void GameMainRoom151Layer::createObjects() {
    counter_ = addTapArea("cafe counter", 321, 732, 0.254f, 0, 2);
}

bool GameMainRoom151Layer::tapObjects(engine::Vec2 p) {
    if (!hits(counter_, p)) return false;
    playGameEffectMusic("GameMusic/SE-common-move.mp3");
    // Stored before openView, so the number is already in place while the view opens.
    ProgressFlags::setInt(Flag::specialFocusViewId, 1);
    openView(151, 151);
    return true;
}
