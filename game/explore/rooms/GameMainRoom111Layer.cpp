#include "game/explore/rooms/GameMainRoom111Layer.h"

#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/items/ItemState.h"

using namespace engine;

namespace {

constexpr int stepladderItem = 24;
constexpr int tvView = 111;
constexpr int litTvVariant = 1111;
constexpr int stepladderVariant = 111;
constexpr const char* cableSound = "GameMusic/music_item_cable.mp3";

bool tvHasPower() {
    return ProgressFlags::getBool(Flag::isTvPoserLineOn);
}

} // namespace

GameMainRoom111Layer* GameMainRoom111Layer::create() {
    return createPooled<GameMainRoom111Layer>();
}

void GameMainRoom111Layer::createObjects() {
    stepladder_ = ItemState::record(stepladderItem);
    tvLight_ = addPicture("GameMain/GameViewPoint/tvScreenLight.png", 0.415f, 0.89f, 2);
    tvLight_->setVisible(tvHasPower());
    stepladderPicture_ = addPicture("GameMain/GameMainItem/item_stepladder_small.png", 0.5f, 0.3f, 4);
    stepladderPicture_->setVisible(ItemState::isUsed(stepladder_));
}

void GameMainRoom111Layer::lightTheTv() {
    // Only ever turns the light on, so a call without power changes nothing.
    if (tvHasPower()) tvLight_->setVisible(true);
}

bool GameMainRoom111Layer::tapObjects(Vec2 p) {
    // The place is tested rather than the visible picture: the light is hidden while there is no
    // power, and a tap there must still get its line.
    if (hitsPlace(tvLight_, p)) {
        if (tvHasPower())
            openView(tvView, litTvVariant, cableSound);
        else
            say("11L0A");
        return true;
    }
    // The stepladder's place answers even at the end of a pan: the ladder is
    // set up wherever the finger lets go of it.
    if (!stepladderPicture_->getBoundingBox().containsPoint(p)) return false;
    // A standing ladder opens the view only while there is no power. With power the tap is still
    // claimed, but nothing opens.
    if (stepladderPicture_->isVisible() && touchState == 1) {
        if (!tvHasPower()) openView(tvView, stepladderVariant, cableSound);
        return true;
    }
    if (ItemState::held() != stepladderItem) return false;
    playGameEffectMusic("GameMusic/music_item_stool.mp3");
    useUpItem(stepladderItem);
    // createObjects reads the used state only when it runs, so the picture has to be shown here as
    // well.
    stepladderPicture_->setVisible(true);
    return true;
}
