// The lists of text keys and asset files the room layers name (read by the
// content check) hold everything the rooms use, and all of it exists.

#include "RoomsFixture.h"
#include "game/explore/RoomFactory.h"
#include "game/explore/rooms/RoomCatalog.h"
#include "game/explore/rooms/RoomHotspots.h"

#include <fstream>
#include <set>
#include <sstream>

using namespace engine;

namespace roomtest {
namespace {

using RoomListsTest = RoomTest;

// The first word of every line that is not a comment.
std::set<std::string> listed(const std::string& file) {
    std::ifstream in(std::string(HALVARD_ROOM_LISTS) + "/" + file);
    EXPECT_TRUE(in) << file;
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        if (words >> first && first.front() != '#') names.insert(first);
    }
    return names;
}

TEST_F(RoomListsTest, TheKeyListHoldsEveryKeyOfTheRoomTablesAndTheTextTableHoldsThemAll) {
    const std::set<std::string> keys = listed("RoomTextKeys.txt");
    for (const RoomHotspot& row : roomHotspots()) EXPECT_TRUE(!row.key || keys.count(row.key)) << row.roomId;
    for (int id : RoomCatalog::roomIds()) {
        const RoomLock* lock = RoomCatalog::lockOf(id);
        EXPECT_TRUE(!lock || keys.count(lock->line)) << id;
    }
    for (const std::string& key : keys)
        EXPECT_TRUE(Word_Map.count(key)) << key << " is not in the text table";
}

TEST_F(RoomListsTest, TheAssetListHoldsEveryPictureTheRoomsLayOutAndEveryFileExists) {
    const std::set<std::string> assets = listed("RoomAssetNames.txt");
    for (int id : RoomCatalog::roomIds()) {
        GameMainBaseLayer* room = createRoomLayer(id);
        EXPECT_TRUE(assets.count(room->backgroundFile)) << room->backgroundFile;
        for (Node* child : room->background->getChildren()) {
            if (auto* picture = dynamic_cast<Sprite*>(child)) {
                EXPECT_TRUE(assets.count(picture->getFileName())) << id << ": " << picture->getFileName();
            }
        }
    }
    for (const std::string& file : assets)
        EXPECT_TRUE(Files::getInstance()->exists(file)) << file << " is not in the asset tree";
}

} // namespace
} // namespace roomtest
