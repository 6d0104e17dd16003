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
#include "platform/headless/HeadlessPlatform.h"
#include "platform/host/RecordingHostBridge.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace exploretest {

using Phase = engine::EventDispatcher::TouchPhase;

class ExploreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogQuiet(true);
        dir_ = std::filesystem::temp_directory_path() /
               ("halvard-explore-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::FileUtils::getInstance()->setWritablePath(dir_.string());
        engine::UserDefault::destroyInstance();
        engine::Director::getInstance()->reset();
        platform_ = std::make_unique<platform::HeadlessPlatform>();
        NativeInterface::setHostBridge(&host);
        app_.applicationDidFinishLaunching();
        loadWordMap();
        GameMainBaseLayer::isUsingDrum = false;
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        NativeInterface::setHostBridge(nullptr);
        platform_.reset();
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(dir_);
    }

    platform::RecordingAudio& audio() { return platform_->audio(); }
    std::vector<std::string> effects() const { return platform_->audio().files("playEffect"); }
    bool played(const std::string& file) const {
        for (const std::string& f : effects())
            if (f == file) return true;
        return false;
    }

    // A new game, or the saved game continued at its save point.
    GameMainScene* startGame(bool newGame) {
        GameMainScene* scene = GameMainScene::createGameMainScene(newGame);
        engine::Director::getInstance()->replaceScene(scene);
        frames(1);
        return scene;
    }
    // Continues with the tutorial over at the given saved room.
    GameMainScene* continueAt(int roomId) {
        ProgressFlags::setBool(Flag::isOnHelpStory, false);
        ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, roomId);
        return startGame(false);
    }

    static GameMainScene* scene() { return GameMainScene::getGameMainScene(); }
    static GameMainBaseLayer* layer(const char* key) { return GameMainScene::getLayerMapInstance()->at(key); }
    static int roomOf(const char* key) {
        GameMainBaseLayer* l = layer(key);
        return l ? l->roomId : 0;
    }
    // The room layers on the play scene (exactly one while playing).
    static std::vector<GameMainBaseLayer*> shownRooms() {
        std::vector<GameMainBaseLayer*> rooms;
        for (engine::Node* child : scene()->getChildren())
            if (auto* room = dynamic_cast<GameMainBaseLayer*>(child)) rooms.push_back(room);
        return rooms;
    }
    static GameMainBaseLayer* shownRoom() {
        std::vector<GameMainBaseLayer*> rooms = shownRooms();
        return rooms.size() == 1 ? rooms.front() : nullptr;
    }
    static int shownRoomId() {
        GameMainBaseLayer* room = shownRoom();
        return room ? room->roomId : 0;
    }

    // Dialogue boxes under parent, front-most last.
    static std::vector<GameDialogueLayer*> boxesOn(engine::Node* parent) {
        std::vector<GameDialogueLayer*> boxes;
        for (engine::Node* child : parent->getChildren())
            if (auto* box = dynamic_cast<GameDialogueLayer*>(child)) boxes.push_back(box);
        return boxes;
    }
    static std::vector<std::string> linesOf(const GameDialogueLayer* box) {
        std::vector<std::string> lines;
        for (DialogueRecode* line : box->getLines()) lines.push_back(line->getDialogueStr());
        return lines;
    }

    // Presses an arrow of the shown room as a tap on it would.
    static void pressArrow(engine::MenuItemImage* arrow) { arrow->activate(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(1.f / 60);
    }
    static void seconds(float s) { frames(int(s * 60 + 0.5f)); }
    static void touch(Phase phase, float x, float y) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, {x, y});
    }
    static void tap(float x, float y) {
        touch(Phase::BEGAN, x, y);
        frames(1);
        touch(Phase::ENDED, x, y);
        frames(1);
    }
    static void tap(const engine::Rect& r) { tap(r.getMidX(), r.getMidY()); }
    // Pans the room's photograph so that the place is as near the middle of
    // the screen as the pan allows, and taps it.
    static void tapPlace(GameMainBaseLayer* room, const std::string& key) {
        engine::Rect r = areaOf(room, key);
        float margin = (room->background->getBoundingBox().size.width - 640) * 0.5f;
        float x = room->background->getPositionX() + 320 - r.getMidX();
        room->background->setPositionX(std::fmin(std::fmax(x, 320 - margin), 320 + margin));
        tap(areaOf(room, key));
    }
    // The reveal rectangle of a hotspot, tap area or object by its key.
    static engine::Rect areaOf(GameMainBaseLayer* room, const std::string& key) {
        for (const RevealArea& a : room->revealAreas())
            if (a.key == key) return a.rect;
        ADD_FAILURE() << "no area " << key << " in room " << room->roomId;
        return {};
    }

    platform::RecordingHostBridge host;

private:
    std::filesystem::path dir_;
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    GameApplication app_;
};

} // namespace exploretest
