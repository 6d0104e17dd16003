#include "game/puzzles/GameViewPointActionLayer.h"
#include "game/app/BackKey.h"

#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/TimedSequence.h"
#include "game/explore/rooms/GameMainRoom011Layer.h"
#include "game/explore/rooms/GameMainRoom111Layer.h"

#include <cstdio>

using namespace engine;

namespace {

constexpr float shortTap = 0.5f;
constexpr float wordsDelay = 0.5f;

// The photograph state a view opens in, chosen by hotspot: 2615 starts in state 1, 2616 in state
// 2, and an id not named here in state 0.
int pictureStateFor(int hotspotId) {
    if (hotspotId == 1111 || hotspotId == 2535 || hotspotId == 2615) return 1;
    if (hotspotId == 2616) return 2;
    return 0;
}

constexpr int fallingBoardView = 262;

} // namespace

GameViewPointActionLayer*
GameViewPointActionLayer::createGameViewPointActionLayer(int viewPointId, int hotspotId, int roomId) {
    auto* layer = new GameViewPointActionLayer();
    layer->roomId = roomId;
    // View 2213 is view 2212 after the picture puzzle: the same photograph.
    char base[64];
    std::snprintf(base, sizeof base, "GameMain/GameViewPoint/point_view_%d",
                  viewPointId == 2213 ? 2212 : viewPointId);
    layer->setBuLiFlag(false, base, pictureStateFor(hotspotId));
    layer->setOnViewPointRoom();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->releaseLater();
    layer->initGameViewPointActionLayer(viewPointId, hotspotId);
    return layer;
}

void GameViewPointActionLayer::initGameViewPointActionLayer(int v, int h) {
    viewPointId = v;
    hotspotId = h;
    // View 262 is the board falling behind the glass, made by the figure
    // spent on its pedestal: the board has fallen for good from then, in the
    // same save, and its pictures only show it (a game cut before they start
    // finds the board behind the glass).
    if (v == fallingBoardView) ProgressFlags::setBool(Flag::isHavingGlassOne, true);
    if (h == 0) {
        runAction(Sequence::create(
            {Wait::create(wordsDelay), Call::create([this] { scheduleShowWord(viewPointId); })}));
    } else {
        addHotspot(h);
        addHotspotExtras(h);
    }
    createDirectionPad([this](Ref* sender) { menuCallback(sender); });
    // The way back out of the view is what the back key taps.
    if (arrowDown) BackKey::closesWith(arrowDown);
}

void GameViewPointActionLayer::onEnter() {
    teachingMethod();
    viewListener_.add(this, {.began = std::bind_front(&GameViewPointActionLayer::onTouchBegan, this),
                             .moved = std::bind_front(&GameViewPointActionLayer::onTouchMoved, this),
                             .ended = std::bind_front(&GameViewPointActionLayer::onTouchEnded, this),
                             .swallow = true});
    GameMainBaseLayer::onEnter();
    // Placed after the base class has entered, so this position is the one left standing when the
    // call returns.
    if (viewPointId == 2615) {
        // The telescope looks up from the top of the screen.
        background->setAnchorPoint(Vec2(0.5f, 1));
        background->setPosition(0.5f * screenSize.width, screenSize.height);
    } else {
        background->setPosition(0.5f * screenSize.width, 0.604f * screenSize.height);
    }
}

void GameViewPointActionLayer::onExit() {
    viewListener_.remove();
    GameMainBaseLayer::onExit();
}

bool GameViewPointActionLayer::onTouchBegan(Touch* touch, Event* event) {
    isHandled = false;
    pressTime = 0;
    pressActive = true;
    return GameMainBaseLayer::onTouchBegan(touch, event);
}

void GameViewPointActionLayer::onTouchEnded(Touch* touch, Event* event) {
    // A rule may close this view (or open one that replaces the scene).
    RefPtr<GameViewPointActionLayer> self(this);
    touchMethod(background->convertToNodeSpace(touch->getLocation()), touch, event);
}

void GameViewPointActionLayer::touchMethod(Vec2 point, Touch* touch, Event* event) {
    if (held) {
        // A held touch never runs a rule.
        GameMainBaseLayer::onTouchEnded(touch, event);
    } else {
        // In group A an extra spot that takes the tap keeps it from the hotspot. The other views
        // try the whole photograph first, even with hotspot 0, then the pen, then the hotspot.
        if (isGroupA()) {
            if (hotspotId != 0 && !groupAExtraSpots(point) && hitsHotspot(point)) groupAHotspot();
        } else {
            touchAnywhere(point);
            if (hotspotId != 0) {
                penOnShelf(point);
                // groupC stands on the left so that it runs even when the pen has already set
                // isHandled.
                if (hitsHotspot(point)) isHandled = groupC() || isHandled;
            }
        }
        // A 0.3 s press that nothing handled makes the sound; a 0.6 s press stays silent.
        if (!isHandled && pressTime > 0 && pressTime < shortTap)
            playGameEffectMusic("GameMusic/SE-common-tap.mp3");
        touchState = 2;
        held = false;
    }
    pressActive = false;
    isHandled = false;
}

void GameViewPointActionLayer::menuCallback(Ref* sender) {
    didClickedBtn();
    auto* arrow = dynamic_cast<Node*>(sender);
    if (!arrow || arrow->getTag() != tagArrowDown) return;
    if (viewPointId == 221 || viewPointId == 151) {
        ProgressFlags::setInt(Flag::specialFocusViewId, 0);
        if (GameMainBaseLayer* room = owningRoom())
            room->background->setPosition(0.5f * screenSize.width, 0.568f * screenSize.height);
    } else if (hotspotId == 111) {
        if (auto* room = dynamic_cast<GameMainRoom111Layer*>(owningRoom())) room->lightTheTv();
    } else if (hotspotId == 2221) {
        playGameEffectMusic("GameMusic/music_tawabo.mp3");
    } else if (hotspotId == 0 && viewPointId == 1533) {
        ProgressFlags::setBool(Flag::pencilCanUsed, false);
    } else if (hotspotId == 0 && viewPointId == 11) {
        // rule11 sets hotspotId to 0 when it hands over the ticket, so leaving with the spot still
        // untouched skips the room's teaching step.
        if (auto* room = dynamic_cast<GameMainRoom011Layer*>(owningRoom())) room->teachingMethod();
    }
    // Comes last because owningRoom climbs the parent chain and needs the view still attached.
    childFadeOut(this);
}

void GameViewPointActionLayer::teachingMethod() {
    if (viewPointId != 11 || !ProgressFlags::getBool(Flag::isOnHelpStory)) return;
    // One step per call: entering at 8 only moves on to 9; 9 speaks. A step
    // with nothing to say puts up no box, so the next tap reaches the view.
    int step = ProgressFlags::getInt(Flag::isHelpStepNum);
    if (step == 8) {
        ProgressFlags::setInt(Flag::isHelpStepNum, 9);
    } else if (step == 9) {
        ProgressFlags::setInt(Flag::isHelpStepNum, 10);
        GameDialogueLayer* tutorialBox = GameDialogueLayer::create();
        if (!tutorialBox) return;
        addChild(tutorialBox, GameDialogueLayer::boxZOrder);
        tutorialBox->makeDialogue(DialogueRecord::createWithStr(wordText("01F1A")), false, 0);
    }
}

// A view may belong to a neighbouring room (2213 opens with room 221 over
// room 222) or to none (a view opened over another with room 0): the saved
// room, which a continued game starts in, and the room the map shows are the
// room the player stands in.
int GameViewPointActionLayer::roomStoodIn() const {
    GameMainBaseLayer* room = owningRoom();
    return room ? room->roomStoodIn() : roomId;
}

GameMainBaseLayer* GameViewPointActionLayer::owningRoom() const {
    // Views can lie on other views and are room layers by type too, so they are passed over. A
    // view outside a room gives null, which callers must check.
    for (Node* node = getParent(); node; node = node->getParent()) {
        auto* layer = dynamic_cast<GameMainBaseLayer*>(node);
        if (layer && !dynamic_cast<GameViewPointActionLayer*>(layer)) return layer;
    }
    return nullptr;
}
