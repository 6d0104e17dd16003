#pragma once
// A launched game (save database and settings in a fresh temporary
// directory, real pictures and texts, recorded sound) continued in a chosen
// room, with helpers to hold items, tap places of the photograph and find
// what a tap opened.

#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/app/NativeInterface.h"
#include "game/data/DataCenter.h"
#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/rooms/GameMainRoomLayer.h"
#include "game/items/GameMainItemView.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "hosts/RecordingHostBridge.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/common/GameTestFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace roomtest {

using Phase = engine::EventDispatcher::TouchPhase;

// A close-up view by its number and variant.
struct View {
    int viewPointId, hotspotId;
    bool operator==(const View&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const View& v) {
    return out << "view " << v.viewPointId << "/" << v.hotspotId;
}

// A place as the room tables give it, in the photograph's own terms: a tap
// area of w x h pixels centred on the fractions (x, y) of the photograph, a
// yellow area with its lower-left corner there, or (no size) a picture
// standing at (x, y) (tapped 20 pixels inside when that is its lower-left
// corner).
struct TablePlace {
    float x, y, w = 0, h = 0;
    bool lowerLeft = false;
};

class RoomTest : public gametest::HeadlessGameTest {
public:
    void SetUp() override {
        launchGame("halvard-rooms");
        GameMainRoomLayer::noteOpener = nullptr;
        // A new game's state without its first room: locks closed, no memo found.
        ProgressFlags::setBool(Flag::isOnHelpStory, false);
        ProgressFlags::setInt(Flag::lockStatus1, 1);
        ProgressFlags::setInt(Flag::lockStatus2, 1);
        setNotes(engine::List(44, engine::Value(4)));
    }

    void TearDown() override { closeGame(); }

    // Continues the saved game in the room and returns the room shown.
    GameMainBaseLayer* enter(int roomId) {
        ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, roomId);
        engine::Stage::getInstance()->replaceScene(GameMainScene::createGameMainScene(false));
        frames(2);
        GameMainBaseLayer* room = shownRoom();
        EXPECT_TRUE(room && room->roomId == roomId) << "room " << roomId << " is not shown";
        return room;
    }

    // ---- Items, flags and memos ----
    // The shared item helpers, public for the view tables' free functions.
    using HeadlessGameTest::bar;
    using HeadlessGameTest::hold;
    using HeadlessGameTest::inBar;
    using HeadlessGameTest::item;
    static void setNotes(const engine::List& notes) {
        DataCenter::getInstance()->setValueVectorForKey(notes, ProgressFlags::key(Flag::notelist));
    }
    static int note(int entry) {
        return DataCenter::getInstance()
            ->getValueVectorByKey(ProgressFlags::key(Flag::notelist))[entry]
            .asInt();
    }
    static void setNote(int entry, int value) {
        engine::List notes =
            DataCenter::getInstance()->getValueVectorByKey(ProgressFlags::key(Flag::notelist));
        notes[entry] = engine::Value(value);
        setNotes(notes);
    }

    // ---- What a tap did ----
    void forgetSounds() { audio().clear(); }
    // The close-up views opened over the room, in order.
    static std::vector<View> openedViews(engine::Node* room) {
        std::vector<View> opened;
        for (GameViewPointActionLayer* view : childrenOf<GameViewPointActionLayer>(room))
            opened.push_back({view->viewPointId, view->hotspotId});
        return opened;
    }
    // The lines of every dialogue box on the node.
    static std::vector<std::vector<std::string>> boxLines(engine::Node* parent) {
        std::vector<std::vector<std::string>> all;
        for (GameDialogueLayer* box : childrenOf<GameDialogueLayer>(parent)) all.push_back(linesOf(box));
        return all;
    }
    static std::vector<std::vector<std::string>> said(std::initializer_list<const char*> keys) {
        std::vector<std::string> lines;
        for (const char* key : keys) lines.push_back(wordText(key));
        return {lines};
    }

    // ---- Touches ----
    static void touch(Phase phase, engine::Vec2 at) {
        engine::Stage::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, at);
    }
    using HeadlessGameTest::tap;
    // Taps the dialogue boxes on the node away, line by line.
    static void closeBoxes(engine::Node* parent) {
        for (int i = 0; i < 20 && !childrenOf<GameDialogueLayer>(parent).empty(); ++i) tap({320, 600});
    }
    // A drag from 60 px to the side that ends on the point.
    static void panOnto(engine::Vec2 at) {
        touch(Phase::BEGAN, at + engine::Vec2(60, 0));
        touch(Phase::MOVED, at + engine::Vec2(30, 0));
        touch(Phase::MOVED, at);
        touch(Phase::ENDED, at);
        frames(1);
    }
    // The screen point of a place on the room's photograph.
    static engine::Vec2 onScreen(GameMainBaseLayer* room, engine::Vec2 inBackground) {
        return room->background->convertToWorldSpace(inBackground);
    }
    // The screen points a player may tap on the place: its middle and, for an
    // area, four points near its corners (inside the photograph).
    static std::vector<engine::Vec2> tapPoints(GameMainBaseLayer* room, const TablePlace& p) {
        const engine::Size photo = room->background->getContentSize();
        engine::Vec2 middle(p.x * photo.width, p.y * photo.height);
        if (p.lowerLeft) middle = middle + (p.w > 0 ? engine::Vec2(p.w / 2, p.h / 2) : engine::Vec2(20, 20));
        std::vector<engine::Vec2> points{middle};
        if (p.w > 0)
            for (float dx : {-0.4f, 0.4f})
                for (float dy : {-0.4f, 0.4f})
                    points.push_back({std::clamp(middle.x + dx * p.w, 2.f, photo.width - 2),
                                      std::clamp(middle.y + dy * p.h, 2.f, photo.height - 2)});
        for (engine::Vec2& point : points) point = onScreen(room, point);
        return points;
    }
    // The middle of a place the room tables give.
    static engine::Vec2 tablePlace(GameMainBaseLayer* room, const TablePlace& p) {
        return tapPoints(room, p)[0];
    }
    // Whether the photograph shows a tap area or object of that reveal key.
    static bool shows(GameMainBaseLayer* room, const std::string& key) {
        for (const RevealArea& a : room->revealAreas())
            if (a.key == key) return true;
        return false;
    }
    // Takes the item out of the bar and forgets it was ever held.
    static void drop(int id) {
        bar()->removeItemImage(id);
        item(id)->setIsUsed(0);
        item(id)->setIsEnable(0);
    }
};

} // namespace roomtest
