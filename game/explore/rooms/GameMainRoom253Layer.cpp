#include "game/explore/rooms/GameMainRoom253Layer.h"

#include "game/items/ItemState.h"

namespace {

constexpr int penLightItem = 42;
constexpr const char* emptyHolder = "GameMain/GameMainClick/human_bracket.png";
constexpr const char* holderWithPen = "GameMain/GameMainClick/human_bracket_pen.png";

} // namespace

GameMainRoom253Layer* GameMainRoom253Layer::create() {
    return engine::createPooled<GameMainRoom253Layer>();
}

void GameMainRoom253Layer::createObjects() {
    penLight_ = ItemState::record(penLightItem);
    holder_ = addPicture(ItemState::isUsed(penLight_) ? holderWithPen : emptyHolder, 0.44f, 0.611f);
}

// Changes the picture only. Taps go by the item record, so the caller has to keep that record in
// step with inHolder.
void GameMainRoom253Layer::showPenLight(bool inHolder) {
    holder_->setTexture(inHolder ? holderWithPen : emptyHolder);
}

bool GameMainRoom253Layer::tapObjects(engine::Vec2 p) {
    if (!hits(holder_, p)) return false;
    openView(253, ItemState::isUsed(penLight_) ? 2535 : 2534);
    return true;
}
