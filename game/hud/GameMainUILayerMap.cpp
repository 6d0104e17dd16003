// The HUD's floor map: the ring of eight areas of the floor the player is on,
// the marker of where they stand and look, and the jump to another open area.

#include "game/app/NativeInterface.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/InsulatingLayer.h"
#include "game/hud/GameMainHintLayer.h"
#include "game/hud/GameMainUILayer.h"

using namespace engine;

namespace {

constexpr int mapShieldKind = 4;

// One point per area, in area order; positions are fractions of the map
// picture. A closing flag closes the area on that floor while it is 1. name:
// the text key of the area's name, written under the point.
struct MapPoint {
    int tag;
    int area;
    Vec2 at;
    const Flag* closedOnFloor1;
    const Flag* closedOnFloor2;
    const char* name;
};

// Named constants, because the table below stores their addresses, and a constexpr table can only
// point at objects of static storage.
constexpr Flag lock1 = Flag::lockStatus1;
constexpr Flag lock2 = Flag::lockStatus2;

constexpr MapPoint points[] = {
    {21, 1, {0.5f, 0.63f}, &lock1, nullptr, "mapArea1"},
    {11, 2, {0.28f, 0.63f}, &lock1, nullptr, "mapArea2"},
    {12, 3, {0.273f, 0.442f}, nullptr, nullptr, "mapArea3"},
    {13, 4, {0.28f, 0.25f}, nullptr, &lock2, "mapArea4"},
    {23, 5, {0.5f, 0.25f}, nullptr, &lock2, "mapArea5"},
    {33, 6, {0.72f, 0.25f}, nullptr, &lock2, "mapArea6"},
    {32, 7, {0.722f, 0.44f}, nullptr, &lock2, "mapArea7"},
    {31, 8, {0.72f, 0.63f}, &lock1, &lock2, "mapArea8"},
};

// The words of the map, drawn by the game on plates in the player's
// language: the floor's name across the top, left of the close button, and
// each area's name under its point (with the closed mark while it is closed).
struct MapTitle {
    const char* open;
    const char* partlyClosed;
};
constexpr MapTitle floorTitles[] = {{"mapFloor1", "mapFloor1Closed"}, {"mapFloor2", "mapFloor2Closed"}};
constexpr const char* closedMark = " ×";
constexpr Vec2 titleOrigin{0.03f, 0.86f};
constexpr Size titleSize{0.74f, 0.085f};
constexpr Size areaNameSize{0.2f, 0.075f};
constexpr float areaNameBelow = 0.06f;
constexpr float mapTextSize = 22;
constexpr float mapTitleSize = 26;
const Rgba mapPlate(34, 44, 64, 255);
const Rgba mapWord(240, 240, 232, 255);

// A label on a plate of the map, at a rectangle in fractions of the map.
Label* addMapWords(Sprite* map, Vec2 origin, Size size, float textSize) {
    const Size& s = map->getContentSize();
    auto* plate = ColorLayer::create(mapPlate, size.width * s.width, size.height * s.height);
    plate->setPosition(origin.x * s.width, origin.y * s.height);
    map->addChild(plate, 1);
    auto* words = Label::create("", "Arial", textSize, plate->getContentSize(), TextHAlignment::CENTER,
                                TextVAlignment::CENTER);
    words->setTextColor(mapWord);
    words->setAnchorPoint(Vec2(0, 0));
    plate->addChild(words);
    return words;
}

// The order in which a tap tries the points.
constexpr int tapOrder[] = {11, 12, 13, 21, 23, 31, 32, 33};

// openMap finds an area's point by index, as points[area - 1], so a row out of order has to stop
// the build.
static_assert([] {
    for (int k = 0; k < 8; ++k)
        if (points[k].area != k + 1) return false;
    return true;
}());

// The marker of area k stands on the area's point; its angle looking left,
// ahead, right.
constexpr float markerAngles[][3] = {
    {-90, -45, 0},  {-135, -90, -45}, {180, -135, -90}, {135, 180, -135},
    {90, 135, 180}, {45, 90, 135},    {0, 45, 90},      {-45, 0, 45},
};

// While the special close-up view of room 151 or 221 is open, its area's
// marker stands here, whatever the room.
struct SpecialMarker {
    int area;
    Vec2 at;
    float angle;
};

constexpr SpecialMarker specialMarkers[] = {{2, {0.275f, 0.63f}, 135}, {5, {0.5f, 0.25f}, 45}};

const MapPoint* pointOf(int tag) {
    for (const MapPoint& p : points)
        if (p.tag == tag) return &p;
    return nullptr;
}

// Any floor other than 1 is treated as floor 2, and only the value 1 closes an area.
bool isClosed(const MapPoint& p, int floor) {
    const Flag* lock = floor == 1 ? p.closedOnFloor1 : p.closedOnFloor2;
    return lock && ProgressFlags::getInt(*lock) == 1;
}

Vec2 inMap(const Sprite* map, Vec2 fraction) {
    const Size& s = map->getContentSize();
    return {fraction.x * s.width, fraction.y * s.height};
}

} // namespace

void GameMainUILayer::buildMap() {
    const Size win = Stage::getInstance()->getDesignSize();
    mapSprite = Sprite::create("GameMain/GameMainMap/map_01.png");
    mapSprite->setPosition(0.5f * win.width, 0.5f * win.height);
    mapSprite->setVisible(false);
    addChild(mapSprite, 4);
    positionMarker = Sprite::create("GameMain/GameMainMap/redPoint.png");
    mapSprite->addChild(positionMarker, 3);
    for (const MapPoint& p : points) {
        Sprite* point = Sprite::create("GameMain/GameMainMap/goPoint.png");
        point->setPosition(inMap(mapSprite, p.at));
        mapSprite->addChild(point, 2, p.tag);
        mapAreaNames[p.area - 1] = addMapWords(
            mapSprite, {p.at.x - areaNameSize.width / 2, p.at.y - areaNameBelow - areaNameSize.height / 2},
            areaNameSize, mapTextSize);
    }
    mapTitle = addMapWords(mapSprite, titleOrigin, titleSize, mapTitleSize);
    auto* close = PictureItem::create("GameMain/GameMainMap/hart.png", "GameMain/GameMainMap/hart.png",
                                      [this](Ref* sender) { menuItemCallback(sender); });
    close->setTag(tagMapClose);
    close->setAnchorPoint(Vec2(1, 1));
    close->setPosition(inMap(mapSprite, {0.906f, 0.971f}));
    auto* menu = Menu::create({close});
    menu->setPosition(0, 0);
    mapSprite->addChild(menu, 3);
    mapOpen = false;
}

void GameMainUILayer::openMap() {
    if (hintLayer && hintLayer->isVisible()) return;
    if (mapOpen) {
        closeMap();
        return;
    }
    mapOpen = true;
    if (InsulatingLayer* shield = InsulatingLayer::createInsulatingLayer(mapShieldKind)) {
        addChild(shield, 3);
        mapShield = shield;
    }
    int room = ProgressFlags::getInt(Flag::currentRoomId);
    mapFloor = room / 100;
    if (mapFloor == 1)
        mapSprite->setTexture(ProgressFlags::getInt(Flag::lockStatus1) == 1
                                  ? "GameMain/GameMainMap/map_01r.png"
                                  : "GameMain/GameMainMap/map_01.png");
    else
        mapSprite->setTexture(ProgressFlags::getInt(Flag::lockStatus2) == 1
                                  ? "GameMain/GameMainMap/map_02r.png"
                                  : "GameMain/GameMainMap/map_02.png");

    const bool partlyClosed =
        ProgressFlags::getInt(mapFloor == 1 ? Flag::lockStatus1 : Flag::lockStatus2) == 1;
    const MapTitle& title = floorTitles[mapFloor == 1 ? 0 : 1];
    mapTitle->setString(partlyClosed ? wordText(title.partlyClosed) : wordText(title.open));
    for (const MapPoint& p : points)
        mapAreaNames[p.area - 1]->setString(wordText(p.name) + (isClosed(p, mapFloor) ? closedMark : ""));

    int area = room % 100 / 10;
    int side = room % 10;
    if (area >= 1 && area <= 8) {
        Vec2 at = points[area - 1].at;
        float angle = markerAngles[area - 1][side == 1 ? 0 : side == 2 ? 1 : 2];
        if (ProgressFlags::getInt(Flag::specialFocusViewId) == 1) {
            for (const SpecialMarker& s : specialMarkers)
                if (s.area == area) at = s.at, angle = s.angle;
        }
        positionMarker->setPosition(inMap(mapSprite, at));
        positionMarker->setRotation(angle);
    }
    mapSprite->setVisible(true);
    NativeInterface::hideIcon(3);
}

void GameMainUILayer::tapMap(Touch* touch) {
    setSwallowing(true);
    Vec2 at = mapSprite->convertTouchToNodeSpace(touch);
    Rect marker = positionMarker->getBoundingBox();
    bool special = ProgressFlags::getInt(Flag::specialFocusViewId) == 1 && mapFloor == 2;
    for (int tag : tapOrder) {
        Node* point = mapSprite->getChildByTag(tag);
        if (!point) continue;
        Rect box = point->getBoundingBox();
        if (box.intersectsRect(marker) && !(tag == 21 && special)) continue;
        if (box.containsPoint(at)) {
            goToSomeWhereFromMap(tag);
            return;
        }
    }
}

void GameMainUILayer::goToSomeWhereFromMap(int pointTag) {
    ProgressFlags::setInt(Flag::specialFocusViewId, 0);
    const MapPoint* point = pointOf(pointTag);
    if (!point) {
        closeMap();
        return;
    }
    if (isClosed(*point, mapFloor)) return;
    playGameEffectMusic("GameMusic/SE-common-move.mp3");
    // Areas are numbered by floor and area: area 3 is 13 on floor 1 and 23 on floor 2.
    GameMainScene::replaceArea((mapFloor == 1 ? 10 : 20) + point->area, GameMainScene::getGameMainScene());
    closeMap();
}

void GameMainUILayer::closeMap() {
    mapOpen = false;
    mapSprite->setVisible(false);
    NativeInterface::showIcon(3, 0, 0, 0, 0);
    if (mapShield) mapShield->removeFromParent();
    mapShield = nullptr;
    setSwallowing(false);
}
