// What a tap on a close-up view does. Four views (221, 261, 2614, 151) have
// rules of their own that replace all others; four more answer a tap anywhere
// on the photograph; the rest answer a tap on their hotspot, by view.

#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/dialogue/DialogueEndCodes.h"
#include "game/explore/rooms/GameMainRoom241Layer.h"
#include "game/explore/rooms/GameMainRoom253Layer.h"
#include "game/explore/rooms/GameMainRoomLayer.h"
#include "game/explore/rooms/RoomHotspots.h"
#include "game/items/ItemState.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "game/story/StoryChapter.h"

using namespace engine;
using ItemState::inHand;
using ItemState::isTaken;
using ItemState::isUsed;

namespace {

// Item ids of the rules.
constexpr int binoculars = 1, blackLight = 2, iceCoffee = 14, coffeeTicket = 7, medal = 8, figure = 12,
              tablet = 11, board3 = 13, tambourine = 22, tenYen = 27, boardTwo = 31, paper = 34, answer = 35,
              pen = 36, musicPaper = 37, driver = 39, board1 = 40, ticket = 41, penLight = 42,
              specialTicket = 43, fiveYen = 44, battery = 26;
// Told once the telescope has swept over the town (end code 30550).
constexpr int telescopeChapter = 550;
// The corner man's story: the memo of his riddle, and the chapter his
// figure and ticket lead into.
constexpr int cornerManMemo = 34, cornerManMemoValue = 2;
constexpr int cornerManChapter = 650;
// The hint chapter of the iced coffee obtained.
constexpr int coffeeHintStatus = 4;
// The memo the television's first picture earns (its line's event 500321).
constexpr int tvOnMemo = 32, tvOnMemoValue = 1;

// Never shown: only its size is read, as the unit of the areas in insideTemporaryArea.
constexpr const char* yellowPicture = "GameMain/yellowPoint.png";
constexpr int noteRecordValue = 5;
// The "notelist" entry recorded by the first look under the coin shelf.
constexpr int coinShelfNote = 11;
constexpr int fallingBoardZOrder = 15;

} // namespace

// isGroupA and groupAHotspot both read this table, so a row added here gives a view its rule and
// also shuts it out of touchAnywhere, penOnShelf and groupC.
const GameViewPointActionLayer::ViewRule GameViewPointActionLayer::groupARules[] = {
    {221, &GameViewPointActionLayer::rule221},
    {261, &GameViewPointActionLayer::rule261},
    {2614, &GameViewPointActionLayer::rule2614},
    {151, &GameViewPointActionLayer::rule151},
};

// View 253 has no row because its rule returns whether it applied; groupC calls it directly. A
// view that also had a row in groupARules would never reach this table.
const GameViewPointActionLayer::ViewRule GameViewPointActionLayer::groupCRules[] = {
    {11, &GameViewPointActionLayer::rule11},     {111, &GameViewPointActionLayer::rule111},
    {121, &GameViewPointActionLayer::rule121},   {182, &GameViewPointActionLayer::rule182},
    {222, &GameViewPointActionLayer::rule222},   {231, &GameViewPointActionLayer::rule231},
    {1531, &GameViewPointActionLayer::rule1531}, {1711, &GameViewPointActionLayer::rule1711},
    {1712, &GameViewPointActionLayer::rule1712}, {2411, &GameViewPointActionLayer::rule2411},
    {2412, &GameViewPointActionLayer::rule2412}, {2413, &GameViewPointActionLayer::rule2413},
    {2621, &GameViewPointActionLayer::rule2621},
};

// Gives a pointer into the static table, so it stays valid; if an id had two rows, the first would
// win.
const GameViewPointActionLayer::ViewRule* GameViewPointActionLayer::ruleOf(std::span<const ViewRule> rules,
                                                                           int v) {
    for (const ViewRule& row : rules)
        if (row.viewPointId == v) return &row;
    return nullptr;
}

bool GameViewPointActionLayer::isGroupA() const {
    return ruleOf(groupARules, viewPointId) != nullptr;
}

bool GameViewPointActionLayer::hitsHotspot(Vec2 p) const {
    // The pointer is null once rule11 or rule182 has removed the spot. The box follows the
    // sprite's scale but not its visibility, which is why rule2411 and rule2412 test isVisible
    // themselves.
    return hotspot && hotspot->getParent() && hotspot->getBoundingBox().containsPoint(p);
}

// ---- Group A ----

bool GameViewPointActionLayer::groupAExtraSpots(Vec2 p) {
    if (viewPointId == 221) {
        Node* spot = background->getChildByTag(coinShelfSpotTag);
        if (!spot || !spot->getBoundingBox().containsPoint(p)) return false;
        // Opened on the room, not on this view, and without a hotspot.
        openViewOver(owningRoom(), 2214, 0, 0);
        // Only an entry of 4 is turned into 1 and triggers the memo action; later taps just open
        // view 2214.
        if (GameMainRoomLayer::noteEntry(coinShelfNote) == 4) {
            GameMainRoomLayer::setNoteEntry(coinShelfNote, 1);
            doMemoListAction(1);
        }
        isHandled = true;
        return true;
    }
    if (viewPointId != 2614) return false;
    // Visibility marks what is still to be collected: rule2614 shows the board and the coin, and a
    // tap here hides the one it gives. The board is tested first, so where the two overlap the
    // first tap takes the board and the next one the coin. Once a picture is hidden, its place
    // falls through to the hotspot.
    if (boardSprite && boardSprite->isVisible() && boardSprite->getBoundingBox().containsPoint(p)) {
        boardSprite->setVisible(false);
        progressEvent("ナゾの板２ゲット（お賽銭）表示");
        give(boardTwo);
        ProgressFlags::setInt(Flag::keyHintStatus, 6);
        return true;
    }
    if (coinSprite && coinSprite->isVisible() && coinSprite->getBoundingBox().containsPoint(p)) {
        coinSprite->setVisible(false);
        progressEvent("１０円玉表示");
        give(tenYen);
        return true;
    }
    return false;
}

void GameViewPointActionLayer::groupAHotspot() {
    if (const ViewRule* row = ruleOf(groupARules, viewPointId)) (this->*row->rule)();
}

void GameViewPointActionLayer::rule221() {
    // The order of the tests matters: used up comes first, then not yet taken, then the missing
    // medal, and only then whether the binoculars are in hand.
    if (isUsed(binoculars)) {
        box({"22F3A"});
    } else if (!isTaken(binoculars)) {
        box({"22F1A", "22F1B"}, 2212);
    } else if (!isTaken(medal)) {
        return; // the scope is taken but not its medal: nothing yet
    } else if (inHand(binoculars)) {
        box({"22F4A"}, 2211);
        playGameEffectMusic("GameMusic/music_item_scope.mp3");
    } else {
        box({"22F2A"});
    }
    isHandled = true;
}

void GameViewPointActionLayer::rule261() {
    if (!inHand(tablet)) return;
    // Spot 2614 only puts the tablet in place; the rack lights later, when penLightIn finds the
    // tablet used. Spot 2615 lights it at once through tabletLit. Either way the tablet is used
    // up.
    if (hotspotId == 2614) {
        hotspot->setTexture(tabletBack);
        hotspot->setScale(1);
        take(tablet);
        isHandled = true;
    } else if (hotspotId == 2615) {
        isHandled = true;
        box({"25R0A"});
        hotspot->setTexture(tabletFront);
        hotspot->setScale(1);
        take(tablet);
        setBgSpriteStateOnViewPoint(2);
        tabletLit();
    }
}

// The pen light and the tablet are both in place: the rack of room 261 is
// lit, and once the figure stands in room 263 the board falls.
void GameViewPointActionLayer::tabletLit() {
    // Reached from either side: from rule261 when the tablet comes last, from penLightIn when the
    // light does. Room 263 goes to 1 here and on to 2 only if the figure is already used.
    setRoomStatus(261, 2);
    // From room 253 only the stored status changes, since room 261 is not the one under this view.
    if (roomId == 261)
        if (GameMainBaseLayer* room = owningRoom()) room->setBgSpriteState();
    setRoomStatus(263, 1);
    setRoomStatus(252, 2);
    if (!isUsed(figure)) return;
    setRoomStatus(263, 2);
    setRoomStatus(262, 1);
    // startFallingBoard sets this flag, so lighting the rack again later does not drop the board a
    // second time.
    if (!ProgressFlags::getBool(Flag::isHavingGlassOne)) {
        auto* falling = createGameViewPointActionLayer(262, 0, roomId);
        if (falling) addChild(falling, fallingBoardZOrder, roomChildName);
    }
}

void GameViewPointActionLayer::rule151() {
    if (inHand(coffeeTicket) && !isUsed(coffeeTicket)) {
        take(coffeeTicket);
        // The iced coffee is the player's from now (its lines give it to
        // the bar), and the hint chapter moves on with it.
        reserve(iceCoffee);
        ProgressFlags::setInt(Flag::keyHintStatus, coffeeHintStatus);
        box({"15F1A", "15F1B", "15F1C"}, 151);
    } else {
        box({"15F0A"});
    }
    isHandled = true;
}

void GameViewPointActionLayer::rule2614() {
    if (inHand(fiveYen)) {
        take(fiveYen);
        // The coin is spent for good: the chapter at the end of the
        // telescope's sweep is pending from now.
        StoryChapter::promise(telescopeChapter);
        if (boardSprite) boardSprite->setVisible(true);
        if (coinSprite) coinSprite->setVisible(true);
        isHandled = true;
        box({"26F5A", "26F5B"}, 2614);
    } else {
        box({isUsed(fiveYen) ? "26F5A2" : "26F5A1"});
    }
}

// ---- Group B: a tap anywhere on the photograph ----

bool GameViewPointActionLayer::insideTemporaryArea(float x, float y, Vec2 p) const {
    // The fractions give the centre of the area, not a corner. With a 1 x 1 unit picture and a 640
    // x 960 photograph, (0.5, 0.5) covers x from 100 to 540 and y from 320 to 640.
    const Size unit = Sprite::create(yellowPicture)->getContentSize();
    const Size& size = background->getContentSize();
    const float w = 440 * unit.width, h = 320 * unit.height;
    return Rect(x * size.width - w / 2, y * size.height - h / 2, w, h).containsPoint(p);
}

void GameViewPointActionLayer::touchAnywhere(Vec2 p) {
    // Reached by every view outside group A, with or without a hotspot. Only the 2624 figure
    // branch sets isHandled, so the other answers leave the plain tap sound possible.
    switch (viewPointId) {
    case 2622:
        if (!ProgressFlags::getBool(Flag::isHavingGlassOne) && insideTemporaryArea(0.5f, 0.5f, p)) {
            background->setTexture("GameMain/GameViewPoint/viewPoint_f26_0.jpg");
            box({"F260A"});
        }
        break;
    case 2624:
        // viewPointId stays 2624 after the picture changes to 2625, so the used figure is what
        // ends this case.
        if (isUsed(figure) || !insideTemporaryArea(0.5f, 0.6f, p)) break;
        if (inHand(figure)) {
            isHandled = true;
            playGameEffectMusic("GameMusic/music_item_stool.mp3");
            background->setTexture("GameMain/GameViewPoint/point_view_2625_0.jpg");
            take(figure);
        } else {
            sayWords("26R1B", "_500401");
        }
        break;
    case 2215:
    case 2322:
        if (noteState != 4 || !noteSprite || !noteSprite->getBoundingBox().containsPoint(p)) break;
        // The note is hidden rather than removed: its box still catches the next tap, which then
        // says there is nothing more.
        if (noteSprite->isVisible()) {
            noteSprite->setVisible(false);
            GameMainRoomLayer::openNote(noteIndex, noteRecordValue);
        } else {
            sayNothingMore();
        }
        break;
    default:
        break;
    }
}

void GameViewPointActionLayer::penOnShelf(Vec2 p) {
    // Not a full stop for the tap: touchMethod goes on to test the hotspot with the same point.
    if (hotspotId != 121 || isTaken(pen)) return;
    Node* shelfPen = background->getChildByTag(penTag);
    if (!shelfPen || !shelfPen->getBoundingBox().containsPoint(p)) return;
    give(pen);
    shelfPen->removeFromParent();
    isHandled = true;
}

// ---- Group C: a tap on the hotspot, by view ----

bool GameViewPointActionLayer::groupC() {
    // A view with a row counts as handled even when its rule does nothing, which keeps the plain
    // tap sound silent. A view without a row returns false, as does 253 with a spot its rule does
    // not know.
    if (viewPointId == 253) return rule253();
    const ViewRule* row = ruleOf(groupCRules, viewPointId);
    if (row) (this->*row->rule)();
    return row != nullptr;
}

void GameViewPointActionLayer::rule11() {
    // Pointer and id are both cleared, so no later tap can reach the removed sprite, and
    // menuCallback sees hotspot 0 on leaving.
    hotspot->removeFromParent();
    hotspot = nullptr;
    give(ticket);
    hotspotId = 0;
    teachingMethod();
    // Room 011 hides its ticket picture itself, every frame, once the ticket
    // is taken.
}

void GameViewPointActionLayer::rule111() {
    if (ProgressFlags::getBool(Flag::isTvPoserLineOn)) {
        sayWords("11F0A", "_500311");
        return;
    }
    setBgSpriteStateOnViewPoint(1);
    ProgressFlags::setInt(Flag::keyHintStatus, 5);
    ProgressFlags::setBool(Flag::isTvPoserLineOn, true);
    // The television stays on, so the memo of its first picture is saved
    // with it; the line's memo event shows its stamp.
    DialogueEndCodes::recordMemo(tvOnMemo, tvOnMemoValue);
    sayWords("11F1A", "_500321");
}

void GameViewPointActionLayer::rule121() {
    // A taken battery ends the matter whatever is in hand; otherwise the ten yen is tried before
    // the five.
    if (isTaken(battery))
        box({"12L0A"});
    else if (inHand(tenYen))
        openMiniGame(owningRoom(), "minigame_04", 1000);
    else if (inHand(fiveYen))
        box({"TEL12LA"});
    else
        sayWords("TEL12LB", "_500301");
}

void GameViewPointActionLayer::rule182() {
    give(blackLight);
    hotspot->removeFromParent();
    hotspot = nullptr;
    hotspotId = 0;
    box({"18F0A"});
}

void GameViewPointActionLayer::rule222() {
    // The puzzle opens on this view until its flag is set; from then on the same spot leads to
    // view 2212.
    if (!ProgressFlags::getBool(Flag::minigame02))
        openMiniGame(this, "minigame_02", 4);
    else
        openViewOver(this, 2212, 0, 0);
}

void GameViewPointActionLayer::rule231() {
    if (isTaken(medal))
        box({"23F0A"});
    else if (!ProgressFlags::getBool(Flag::minigame03))
        openMiniGame(this, "minigame_03", 104);
}

bool GameViewPointActionLayer::rule253() {
    if (hotspotId == 2535 && isUsed(penLight)) hotspotId = 2534;
    if (hotspotId != 2534) return false;
    if (isUsed(penLight)) {
        penLightBack();
        return true;
    }
    if (inHand(penLight)) {
        penLightIn();
    } else {
        sayWords("25F1A", "_500381");
    }
    return true;
}

void GameViewPointActionLayer::penLightBack() {
    // The used mark is cleared before the bar gives the light back, so that it can be put in
    // again.
    if (GameMainItem* light = ItemState::record(penLight)) light->setIsUsed(0);
    give(penLight);
    hotspot->setTexture("GameMain/GameViewPoint/viewPoint_2534.png");
    setBgSpriteStateOnViewPoint(0);
    for (int room : {252, 253}) setRoomStatus(room, 0);
    if (GameMainBaseLayer* room = owningRoom()) room->setBgSpriteState();
    if (auto* room = dynamic_cast<GameMainRoom253Layer*>(owningRoom())) room->showPenLight(false);
    // Undoes tabletLit as well. The tablet stays used, so putting the light back in lights the
    // rack again from penLightIn.
    for (int room : {261, 262, 263}) setRoomStatus(room, 0);
}

void GameViewPointActionLayer::penLightIn() {
    playGameEffectMusic("GameMusic/music_Item_light.mp3");
    hotspot->setTexture("GameMain/GameViewPoint/viewPoint_2535.png");
    take(penLight);
    setBgSpriteStateOnViewPoint(1);
    for (int room : {252, 253}) setRoomStatus(room, 1);
    if (GameMainBaseLayer* room = owningRoom()) room->setBgSpriteState();
    if (auto* room = dynamic_cast<GameMainRoom253Layer*>(owningRoom())) room->showPenLight(true);
    // Room 261 gets 1 for the light alone; if the tablet is already placed, tabletLit raises it
    // and room 252 to 2.
    setRoomStatus(261, 1);
    if (!isUsed(tablet)) {
        box({"25R1A"});
    } else {
        box({"25R1A", "25R0A"});
        tabletLit();
    }
}

void GameViewPointActionLayer::rule1531() {
    isHandled = true;
    // At most one board goes in per tap, the first one in hand in the order 40, 32, 13; the same
    // index picks its glass sprite. With none in hand, view 1533 opens instead.
    for (int i = 0; i < 3; ++i) {
        if (!inHand(frameBoards[i])) continue;
        playGameEffectMusic("GameMusic/music_Item_board.mp3");
        glassSprites[i]->setTexture(glassPicture(i));
        take(frameBoards[i]);
        const int placed = boardsInFrame();
        box({placed == 1 ? "15F3A" : placed == 2 ? "15F3B" : "15F3C"});
        return;
    }
    openViewOver(this, 1533, 0, 26);
}

void GameViewPointActionLayer::rule1711() {
    Node* band = background->getChildByName(bandName);
    // showBandms sets this tag when the performance ends. Putting it back to 0 keeps a further tap
    // from starting the talk again, and while the pictures run the tag is 1 to 4.
    if (band && band->getTag() == bandLastStep) {
        box({"17F5A", "17F5B", "17F5C", "17F5D"}, 1710);
        band->setTag(0);
    } else if (isUsingDrum) {
        playGameEffectMusic("GameMusic/SE-useRentalscope.mp3");
        bandmPlayMusic();
        // Cleared so that one use of the drum gives one performance.
        isUsingDrum = false;
    } else if (!inHand(tambourine)) {
        box({isTaken(driver) ? "17F0A" : "17F0B"});
    }
}

void GameViewPointActionLayer::rule1712() {
    // As in rule151, the paper is used up and the ticket reserved before the long talk starts.
    // Later taps find the paper used and get 17F3A.
    if (inHand(musicPaper)) {
        take(musicPaper);
        reserve(specialTicket);
        box({"17F2B", "17F2C", "17F2D", "17F2E", "17F2F", "17F2G", "17F2H", "17F2I", "17F2J", "17F2K",
             "17F2L", "17F2M"},
            1713);
    } else {
        box({isUsed(musicPaper) ? "17F3A" : "17F2A"});
    }
}

void GameViewPointActionLayer::rule2411() {
    if (!hotspot->isVisible()) return;
    if (!inHand(paper)) {
        box({"24F2A"});
        return;
    }
    hotspot->setName("kadobito_atari");
    take(paper);
    reserve(answer);
    reserve(figure);
    // The ticket comes at the end of the story the box starts, through two
    // close-ups; reserved now, no way out of that story can lose it. The
    // paper is spent for good, so its memo is saved with it (the lines show
    // its stamp later) and the chapter at the story's end is pending.
    reserve(coffeeTicket);
    DialogueEndCodes::recordMemo(cornerManMemo, cornerManMemoValue);
    StoryChapter::promise(cornerManChapter);
    box({"24F1B", "24F1C", "24F1D", "24F1E", "24F1F", "24F1G", "24F1H", "24F1I"}, 10001);
    if (GameMainBaseLayer* room = owningRoom())
        for (const char* person : {"kadobito_1", "kadobito_2"})
            if (Node* picture = room->background->getChildByName(person)) picture->setVisible(false);
}

void GameViewPointActionLayer::rule2412() {
    if (!hotspot->isVisible()) return;
    if (!inHand(paper)) {
        box({"24F2B"});
        return;
    }
    // Unlike rule2411, this does not take the paper, so it is still there for the other spot.
    hotspot->setName("kadobito_bazure");
    box({"24F_2B", "24F_2C", "24F_2D", "24F_2E", "24F_2F", "24F_2G", "24F_2H", "24F_2I", "24F_2J", "24F_2K",
         "24F_2L", "24F_2M", "24F_2N"},
        2412);
    if (auto* room = dynamic_cast<GameMainRoom241Layer*>(owningRoom())) room->removePeople2();
}

void GameViewPointActionLayer::rule2413() {
    // A ticket that was taken but is not in hand gets 24F3B; one never taken gets 24F3A.
    if (inHand(specialTicket))
        startRide(false);
    else
        box({isTaken(specialTicket) ? "24F3B" : "24F3A"});
}

void GameViewPointActionLayer::rule2621() {
    background->setTexture("GameMain/GameViewPoint/point_view_2622_0.jpg");
    // The sprite stays, but touchMethod tests the id first, so board 3 is given once per opening.
    // viewPointId stays 2621 although the picture is now that of 2622, so touchAnywhere's case for
    // 2622 does not apply.
    hotspotId = 0;
    progressEvent("ナゾの板３ゲット（レーザポインタ）表示");
    give(board3);
    // The hint moves to 7 here only if the other two boards were taken before this one.
    if (isTaken(boardTwo) && isTaken(board1)) ProgressFlags::setInt(Flag::keyHintStatus, 7);
}
