#pragma once
// A continued game on floor 1 or 2 with the play HUD, and the places of the
// HUD's buttons as the button table gives them (design coordinates).

#include "game/dialogue/GameMemoListViewLayer.h"
#include "game/hud/GameHelpLayer.h"
#include "game/hud/GameMainHintLayer.h"
#include "game/hud/GameMainUILayer.h"
#include "tests/explore/ExploreFixture.h"

namespace hudtest {

// Centres of the buttons: top-centre anchors at the table's places, the top
// row 90 high, the settings menu's buttons 76 high.
inline const engine::Vec2 memoButton{0.33f * 640, 1136 - 2.5f - 45};
inline const engine::Vec2 hintButton{0.51f * 640, 1136 - 2.5f - 45};
inline const engine::Vec2 gearButton{0.69f * 640, 1136 - 2.5f - 45};
inline const engine::Vec2 promotionButton{0.15f * 640, 1136 - 2.5f - 45};
inline const engine::Vec2 soundButton{0.69f * 640, 0.9f * 1136 - 38};
inline const engine::Vec2 musicButton{0.69f * 640, 0.83f * 1136 - 38};
inline const engine::Vec2 homeButton{0.69f * 640, 0.76f * 1136 - 38};
inline const engine::Vec2 helpButton{0.69f * 640, 0.69f * 1136 - 38};
inline const engine::Vec2 mapButton{0.92f * 640, 0.085f * 1136 - 45};

// The map picture (560 x 660) is centred in the window; a point of it by its
// fractions.
inline engine::Vec2 onMap(float fx, float fy) {
    return {320 - 280 + fx * 560, 568 - 330 + fy * 660};
}

class HudTest : public exploretest::ExploreTest {
protected:
    static GameMainUILayer* hud() { return scene()->getChildByTag<GameMainUILayer*>(SceneTags::hud); }
    static GameMainHintLayer* hints() { return hud()->hintLayer; }
    static void tapAt(engine::Vec2 p) { tap(p.x, p.y); }
    static void openSettings() {
        tapAt(gearButton);
        seconds(0.5f);
    }
    template <class T> static T* onHud() {
        std::vector<T*> found = childrenOf<T>(hud());
        return found.size() == 1 ? found.front() : nullptr;
    }
};

} // namespace hudtest
