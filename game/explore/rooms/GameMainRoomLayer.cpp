#include "game/explore/rooms/GameMainRoomLayer.h"

#include "game/data/GameMainRoom.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/explore/AreaTable.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/RoomFactory.h"
#include "game/explore/rooms/RoomHotspots.h"

using namespace engine;

namespace {

constexpr float shortTap = 0.5f;

// When no layer can be made for roomId, the map entry under key stays as it was.
void insertFresh(LayerMap& map, const char* key, int roomId) {
    if (GameMainBaseLayer* layer = createRoomLayer(roomId)) map.insert(key, layer);
}

} // namespace

bool GameMainRoomLayer::init() {
    roomId = id_;
    setBuLiFlag(true, RoomCatalog::picturePath(id_), startState());
    setUpArrows();
    if (!GameMainBaseLayer::init()) return false;
    createObjects();
    // Must follow createObjects: noteRead() looks at noteValue, whose initial 0 would count as
    // read, since only 4 means unread.
    declareHotspots();
    createDirectionPad([this](Ref* sender) { menuCallback(sender); });
    // The pad shows what the set-up asked for from the start, not only from
    // the first frame on.
    showArrows();
    // Needs the pad's arrows to exist, and comes after showArrows so that its own visibility
    // setting is the last.
    lockArrow();
    return true;
}

// A room whose picture does not follow its record, or that has no record, starts in state 0.
int GameMainRoomLayer::startState() {
    if (!RoomCatalog::stateFromRecord(id_)) return 0;
    GameMainRoom* record = roomRecord(id_);
    return record ? record->getStatus() : 0;
}

void GameMainRoomLayer::onEnter() {
    if (RoomCatalog::stateFromRecord(id_)) setBgSpriteState();
    GameMainBaseLayer::onEnter();
}

void GameMainRoomLayer::setUpArrows() {
    switch (RoomCatalog::side(id_)) {
    case RoomSide::left:
        setOnLeftRoom();
        break;
    case RoomSide::right:
        setOnRightRoom();
        break;
    case RoomSide::center:
        setOnCenterRoom();
        break;
    }
    // Switches the locked direction off in the set-up; lockArrow later brings that arrow back,
    // dimmed and with another tag.
    if (const RoomLock* lock = RoomCatalog::lockOf(id_); lock && RoomCatalog::isLocked(*lock)) {
        if (lock->forward)
            setNoUp();
        else
            setNoBack();
    }
}

void GameMainRoomLayer::lockArrow() {
    const RoomLock* lock = RoomCatalog::lockOf(id_);
    if (!lock || !RoomCatalog::isLocked(*lock)) return;
    PictureItem* arrow = lock->forward ? arrowUp : arrowDown;
    arrow->setTag(lock->forward ? tagLockedUp : tagLockedDown);
    arrow->setOpacity(lockedOpacity);
    arrow->setVisible(true);
}

void GameMainRoomLayer::declareHotspots() {
    for (const RoomHotspot& row : roomHotspots(id_)) {
        if (!row.key) {
            // A row without a key gives the nothing-more line, and only if the note was already
            // read when the room was built.
            if (noteRead()) setWordEnvent(row.x, row.y, row.w, row.h, "%s", nothingMoreLine().c_str());
        } else if (*row.suffix) {
            setWordEnvent(row.x, row.y, row.w, row.h, "%s%s", wordText(row.key).c_str(), row.suffix);
        } else {
            // Text goes in through "%s", so a percent sign in the table is not taken as a format.
            setWordEnvent(row.x, row.y, row.w, row.h, "%s", wordText(row.key).c_str());
        }
    }
}

void GameMainRoomLayer::menuCallback(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    int tag = item ? item->getTag() : 0;
    didClickedBtn();
    onArrow(tag);
}

void GameMainRoomLayer::onArrow(int tag) {
    switch (tag) {
    case tagArrowUp:
        go();
        break;
    case tagArrowDown:
        back();
        break;
    case tagArrowLeft:
        goLeft();
        break;
    case tagArrowRight:
        goRight();
        break;
    case tagLockedUp:
    case tagLockedDown:
        if (const RoomLock* lock = RoomCatalog::lockOf(id_)) say(lock->line);
        break;
    default:
        break;
    }
}

// completeArea relies on the map as the base move leaves it, so a refused move must not reach it.
void GameMainRoomLayer::go() {
    if (GameMainBaseLayer::go()) completeArea(+1);
}

void GameMainRoomLayer::back() {
    if (GameMainBaseLayer::back()) completeArea(-1);
}

// After a base move the layer map's "center" is the room moved to and the
// key behind the player holds this room; the other three keys get fresh
// layers of the new area.
void GameMainRoomLayer::completeArea(int step) {
    LayerMap* map = GameMainScene::getLayerMapInstance();
    if (!map) return;
    if (RoomCatalog::isRingCenter(id_)) {
        // The division drops the side digit: 232 / 10 gives area 23, and step picks the neighbour.
        // Without a next area no key is replaced.
        if (const AreaRooms* next = areaRooms(neighbourArea(id_ / 10, step))) {
            insertFresh(*map, step > 0 ? "go" : "back", step > 0 ? next->go : next->back);
            insertFresh(*map, "left", next->left);
            insertFresh(*map, "right", next->right);
        }
    } else if (id_ == 12 && step > 0) {
        // Room 012 leads forward to 022, so only the way ahead is filled; coming back, 012 regains
        // its forerunner 11 at the left and 13 at the right.
        insertFresh(*map, "go", 22);
    } else if (id_ == 22 && step < 0) {
        insertFresh(*map, "back", 12);
        insertFresh(*map, "left", 11);
        insertFresh(*map, "right", 13);
    }
    // Kept last, as the parent may hold the final reference to this room.
    removeFromParent();
}

bool GameMainRoomLayer::onTouchBegan(Touch* touch, Event* event) {
    if (hasObjects_) {
        touchHandled = false;
        pressTime = 0;
        pressActive = true;
    }
    return GameMainBaseLayer::onTouchBegan(touch, event);
}

void GameMainRoomLayer::onTouchEnded(Touch* touch, Event* event) {
    if (!hasObjects_) {
        GameMainBaseLayer::onTouchEnded(touch, event);
        return;
    }
    // A held touch is left to the base and the hook; it never reaches tapObjects.
    if (held) {
        GameMainBaseLayer::onTouchEnded(touch, event);
        heldTouchEnded();
        return;
    }
    // Has to run while touchState is still 1, because hitsPlace refuses any other value.
    touchHandled = tapObjects(background->convertTouchToNodeSpace(touch));
    if (!touchHandled && !panned) {
        // Only the sound depends on the press time, strictly between 0 and 0.5 s; tappedNothing
        // follows either way.
        if (pressTime > 0 && pressTime < shortTap) playGameEffectMusic("GameMusic/SE-common-tap.mp3");
        tappedNothing();
    }
    // The base handler is not called on this path, so the touch is closed here by hand.
    touchState = 2;
    held = false;
    pressActive = false;
}

void GameMainRoomLayer::tappedNothing() {}

// Hiding an object is therefore enough for a room to switch its taps off.
bool GameMainRoomLayer::hits(const Node* object, Vec2 p) const {
    return object && object->isVisible() && hitsPlace(object, p);
}

// The bounding box is in the parent's coordinates and p in the background's, so the object must be
// a direct child of the background.
bool GameMainRoomLayer::hitsPlace(const Node* object, Vec2 p) const {
    return object && touchState == 1 && object->getBoundingBox().containsPoint(p);
}
