#pragma once
// A launched game (save database and settings in a fresh temporary
// directory, real pictures and text, recorded sound and host calls) with
// helpers to start or continue a play scene and to touch the screen.

#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/app/NativeInterface.h"
#include "game/data/DataCenter.h"
#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/GameMainScene.h"
#include "hosts/RecordingHostBridge.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/common/GameTestFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace exploretest {

using Phase = engine::EventDispatcher::TouchPhase;

class ExploreTest : public gametest::HeadlessGameTest {
protected:
    void SetUp() override { launchGame("halvard-explore"); }
    void TearDown() override { closeGame(); }

    // A new game, or the saved game continued at its save point.
    GameMainScene* startGame(bool newGame) {
        GameMainScene* scene = GameMainScene::createGameMainScene(newGame);
        engine::Stage::getInstance()->replaceScene(scene);
        frames(1);
        return scene;
    }

    // The room layers on the play scene (exactly one while playing).
    static std::vector<GameMainBaseLayer*> shownRooms() { return childrenOf<GameMainBaseLayer>(scene()); }
    static int shownRoomId() {
        GameMainBaseLayer* room = shownRoom();
        return room ? room->roomId : 0;
    }

    // Dialogue boxes under parent, front-most last.
    static std::vector<GameDialogueLayer*> boxesOn(engine::Node* parent) {
        return childrenOf<GameDialogueLayer>(parent);
    }

    // Presses an arrow of the shown room as a tap on it would.
    static void pressArrow(engine::PictureItem* arrow) { arrow->activate(); }

    using HeadlessGameTest::tap;
    static void tap(const engine::Rect& r) { tap(r.getMidX(), r.getMidY()); }
    // Pans the room's photograph so that the place is as near the middle of
    // the screen as the pan allows, and taps it.
    static void tapPlace(GameMainBaseLayer* room, const std::string& key) {
        engine::Rect r = areaOf(room, key);
        float margin = (room->background->getBoundingBox().size.width - 640) * 0.5f;
        float x = room->background->getPositionX() + 320 - r.getMidX();
        room->background->setPosition(std::fmin(std::fmax(x, 320 - margin), 320 + margin),
                                      room->background->getPositionY());
        tap(areaOf(room, key));
    }
    // The reveal rectangle of a hotspot, tap area or object by its key.
    static engine::Rect areaOf(GameMainBaseLayer* room, const std::string& key) {
        for (const RevealArea& a : room->revealAreas())
            if (a.key == key) return a.rect;
        ADD_FAILURE() << "no area " << key << " in room " << room->roomId;
        return {};
    }
};

} // namespace exploretest
