// Area assembly: new and continued games, the tutorial rewind, the ring of
// each floor, and every room of every area shown at least once.

#include "ExploreFixture.h"
#include "game/app/SceneTags.h"
#include "game/explore/AreaTable.h"
#include "game/items/ItemState.h"

#include <algorithm>
#include <map>

namespace exploretest {
namespace {

constexpr int ticketItem = 41;

// Starts, continues and walks through the game, then checks which room is on the scene and which
// rooms the shared layer map holds around it. A room number is its area times ten plus 1 for left,
// 2 for centre or 3 for right, and an area on the upper floors is the floor times ten plus a place
// from 1 to 8 in a ring. The map holds the rooms of one area under "left", "center" and "right",
// and the centre rooms of its neighbours under "go" and "back". Progress flags carry the state
// from one start to the next, so the order of starts within a test matters.
class AreaTest : public ExploreTest {
protected:
    // Turns the layer map into plain numbers that can be compared and printed. A key with a null
    // layer is skipped, so it looks the same as a missing key.
    static std::map<std::string, int> mapRooms() {
        std::map<std::string, int> rooms;
        for (const auto& [key, layer] : *GameMainScene::getLayerMapInstance())
            if (layer) rooms[key] = layer->roomId;
        return rooms;
    }
};

TEST_F(AreaTest, ContinuingShowsTheSavedRoomOfItsArea) {
    using Rooms = std::map<std::string, int>;
    // 243 is the right room of area 24, so "go" is 252 and "back" is 232. Area 11 goes back to 18
    // (182) and area 28 goes on to 21 (212), as each ring closes within its floor. The ground
    // floor has no ring: 13 has no "back", and 22 has no "go" and no side rooms.
    struct Case {
        int saved, shown;
        Rooms map;
    } cases[] = {
        {243, 243, {{"center", 242}, {"left", 241}, {"right", 243}, {"go", 252}, {"back", 232}}},
        {111, 111, {{"center", 112}, {"left", 111}, {"right", 113}, {"go", 122}, {"back", 182}}},
        {282, 282, {{"center", 282}, {"left", 281}, {"right", 283}, {"go", 212}, {"back", 272}}},
        {22, 22, {{"center", 22}, {"back", 12}}},
        {13, 13, {{"center", 12}, {"left", 11}, {"right", 13}, {"go", 22}}},
        // No room entered yet, or a number that is no room: the ground floor.
        {0, 12, {{"center", 12}, {"left", 11}, {"right", 13}, {"go", 22}}},
        {195, 12, {{"center", 12}, {"left", 11}, {"right", 13}, {"go", 22}}},
        {7, 12, {{"center", 12}, {"left", 11}, {"right", 13}, {"go", 22}}},
    };
    for (const Case& c : cases) {
        continueAt(c.saved);
        EXPECT_EQ(shownRoomId(), c.shown) << c.saved;
        EXPECT_EQ(mapRooms(), c.map) << c.saved;
        EXPECT_FALSE(ProgressFlags::getBool(Flag::pencilCanUsed));
    }
}

TEST_F(AreaTest, ASavedRoomThatIsNoRoomIsSaidOnceAndContinuesInRoom012) {
    // As stored: 2^40 does not fit the flag's 32 bits.
    for (const char* stored : {"9999", "-12", "1099511627776", "0"}) {
        SCOPED_TRACE(stored);
        engine::SettingsStore::getInstance()->restore(
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                        "<key>saveRoomKeyGameEnd</key><integer>") +
            stored + "</integer></dict></plist>");
        std::vector<std::string> said;
        engine::setLogSink([&](const std::string& tag, const std::string& line) {
            if (tag == "play") said.push_back(line);
        });
        continueAt(ProgressFlags::getInt(Flag::saveRoomKeyGameEnd));
        engine::setLogSink(nullptr);
        EXPECT_EQ(shownRoomId(), 12);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("continuing in room 012"), std::string::npos) << said[0];
    }
}

TEST_F(AreaTest, ContinuingDuringTheTutorialRewindsTheStep) {
    struct Case {
        int saved, step;
        bool ticket;
        int written, shown, afterEntry;
    } cases[] = {
        // Entering the shown room replays the step the player was at.
        {12, 4, false, 3, 12, 4},
        {12, 2, false, 1, 12, 2},
        {12, 6, false, 5, 12, 6},
        {13, 5, false, 4, 13, 5},
        {11, 8, false, 6, 11, 7},
        {11, 10, true, 11, 22, 12},
        // Killed in the desk view before the ticket was taken: room 011
        // again, from the step that leads to its view.
        {11, 10, false, 6, 11, 7},
        {22, 3, false, 2, 22, 3},
        {22, 12, true, 11, 22, 12},
        // A step the table does not know keeps the step and shows the saved room.
        {13, 7, false, 7, 13, 7},
        {11, 3, false, 3, 11, 3},
    };
    for (const Case& c : cases) {
        ProgressFlags::setBool(Flag::isOnHelpStory, true);
        ProgressFlags::setInt(Flag::isHelpStepNum, c.step);
        ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, c.saved);
        ItemState::record(ticketItem)->setIsEnable(c.ticket ? 1 : 0);
        GameMainScene* s = GameMainScene::createGameMainScene(false);
        EXPECT_EQ(ProgressFlags::getInt(Flag::isHelpStepNum), c.written) << c.saved << " at " << c.step;
        engine::Stage::getInstance()->replaceScene(s);
        frames(1);
        EXPECT_EQ(shownRoomId(), c.shown) << c.saved << " at " << c.step;
        EXPECT_EQ(ProgressFlags::getInt(Flag::isHelpStepNum), c.afterEntry) << c.saved << " at " << c.step;
        EXPECT_NE(s->getChildByTag(SceneTags::dialogueShield), nullptr);
    }
}

TEST_F(AreaTest, TheFirstNewGameStartsTheTutorialAndLaterOnesSayTheStartLine) {
    GameMainScene* first = startGame(true);
    EXPECT_TRUE(ProgressFlags::getBool(Flag::isFirstGame));
    EXPECT_TRUE(ProgressFlags::getBool(Flag::isOnHelpStory));
    EXPECT_EQ(ProgressFlags::getInt(Flag::isHelpStepNum), 2) << "room 012 took step 1";
    EXPECT_EQ(shownRoomId(), 12);
    EXPECT_EQ(shownRoom()->getName(), GameMainBaseLayer::roomChildName);
    EXPECT_TRUE(boxesOn(first).empty());
    EXPECT_EQ(ProgressFlags::getInt(Flag::lockStatus1), 1);
    EXPECT_EQ(ProgressFlags::getInt(Flag::lockStatus2), 1);
    engine::List notes = DataCenter::getInstance()->getValueVectorByKey(ProgressFlags::key(Flag::notelist));
    ASSERT_EQ(notes.size(), engine::Files::getInstance()->readList("notes.plist").size());
    for (const engine::Value& v : notes) EXPECT_EQ(v.asInt(), 4);
    hosts::RecordingHostBridge::Call event{"startGAEvent",
                                           {"ゲーム進捗", "チュートリアルクリア表示", "○回目クリア"}};
    EXPECT_NE(std::find(host.calls().begin(), host.calls().end(), event), host.calls().end());

    GameMainScene* second = startGame(true);
    EXPECT_FALSE(ProgressFlags::getBool(Flag::isOnHelpStory));
    EXPECT_EQ(shownRoomId(), 12);
    std::vector<GameDialogueLayer*> boxes = boxesOn(second);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getLocalZOrder(), 100);
    EXPECT_EQ(linesOf(boxes[0]), std::vector<std::string>{"\b亮「しかたない、ウロウロするか。」"});
    EXPECT_EQ(mapRooms(),
              (std::map<std::string, int>{{"center", 12}, {"go", 22}, {"left", 11}, {"right", 13}}));
}

TEST_F(AreaTest, EveryAreaHoldsItsRoomsAndItsRingNeighbours) {
    for (int floor = 1; floor <= 2; ++floor) {
        for (int position = 1; position <= 8; ++position) {
            int area = floor * 10 + position;
            // Stops here on failure, as the map would not hold this area's rooms and the checks
            // below would mislead.
            ASSERT_TRUE(GameMainScene::createArea(area));
            // Wraps within 1 to 8: position 8 gives 8 % 8 + 1 = 1.
            int next = floor * 10 + position % 8 + 1;
            // Adding 6 steps back by one without a negative remainder: position 1 gives 7 % 8 + 1
            // = 8, and position 2 gives 8 % 8 + 1 = 1.
            int previous = floor * 10 + (position + 6) % 8 + 1;
            std::map<std::string, int> want = {{"center", area * 10 + 2},
                                               {"left", area * 10 + 1},
                                               {"right", area * 10 + 3},
                                               {"go", next * 10 + 2},
                                               {"back", previous * 10 + 2}};
            EXPECT_EQ(mapRooms(), want) << area;
            EXPECT_EQ(neighbourArea(area, 1), next);
            EXPECT_EQ(neighbourArea(area, -1), previous);
        }
    }
    // 19 would be a ninth place in a ring of eight. Area 1 is refused as well, although continuing
    // in room 13 shows its rooms.
    EXPECT_FALSE(GameMainScene::createArea(19));
    EXPECT_FALSE(GameMainScene::createArea(1));
}

// Each room of floors 1 and 2, continued from, is shown under its own key.
TEST_F(AreaTest, EveryRoomOfTheUpperFloorsCanBeContinuedFrom) {
    for (int area : {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28}) {
        for (int position = 1; position <= 3; ++position) {
            int id = area * 10 + position;
            continueAt(id);
            GameMainBaseLayer* room = shownRoom();
            // Ends the test before the null room is used below.
            ASSERT_NE(room, nullptr) << id;
            EXPECT_EQ(room->roomId, id);
            // The tag follows from the last digit of the room number, so 241 must carry the left
            // tag and 243 the right one.
            EXPECT_EQ(room->getTag(), position == 1   ? GameMainBaseLayer::tagLeftRoom
                                      : position == 2 ? GameMainBaseLayer::tagCenterRoom
                                                      : GameMainBaseLayer::tagRightRoom)
                << id;
            EXPECT_EQ(room->getName(), GameMainBaseLayer::roomChildName);
            // Showing the room must leave its own number as the saved one, or the next continue
            // would open elsewhere.
            EXPECT_EQ(ProgressFlags::getInt(Flag::saveRoomKeyGameEnd), id);
        }
    }
}

// With both locks open the forward arrow walks a floor's ring once round and
// the back arrow walks it back; every step leaves one room on the scene.
TEST_F(AreaTest, WalkingARingForwardAndBackVisitsEveryCenterRoom) {
    // A new game sets both locks to 1, so they are opened here before the walk.
    ProgressFlags::setInt(Flag::lockStatus1, 0);
    ProgressFlags::setInt(Flag::lockStatus2, 0);
    for (int floor = 1; floor <= 2; ++floor) {
        // The walks start in the centre room of the floor's first area, 112 or 212.
        continueAt(floor * 100 + 12);
        std::vector<int> forward, backward;
        for (int i = 0; i < 8; ++i) {
            // The room is looked up again for each press, because every step puts another one on
            // the scene. The frame after the press lets the change take place before the number is
            // read.
            pressArrow(shownRoom()->arrowUp);
            frames(1);
            forward.push_back(shownRoomId());
            EXPECT_EQ(roomOf("center"), shownRoomId());
            EXPECT_EQ(shownRoom()->getName(), GameMainBaseLayer::roomChildName);
        }
        for (int i = 0; i < 8; ++i) {
            pressArrow(shownRoom()->arrowDown);
            frames(1);
            backward.push_back(shownRoomId());
        }
        int f = floor * 100;
        // Eight steps close the ring, so the last entry is the starting room, and the walk back
        // can begin from there with f + 82.
        EXPECT_EQ(forward,
                  (std::vector<int>{f + 22, f + 32, f + 42, f + 52, f + 62, f + 72, f + 82, f + 12}));
        EXPECT_EQ(backward,
                  (std::vector<int>{f + 82, f + 72, f + 62, f + 52, f + 42, f + 32, f + 22, f + 12}));
        // After both walks the map must again hold the neighbours and side rooms of the first
        // area, with nothing left over from the areas passed through.
        EXPECT_EQ(roomOf("go"), f + 22);
        EXPECT_EQ(roomOf("back"), f + 82);
        EXPECT_EQ(roomOf("left"), f + 11);
        EXPECT_EQ(roomOf("right"), f + 13);
    }
}

} // namespace
} // namespace exploretest
