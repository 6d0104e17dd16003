#include "game/explore/rooms/GameMainRoom263Layer.h"

#include "game/data/GameMainRoom.h"
#include "game/data/Sound.h"
#include "game/items/ItemState.h"
#include "game/puzzles/GameViewPointActionLayer.h"

namespace {

constexpr int penLightItem = 42;
constexpr int tabletItem = 11;
constexpr int figureItem = 12;
constexpr const char* figurePicture = "GameMain/GameMainItem/item_ebisusan_small.png";
constexpr const char* litFigurePicture = "GameMain/GameMainItem/item_ebisusan_small_1.png";
// The board falls behind the glass of room 262 over this room.
constexpr int fallingBoardZOrder = 15;

} // namespace

GameMainRoom263Layer* GameMainRoom263Layer::create() {
    return engine::createPooled<GameMainRoom263Layer>();
}

void GameMainRoom263Layer::createObjects() {
    penLight_ = ItemState::record(penLightItem);
    tablet_ = ItemState::record(tabletItem);
    figure_ = ItemState::record(figureItem);
    addScopeWindow(315, 428, 0.225f, 0.65f, "26R0A");
    const bool lit = ItemState::isUsed(penLight_) && ItemState::isUsed(tablet_);
    figurePicture_ = addPicture(lit ? litFigurePicture : figurePicture, 0.824f, 0.294f);
    // Figure and pedestal share one spot and have opposite visibility, so one of them shows at
    // build time.
    figurePicture_->setVisible(ItemState::isUsed(figure_));
    pedestal_ = addTapArea("pedestal", 150, 101, 0.824f, 0.294f);
    pedestal_->setVisible(!ItemState::isUsed(figure_));
}

bool GameMainRoom263Layer::tapObjects(engine::Vec2 p) {
    if (tapScopeWindow(p)) return true;
    if (!hits(pedestal_, p)) return false;
    if (ItemState::held() == figureItem && ItemState::isUsed(tablet_) && ItemState::isUsed(penLight_))
        return placeFigure();
    openView(2624, 0);
    say("26R1A");
    return true;
}

// Called only after tapObjects has found the figure in hand and both other items used, so the lit
// picture needs no further test here.
bool GameMainRoom263Layer::placeFigure() {
    playGameEffectMusic("GameMusic/music_item_stool.mp3");
    // The status is written before setBgSpriteState so that the refreshed background can follow
    // it. Either record may be null and is then skipped.
    if (GameMainRoom* record = roomRecord(263)) record->setStatus(2);
    setBgSpriteState();
    if (GameMainRoom* record = roomRecord(262)) record->setStatus(1);
    childFadeIn(this, GameViewPointActionLayer::createGameViewPointActionLayer(262, 0, 263),
                fallingBoardZOrder);
    figurePicture_->setTexture(litFigurePicture);
    figurePicture_->setScale(1);
    figurePicture_->setVisible(true);
    // Hidden, the pedestal fails hits(), so the figure cannot be placed twice.
    pedestal_->setVisible(false);
    useUpItem(figureItem);
    return true;
}
