#include "game/explore/rooms/GameMainRoom262Layer.h"

#include "game/data/ProgressFlags.h"
#include "game/items/ItemState.h"

namespace {

constexpr int boardItem = 13;
// The "notelist" entry recorded by the first look at the glass.
constexpr int glassNote = 41;
constexpr GameMainRoomLayer::YellowArea beyondGlass{115, 86, 0.66f, 0.4f};

} // namespace

GameMainRoom262Layer* GameMainRoom262Layer::create() {
    return engine::createPooled<GameMainRoom262Layer>();
}

void GameMainRoom262Layer::createObjects() {
    board_ = ItemState::record(boardItem);
    addNote(5, 17, 0.095f, 0.706f);
    glass_ = addTapArea("glass", 140, 70, 0.294f, 0.18f);
    addYellowArea("beyond the glass", beyondGlass);
}

bool GameMainRoom262Layer::tapObjects(engine::Vec2 p) {
    if (tapNote(p)) return true;
    if (hits(glass_, p)) {
        // View 2621 needs the flag set and the board not yet taken; the other cases open 2622,
        // with a line only while the flag is unset.
        if (!ProgressFlags::getBool(Flag::isHavingGlassOne)) {
            openView(2622, 0);
            say("26F9A");
        } else if (!ItemState::isTaken(board_)) {
            openView(2621, 2621);
        } else {
            openView(2622, 0);
        }
        // Runs for all three cases above, but only while the entry is 4.
        if (noteEntry(glassNote) == 4) {
            setNoteEntry(glassNote, 1);
            doMemoListAction(1);
        }
        return true;
    }
    if (!hitsYellowArea(beyondGlass, p)) return false;
    openView(2623, 0);
    return true;
}
