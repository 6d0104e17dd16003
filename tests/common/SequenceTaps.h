#pragma once
// Taps in the middle of a timed sequence, as an impatient player makes them:
// on a move arrow of the shown room, on the first bar slot and on the HUD's
// memo button. A sequence that must finish swallows all three; its rows in a
// test table name how it starts, how long it plays and what its end leaves.

#include "engine/Engine.h"
#include "game/app/SceneTags.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/items/GameMainItemView.h"

#include <functional>
#include <string>
#include <vector>

namespace gametest {

struct SequenceTap {
    std::string name;
    engine::Vec2 at;
};

// A row of a sequence table: start it from a prepared play scene, the length
// it plays for, and the check of what its end must have led to.
struct TimedSequenceCase {
    const char* name;
    std::function<void()> start;
    float seconds;
    std::function<void()> checkEnd;
};

// The three places, in design units: the first shown arrow of the room (the
// direction pad), the middle of bar slot 0, the memo button of the HUD's top
// row (0.33 W, just under the top edge).
inline std::vector<SequenceTap> tapsInTheMiddle(GameMainBaseLayer* room) {
    std::vector<SequenceTap> taps;
    for (engine::PictureItem* arrow : {room->arrowUp, room->arrowDown, room->arrowLeft, room->arrowRight}) {
        if (!arrow || !arrow->isVisibleInTree()) continue;
        engine::Rect box = arrow->getBoundingBox();
        taps.push_back({"arrow", arrow->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()})});
        break;
    }
    if (GameMainItemView* bar = GameMainItemView::sharedItemView())
        taps.push_back(
            {"bar", bar->itemScrollView->convertToWorldSpace({bar->slotSize * 0.5f, bar->slotSize * 0.5f})});
    taps.push_back({"hud", {0.33f * 640, 1136 - 30}});
    return taps;
}

// What a swallowed tap leaves as it was: the shown room, the item in hand
// and what lies on the play scene, the HUD and the running scene.
struct PlaySnapshot {
    int room = 0;
    int selected = 0;
    size_t sceneChildren = 0, hudChildren = 0, runningChildren = 0;
    bool operator==(const PlaySnapshot&) const = default;

    static PlaySnapshot take(GameMainBaseLayer* room) {
        PlaySnapshot s;
        s.room = room ? room->roomId : 0;
        if (GameMainItemView* bar = GameMainItemView::sharedItemView()) s.selected = bar->selectedItemID;
        if (GameMainScene* scene = GameMainScene::getGameMainScene()) {
            s.sceneChildren = scene->getChildren().size();
            if (engine::Node* hud = scene->getChildByTag(SceneTags::hud))
                s.hudChildren = hud->getChildren().size();
        }
        s.runningChildren = engine::Stage::getInstance()->getRunningScene()->getChildren().size();
        return s;
    }
};

} // namespace gametest
