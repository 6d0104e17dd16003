// What a close-up view shows when it is built: its hotspot with the pictures
// that come with it, or, for a view without hotspot, the words spoken 0.5 s
// after it opened.

#include "game/data/ProgressFlags.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/rooms/GameMainRoomLayer.h"
#include "game/explore/rooms/RoomHotspots.h"
#include "game/items/ItemState.h"
#include "game/puzzles/GameViewPointActionLayer.h"

#include <cstdio>

using namespace engine;

namespace {

// Stretched to a row's hit size, this picture makes a touch area for a hotspot that has no picture
// of its own.
constexpr const char* whitePicture = "GameMain/whitePoint.png";
constexpr int hotspotZOrder = 2;
// Ids from here up belong to notes: the remainder after dividing by this number is the note's
// index, so 700016 gives 16.
constexpr int firstNoteHotspot = 700000;

// How a hotspot is drawn: the white point scaled to a hit size, a named
// picture, or the view's default picture "viewPoint_<hotspotId>.png".
struct HotspotRow {
    int hotspotId;
    const char* picture; // nullptr: the default picture
    // hitW alone decides how a row is drawn. Above 0, both sizes serve as scale factors and scale
    // is ignored; at 0, scale applies and the opacity is left alone.
    float hitW, hitH;    // 0 x 0: the picture as drawn
    float scale;
    Vec2 anchor;
    float x, y; // fractions of the photograph
};

constexpr Vec2 centre(0.5f, 0.5f);
constexpr Vec2 middleBottom(0.5f, 0);

constexpr HotspotRow hotspotRows[] = {
    {11, "GameMain/GameMainItem/item_ticket_small2.png", 0, 0, 1, centre, 0.5f, 0.5f},
    {111, whitePicture, 280, 180, 1, centre, 0.2f, 0.8f},
    {1111, whitePicture, 280, 180, 1, centre, 0.2f, 0.8f},
    {121, whitePicture, 130, 160, 1, centre, 0.72f, 0.51f},
    {151, nullptr, 0, 0, 1, centre, 0.48f, 0.51f},
    {221, nullptr, 0, 0, 1, centre, 0.33f, 0.471f},
    {231, whitePicture, 310, 221, 1, centre, 0.486f, 0.563f},
    {264, whitePicture, 240, 160, 1, middleBottom, 0.49f, 0.26f},
    {1531, whitePicture, 300, 300, 1, centre, 0.4f, 0.55f},
    {1711, whitePicture, 180, 374, 1, middleBottom, 0.51f, 0},
    {1712, whitePicture, 200, 320, 1, middleBottom, 0.5f, 0},
    {1821, "GameMain/GameMainItem/item_blacklight_1_small.png", 0, 0, 1, centre, 0.5f, 0.42f},
    {2221, whitePicture, 195, 155, 1, centre, 0.518f, 0.584f},
    {2411, nullptr, 0, 0, 1.5f, centre, 0.5f, 0.3f},
    {2412, nullptr, 0, 0, 1.5f, centre, 0.5f, 0.3f},
    {2413, whitePicture, 280, 360, 1, centre, 0.52f, 0.41f},
    {2534, nullptr, 0, 0, 1, centre, 0.575f, 0.44f},
    {2535, nullptr, 0, 0, 1, centre, 0.575f, 0.44f},
    {2614, whitePicture, 82, 80, 1, centre, 0.62f, 0.536f},
    {2615, whitePicture, 82, 80, 1, centre, 0.62f, 0.536f},
    {2616, GameViewPointActionLayer::tabletFront, 0, 0, 1, centre, 0.62f, 0.536f},
    {2617, GameViewPointActionLayer::tabletBack, 0, 0, 1, centre, 0.62f, 0.536f},
    {2621, whitePicture, 300, 250, 1, centre, 0.5f, 0.32f},
    // The notes' hotspots stay at the photograph's corner.
    {700003, whitePicture, 0, 0, 1, centre, 0, 0},
    {700016, whitePicture, 0, 0, 1, centre, 0, 0},
};

// Returns null for an id without a row, which addHotspot accepts: such a hotspot keeps the anchor,
// scale and position it was created with.
const HotspotRow* hotspotRow(int hotspotId) {
    for (const HotspotRow& row : hotspotRows)
        if (row.hotspotId == hotspotId) return &row;
    return nullptr;
}

// The words of a view opened without hotspot.
enum class Words { sayAtOnce, box, boxWhenTvHasPower, fallingBoard, boardShadows, telescopeSweep };

struct WordsRow {
    // Keyed by view, not by hotspot: 111 and 2615 stand in both tables, and each table is searched
    // with its own kind of id.
    int viewPointId;
    Words kind;
    // Null for the kinds that do not read it, and for 2213, whose two texts are listed in
    // scheduleShowWord.
    const char* key;   // the line, or the first of the box's lines
    const char* event; // sayAtOnce: the end-code suffix of the words
};

constexpr WordsRow wordsRows[] = {
    {223, Words::sayAtOnce, "22F0A", "_500151"},
    {243, Words::sayAtOnce, "24F0A", "_500131"},
    {263, Words::sayAtOnce, "26F0A", "_500141"},
    {283, Words::sayAtOnce, "28F0A", "_500121"},
    {182, Words::box, "18F0A", ""},
    {2212, Words::box, "22F5A", ""},
    {2214, Words::box, "22F9A", ""},
    {111, Words::boxWhenTvHasPower, "11L2A", ""},
    {2213, Words::box, nullptr, ""},
    {2321, Words::sayAtOnce, "23R0A", "_500021"},
    {2431, Words::sayAtOnce, "24R2A", "_500061"},
    {2623, Words::sayAtOnce, "26C1A", "_500381"},
    {2624, Words::sayAtOnce, "26R1A", "_500411"},
    {2831, Words::sayAtOnce, "28R2A", "_500181"},
    {262, Words::fallingBoard, nullptr, ""},
    {1533, Words::boardShadows, nullptr, ""},
    {2615, Words::telescopeSweep, nullptr, ""},
};

} // namespace

// Places a picture by fractions of the background's own size, so 0.5 on a background 600 wide is
// 300. The sprite becomes a child of the background and so moves and scales with it; callers use
// the returned pointer to set its anchor, scale, tag or name.
Sprite* GameViewPointActionLayer::addToPhotograph(const char* picture, float x, float y, int z) {
    Sprite* sprite = Sprite::create(picture);
    const Size& size = background->getContentSize();
    sprite->setPosition(x * size.width, y * size.height);
    background->addChild(sprite, z);
    return sprite;
}

void GameViewPointActionLayer::addHotspot(int h) {
    // For a note this must run before addHotspotExtras, because addNoteOrNothingMore decides by
    // the noteState stored here.
    if (h >= firstNoteHotspot) {
        noteIndex = h % firstNoteHotspot;
        noteState = GameMainRoomLayer::noteEntry(noteIndex);
    }
    // Any int fits: the fixed text takes 37 characters, the number at most 11 and the end mark
    // one, 49 of the 64.
    char defaultPicture[64];
    std::snprintf(defaultPicture, sizeof defaultPicture, "GameMain/GameViewPoint/viewPoint_%d.png", h);
    const HotspotRow* row = hotspotRow(h);
    // An id without a row and a row with a null picture, such as 151, both get the picture named
    // after the id.
    hotspot = Sprite::create(row && row->picture ? row->picture : defaultPicture);
    if (row) {
        hotspot->setAnchorPoint(row->anchor);
        if (row->hitW > 0) {
            // Hit areas are felt, not seen.
            hotspot->setScale(row->hitW, row->hitH);
            // Made transparent instead of hidden with setVisible(false), so code that asks for
            // visibility still finds the hotspot.
            hotspot->setOpacity(0);
        } else {
            hotspot->setScale(row->scale);
        }
        const Size& size = background->getContentSize();
        hotspot->setPosition(row->x * size.width, row->y * size.height);
    }
    background->addChild(hotspot, hotspotZOrder);
}

// Adds what a hotspot needs besides itself; an id without a case adds nothing. Sprites are marked
// with a tag or a name, or kept in a member, so a change to one of these marks must be matched
// wherever it is looked up.
void GameViewPointActionLayer::addHotspotExtras(int h) {
    switch (h) {
    case 121:
        if (!ItemState::isTaken(36)) {
            // With the anchor at the lower left, the two fractions place the pen's corner, not its
            // middle.
            Sprite* pen =
                addToPhotograph("GameMain/GameMainItem/pen_small.png", 0.45f, 0.678f, hotspotZOrder);
            pen->setAnchorPoint(Vec2(0, 0));
            pen->setTag(penTag);
        }
        break;
    case 221: {
        // A second transparent hit area on the same photograph, told apart from the hotspot by its
        // tag.
        Sprite* spot = addToPhotograph(whitePicture, 0.825f, 0.536f, hotspotZOrder);
        spot->setScale(180, 181);
        spot->setOpacity(0);
        spot->setTag(coinShelfSpotTag);
        break;
    }
    case 264: {
        // Both sprites are created whatever the state, so the two members are set for this view
        // and only visibility varies. With 44 used, 31 taken and 27 not taken, only the coin
        // shows.
        const bool offered = ItemState::isUsed(44);
        boardSprite = addToPhotograph("GameMain/GameMainItem/item_board_2_1_small.png", 0.5f, 0.08f, 0);
        coinSprite = addToPhotograph("GameMain/GameMainItem/item_10yen_small.png", 0.4f, 0.08f, 0);
        for (Sprite* lying : {boardSprite, coinSprite}) lying->setAnchorPoint(Vec2(0.5f, 0));
        boardSprite->setVisible(offered && !ItemState::isTaken(31));
        coinSprite->setVisible(offered && !ItemState::isTaken(27));
        break;
    }
    case 1531: {
        // Stacking by glass index: the second piece lies lowest, the first above it and the third
        // on top.
        constexpr int zOrders[] = {2, 1, 3};
        for (int i = 0; i < 3; ++i) {
            // A slot whose board is not yet used still gets a sprite, with the white picture
            // holding its place, so glassSprites has no gaps.
            const std::string glass = ItemState::isUsed(frameBoards[i]) ? glassPicture(i) : whitePicture;
            glassSprites[i] = addToPhotograph(glass.c_str(), 0.485f, 0.55f, zOrders[i]);
        }
        break;
    }
    case 1711: {
        Sprite* band = addToPhotograph("GameMain/GameViewPoint/viewPoint_1711_0.png", 0.5f, 0, hotspotZOrder);
        // Anchored at its bottom middle with y at 0, the band stands on the photograph's lower
        // edge, and the 1.2 scale grows it only upwards and sideways.
        band->setAnchorPoint(Vec2(0.5f, 0));
        band->setScale(1.2f);
        band->setName(bandName);
        break;
    }
    case 1712: {
        Sprite* dj = addToPhotograph("GameMain/GameViewPoint/viewPoint_1712_0.png", 0.5f, 0, hotspotZOrder);
        dj->setAnchorPoint(Vec2(0.5f, 0));
        dj->setName(djName);
        dj->setTag(0);
        break;
    }
    case 2616:
        // The text is passed as the argument of "%s", so a percent sign in it is not read as a
        // format directive.
        setWordEnvent(0, 0.656f, 2.8f, 1.37f, "%s", wordText("26F7A").c_str());
        break;
    case 2617:
        setWordEnvent(0, 0.178f, 2.8f, 1.37f, "%s", wordText("26F8A").c_str());
        break;
    case 700003:
        // Picture numbers do not follow the note ids: 700003 shows note_2 and 700016 shows note_1.
        addNoteOrNothingMore("GameMain/GameMemo/notes/note_2.png", 0.428f, 0.441f);
        break;
    case 700016:
        addNoteOrNothingMore("GameMain/GameMemo/notes/note_1.png", 0.377f, 0.347f);
        break;
    default:
        break;
    }
}

// Only state 4 brings up the note's picture; any other state writes the nothing-more line and
// leaves noteSprite as it was.
void GameViewPointActionLayer::addNoteOrNothingMore(const char* picture, float x, float y) {
    if (noteState != 4) {
        setWordEnvent(0, 0, 6.4f, 7.32f, "%s", nothingMoreLine().c_str());
        return;
    }
    noteSprite = addToPhotograph(picture, x, y, hotspotZOrder);
    noteSprite->setAnchorPoint(Vec2(0, 0));
}

// Acts on the row whose view id matches; a view without a row says nothing. The search has no
// early exit, which is harmless as long as each id occurs once in the table. Nothing here waits,
// so a delay has to come from the caller.
void GameViewPointActionLayer::scheduleShowWord(int v) {
    const WordsRow* row = nullptr;
    for (const WordsRow& r : wordsRows)
        if (r.viewPointId == v) row = &r;
    if (!row) return;
    switch (row->kind) {
    case Words::sayAtOnce:
        sayWords(row->key, row->event);
        break;
    case Words::box:
        if (row->key) {
            dialogueLayer = box({row->key});
        } else {
            // 2213: the puzzle's thanks, then the memo it records.
            DialogueLines lines = dialogueLinesFromKeys({"22F7B", "22F7C"});
            // Appended after both texts, so the record comes last in the box's list.
            lines.pushBack(DialogueRecord::createWithStr("500051"));
            dialogueLayer = box(lines);
        }
        break;
    case Words::boxWhenTvHasPower:
        // Without the flag no box is made and dialogueLayer keeps its value.
        if (ProgressFlags::getBool(Flag::isTvPoserLineOn)) dialogueLayer = box({row->key});
        break;
    case Words::fallingBoard:
        startFallingBoard();
        break;
    case Words::boardShadows:
        addBoardShadows();
        break;
    case Words::telescopeSweep:
        startTelescopeSweep();
        break;
    }
}

// Counts the frame's boards whose items are marked used; addBoardShadows takes 3 as a full frame.
int GameViewPointActionLayer::boardsInFrame() {
    int placed = 0;
    for (int board : frameBoards) placed += ItemState::isUsed(board) ? 1 : 0;
    return placed;
}

// Indexes start at 0 but file numbers at 1: index 0 gives nazo_glass_1.png.
std::string GameViewPointActionLayer::glassPicture(int i) {
    return "GameMain/GameViewPoint/nazo_glass_" + std::to_string(i + 1) + ".png";
}

void GameViewPointActionLayer::addBoardShadows() {
    for (int i = 0; i < 3; ++i) {
        char shadow[64];
        std::snprintf(shadow, sizeof shadow, "GameMain/GameViewPoint/nazo_glass_shadow_%d.png", i + 1);
        Sprite* sprite = addToPhotograph(shadow, 0.495f, 0.705f, 0);
        // All three shadows are created, and those whose board is not in the frame are hidden.
        sprite->setVisible(ItemState::isUsed(frameBoards[i]));
    }
    // An incomplete frame stops here with its shadows in place. With all three boards used, the
    // flag is set and the box made on each run, since nothing checks whether that happened before.
    if (boardsInFrame() < 3) return;
    ProgressFlags::setBool(Flag::pencilCanUsed, true);
    dialogueLayer = box({"15F3D"});
}
