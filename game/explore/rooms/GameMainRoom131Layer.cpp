#include "game/explore/rooms/GameMainRoom131Layer.h"

#include "game/items/GameMainItemView.h"
#include "game/items/ItemState.h"

namespace {

constexpr int clipItem = 19;
constexpr int penItem = 38;
// The end code whose end gives the pen.
constexpr int penEndCode = 131;

} // namespace

GameMainRoom131Layer* GameMainRoom131Layer::create() {
    return engine::createPooled<GameMainRoom131Layer>();
}

void GameMainRoom131Layer::createObjects() {
    clip_ = ItemState::record(clipItem);
    pen_ = ItemState::record(penItem);
    addNote(3, 37, 0.149f, 0.735f);
    gap_ = addTapArea("gap", 200, 350, 0.95f, 0.5f);
}

bool GameMainRoom131Layer::tapObjects(engine::Vec2 p) {
    if (tapNote(p)) return true;
    // Once the pen is taken the gap stops answering, so neither line is said again.
    if (ItemState::isTaken(pen_) || !hits(gap_, p)) return false;
    if (ItemState::held() == clipItem) {
        useUpItem(clipItem);
        // Without an item bar this step is skipped and the line is still said.
        if (GameMainItemView* view = bar()) view->setItemIsEnable(pen_);
        say("13L2A", penEndCode);
    } else {
        sayWords("13L0A", "_500361");
    }
    return true;
}
