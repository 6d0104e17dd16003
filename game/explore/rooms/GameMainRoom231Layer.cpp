#include "game/explore/rooms/GameMainRoom231Layer.h"

#include "game/data/ProgressFlags.h"
#include "game/items/ItemState.h"

namespace {

constexpr int medalItem = 8;
// The "notelist" entry recorded by the first look at the engraver.
constexpr int engraverNote = 4;

} // namespace

GameMainRoom231Layer* GameMainRoom231Layer::create() {
    return engine::createPooled<GameMainRoom231Layer>();
}

void GameMainRoom231Layer::createObjects() {
    medal_ = ItemState::record(medalItem);
    engraver_ = addTapArea("medal engraver", 225, 481, 0.486f, 0.365f, 1);
}

bool GameMainRoom231Layer::tapObjects(engine::Vec2 p) {
    if (!hits(engraver_, p)) return false;
    // An entry of 4 is still unrecorded; writing 1 keeps later taps from running doMemoListAction
    // again.
    if (noteEntry(engraverNote) == 4) {
        setNoteEntry(engraverNote, 1);
        doMemoListAction(1);
    }
    openView(231, 231);
    if (!ItemState::isTaken(medal_) && !ProgressFlags::getBool(Flag::minigame03))
        say({"23F1A", "23F1B", "23F1C", "23F1D"});
    return true;
}

void GameMainRoom231Layer::onArrow(int tag) {
    // With lockStatus2 at 1 even the right arrow takes the ordinary route.
    if (tag == tagArrowRight && ProgressFlags::getInt(Flag::lockStatus2) != 1)
        setReUp2();
    else
        GameMainRoomLayer::onArrow(tag);
}
