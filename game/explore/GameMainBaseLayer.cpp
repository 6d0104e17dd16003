#include "game/explore/GameMainBaseLayer.h"

#include "game/app/GameApplication.h"
#include "game/app/NativeInterface.h"
#include "game/app/SceneTags.h"
#include "game/data/GameMainRoom.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/rooms/RoomCatalog.h"
#include "game/hud/GameMainHintLayer.h"
#include "game/hud/GameMainUILayer.h"
#include "game/hud/PanelBackdrop.h"

#include <cmath>
#include <cstdio>

using namespace engine;

bool GameMainBaseLayer::isUsingDrum = false;

namespace {

// The drag distance is horizontal and in design units; the two limits below it are seconds of
// touch time.
constexpr float dragThreshold = 5;
constexpr float heldAfter = 0.25f;
constexpr float shortTap = 0.5f;
constexpr int adFrameMax = 1000;

struct Caption {
    int area;
    const char* line1;
    const char* line2;
};

// Floor and compass direction, then the place in front of the camera (text keys).
constexpr Caption captions[] = {
    {11, "caption11A", "caption11B"}, {12, "caption12A", "caption12B"}, {13, "caption13A", "caption13B"},
    {14, "caption14A", "caption14B"}, {15, "caption15A", "caption15B"}, {16, "caption16A", "caption16B"},
    {17, "caption17A", "caption17B"}, {18, "caption18A", "caption18B"}, {21, "caption21A", "caption21B"},
    {22, "caption22A", "caption22B"}, {23, "caption23A", "caption23B"}, {24, "caption24A", "caption24B"},
    {25, "caption25A", "caption25B"}, {26, "caption26A", "caption26B"}, {27, "caption27A", "caption27B"},
    {28, "caption28A", "caption28B"},
};

// Null for an area without a row; onEnter then blanks both caption lines.
const Caption* captionFor(int area) {
    for (const Caption& c : captions)
        if (c.area == area) return &c;
    return nullptr;
}

// The ad-wall picture number for a frame of the HUD animation.
int adPictureFor(int frame) {
    // Each picture lasts 200 frames, the first one 201 because counting starts at 0: frame 200
    // still gives 15, frame 201 gives 14.
    if (frame <= 200) return 15;
    if (frame <= 400) return 14;
    if (frame <= 600) return 13;
    if (frame <= 800) return 12;
    return 11;
}

} // namespace

bool GameMainBaseLayer::init() {
    if (!Layer::init()) return false;
    adFrame = 0;
    touchTime = 0;
    touchState = 0;
    pressTime = 0;
    pressActive = false;
    held = false;
    panned = false;
    Stage* stage = Stage::getInstance();
    screenSize = stage->getDesignSize();

    background = Sprite::create(backgroundFile);
    background->setCascadeOpacityEnabled(true);
    addChild(background);

    auto* band = Sprite::create("GameHome/adv_bg.png");
    band->setAnchorPoint(Vec2(0, 0));
    band->setPosition(0, 120);
    addChild(band, 0);
    auto* iconBand = Sprite::create("GameHome/adv_bg.png");
    iconBand->setPosition(320, 270);
    addChild(iconBand, 0);

    // Icon 3 is placed over the second band once and hidden until onEnter.
    Size design = engine::Screen::kDesignSize;
    Size frame = design;
    if (Screen* view = stage->getScreen()) {
        design = view->getDesignSize();
        frame = view->getFrameSize();
    }
    float s = frame.width / design.width;
    NativeInterface::showIcon(3, s * 320, (frame.height - s * design.height) * 0.5f + s * (270 + 15), s * 100,
                              s * 100);
    NativeInterface::hideIcon(3);

    const float w = screenSize.width, h = screenSize.height;
    captionLine1 = Label::create("", "Arial", 36, Size(640, 60), TextHAlignment::LEFT, TextVAlignment::TOP);
    captionLine1->setPosition(0.55f * w, 0.887f * h);
    captionLine2 = Label::create("", "Arial", 30, Size(640, 60), TextHAlignment::LEFT, TextVAlignment::TOP);
    captionLine2->setPosition(0.555f * w, 0.852f * h);
    addChild(captionLine1);
    addChild(captionLine2);
    return true;
}

int GameMainBaseLayer::roomStoodIn() const {
    return roomId;
}

void GameMainBaseLayer::onEnter() {
    Layer::onEnter();
    background->setPosition(0.5f * screenSize.width, 0.595f * screenSize.height);

    touchListener.add(this, {.began = std::bind_front(&GameMainBaseLayer::onTouchBegan, this),
                             .moved = std::bind_front(&GameMainBaseLayer::onTouchMoved, this),
                             .ended = std::bind_front(&GameMainBaseLayer::onTouchEnded, this),
                             .cancelled = std::bind_front(&GameMainBaseLayer::onTouchCancelled, this),
                             .swallow = true,
                             .fixedPriority = 1});

    ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, roomStoodIn());
    ProgressFlags::setInt(Flag::currentRoomId, roomStoodIn());
    startUpdates();

    // The caption follows roomId alone, which is fixed once the layer is
    // built, so it is written on entry rather than every frame.
    const Caption* caption = captionFor(roomId / 10);
    captionLine1->setString(caption ? wordText(caption->line1) + "\n" : "");
    captionLine2->setString(caption ? wordText(caption->line2) + "\n" : "");
    for (Label* line : {captionLine1, captionLine2}) line->enableShadow(Rgba(0, 0, 0, 255), Size(-2, -4), 2);

    GameMainScene* scene = GameMainScene::getGameMainScene();
    hud = scene ? dynamic_cast<GameMainUILayer*>(scene->getChildByTag(SceneTags::hud)) : nullptr;
    if (RoomCatalog::isGroundFloor(ProgressFlags::getInt(Flag::currentRoomId))) {
        if (hud && hud->mapButton) hud->mapButton->setVisible(false);
        showHudIcons();
    } else {
        if (hud && hud->mapButton) hud->mapButton->setVisible(true);
        bool hintShown = hud && hud->hintLayer && hud->hintLayer->isVisible();
        if (!hintShown) showHudIcons();
    }
}

void GameMainBaseLayer::onExit() {
    touchListener.remove();
    stopUpdates();
    unscheduleAllCallbacks();
    Layer::onExit();
}

bool GameMainBaseLayer::onTouchBegan(Touch* touch, Event*) {
    touchStart = touch->getLocation();
    // Keeping the distance from finger to picture center stops the picture from jumping when a
    // drag begins. With the picture at 320 and the finger at 100 it is 220, so a finger at 150
    // asks for 370.
    offsetX = background->getPositionX() - touchStart.x;
    dragging = false;
    touchState = 1;
    held = false;
    panned = false;
    return true;
}

void GameMainBaseLayer::onTouchMoved(Touch* touch, Event*) {
    Vec2 at = touch->getLocation();
    if (!dragging && std::fabs(at.x - touchStart.x) > dragThreshold) dragging = true;
    // A finger that rested longer than heldAfter can no longer pan until it is lifted. A pan that
    // began in time is not cut off, because state 2 makes update clear touchTime and stop
    // counting.
    if (dragging && !held && panEnabled) {
        touchState = 2;
        panned = true;
        // The picture may move by half of its excess width to either side, so its edges never come
        // inside the screen. A picture 1000 wide on a screen 640 wide has a margin of 180 and a
        // center between 140 and 500.
        float margin = (background->getBoundingBox().size.width - screenSize.width) * 0.5f;
        float centre = 0.5f * screenSize.width;
        float x = std::fmin(std::fmax(at.x + offsetX, centre - margin), centre + margin);
        background->setPosition(x, background->getPositionY());
    } else {
        panned = false;
    }
}

void GameMainBaseLayer::onTouchEnded(Touch*, Event*) {
    // The sound needs a touch that did not pan, was counted by at least one update and stayed
    // under half a second.
    if (!panned && touchTime > 0 && touchTime < shortTap)
        playGameEffectMusic("GameMusic/music_tap_nothing.mp3");
    // State 2 asks the next update to clear touchTime, so the touch's duration can still be read
    // until then.
    touchState = 2;
    held = false;
}

void GameMainBaseLayer::onTouchCancelled(Touch*, Event*) {
    touchState = 2;
    held = false;
}

void GameMainBaseLayer::update(float dt) {
    if (hud) hud->showPromotion(adPictureFor(adFrame));
    // The count runs from 0 to 1000 and wraps, giving a cycle of 1001 frames.
    adFrame = adFrame + 1 > adFrameMax ? 0 : adFrame + 1;

    if (pressActive) pressTime += dt;
    // State 1 adds up the touch time; state 2 is passed through once, resetting the time and
    // falling back to idle 0.
    if (touchState == 1) {
        touchTime += dt;
    } else if (touchState == 2) {
        touchTime = 0;
        touchState = 0;
    }

    // Runs each frame, so visibility set directly on an arrow lasts only until here unless the
    // flags or a locked tag agree with it.
    showArrows();

    // Comes after the reset above, so a touch that has just ended cannot set held again.
    if (touchTime > heldAfter) held = true;
}

// Stores names and flags without loading a picture. A base of "room" with state 2 gives
// "room_2.jpg"; the whole name must stay under 100 characters to fit the buffer.
void GameMainBaseLayer::setBuLiFlag(bool pan, const std::string& base, int state) {
    panEnabled = pan;
    backgroundBase = base;
    backgroundState = state;
    char file[100];
    std::snprintf(file, sizeof file, "%s_%d%s", base.c_str(), state, ".jpg");
    backgroundFile = file;
}

void GameMainBaseLayer::changeBuLiFlag(bool pan) {
    panEnabled = pan;
}

void GameMainBaseLayer::setArrows(bool up, bool down, bool left, bool right, int layerTag) {
    showUp = up;
    showDown = down;
    showLeft = left;
    showRight = right;
    // Tag 0 means keep the present tag. goLeft and goRight choose their target by it, so a wrong
    // tag sends the player to the wrong room or to none.
    if (layerTag) setTag(layerTag);
}

void GameMainBaseLayer::showArrows() {
    struct ArrowState {
        PictureItem* arrow;
        bool shown;
        int tag;
        int lockedTag;
    } arrows[] = {
        {arrowUp, showUp, tagArrowUp, tagLockedUp},
        {arrowDown, showDown, tagArrowDown, tagLockedDown},
        {arrowLeft, showLeft, tagArrowLeft, 0},
        {arrowRight, showRight, tagArrowRight, 0},
    };
    for (const ArrowState& a : arrows) {
        if (!a.arrow) continue;
        if (a.shown) {
            a.arrow->setTag(a.tag);
            a.arrow->setVisible(true);
        } else if (a.lockedTag == 0 || a.arrow->getTag() != a.lockedTag) {
            a.arrow->setVisible(false);
        }
    }
}

void GameMainBaseLayer::setNoUp() {
    setArrows(false, true, true, true, 0);
}
void GameMainBaseLayer::setNoBack() {
    setArrows(true, false, true, true, 0);
}
void GameMainBaseLayer::setOnLeftRoom() {
    setArrows(false, false, false, true, tagLeftRoom);
}
void GameMainBaseLayer::setOnRightRoom() {
    setArrows(false, false, true, false, tagRightRoom);
}
// Shows the same arrows as setNoBack but also marks the layer as a center room.
void GameMainBaseLayer::setOnFirstTimeFirstRoom() {
    setArrows(true, false, true, true, tagCenterRoom);
}
void GameMainBaseLayer::setOnCenterRoom() {
    setArrows(true, true, true, true, tagCenterRoom);
}
void GameMainBaseLayer::setOnlyUp() {
    setArrows(true, false, false, false, tagCenterRoom);
}
void GameMainBaseLayer::setOnlyDown() {
    setArrows(false, true, false, false, tagCenterRoom);
}
void GameMainBaseLayer::setOnlyLeft() {
    setArrows(false, false, true, false, tagCenterRoom);
}
void GameMainBaseLayer::setOnlyRight() {
    setArrows(false, false, false, true, tagCenterRoom);
}
void GameMainBaseLayer::setNoDirection() {
    setArrows(false, false, false, false, tagCenterRoom);
}
// Shows the same arrow as setOnlyDown but leaves the layer's tag alone.
void GameMainBaseLayer::setOnViewPointRoom() {
    setArrows(false, true, false, false, 0);
}

void GameMainBaseLayer::createDirectionPad(const MenuCallback& callback) {
    auto arrow = [&](const char* picture) {
        auto* item = PictureItem::create(picture, picture, callback);
        item->setScale(1.3f, 1.2f);
        return item;
    };
    arrowUp = arrow("GameMain/Direction/direction_btn_01.png");
    arrowDown = arrow("GameMain/Direction/direction_btn_02.png");
    arrowLeft = arrow("GameMain/Direction/direction_btn_03.png");
    arrowRight = arrow("GameMain/Direction/direction_btn_04.png");
    auto* pad = Menu::create({arrowLeft, arrowDown, arrowUp, arrowRight});
    pad->alignItemsHorizontally();
    pad->setPosition(325, 168);
    addChild(pad);
}

// Brings the picture in line with the stored room status; a room without a record keeps its
// picture.
void GameMainBaseLayer::setBgSpriteState() {
    GameMainRoom* room = roomRecord(roomId);
    if (!room || room->getStatus() == backgroundState) return;
    setBgSpriteStateOnViewPoint(room->getStatus());
}

// Follows the naming of setBuLiFlag and swaps just the texture, so position and children stay.
// backgroundFile keeps the name init used. An unchanged state returns early and loads nothing.
void GameMainBaseLayer::setBgSpriteStateOnViewPoint(int state) {
    if (state == backgroundState) return;
    backgroundState = state;
    background->setTexture(backgroundBase + "_" + std::to_string(state) + ".jpg");
}

// Null when there is no room map. The key has no leading zeros: id 22 is looked up as "22".
GameMainRoom* GameMainBaseLayer::roomRecord(int id) {
    RoomMap* rooms = GameApplication::getRoomMapInstance();
    return rooms ? rooms->at(std::to_string(id)) : nullptr;
}

void GameMainBaseLayer::didClickedBtn() {
    playGameEffectMusic("GameMusic/others/directtap.mp3");
}
