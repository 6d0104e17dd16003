#pragma once
// What the launched-game fixtures share: a fresh writable directory per test
// (save database and settings store), the frame clock and touches, and a game
// launched on the headless platform with host calls recorded.

#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/app/GameHooks.h"
#include "game/app/NativeInterface.h"
#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/rooms/GameMainRoomLayer.h"
#include "game/items/GameMainItemView.h"
#include "game/story/GameStoryLayer.h"
#include "game/story/GameStoryScene.h"
#include "hosts/RecordingHostBridge.h"
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace gametest {

class GameTestFixture : public ::testing::Test {
protected:
    // Points the writable path at an empty directory named after the test and
    // starts the settings store and the stage anew.
    void useFreshDirectory(const std::string& prefix) {
        dir_ = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Files::getInstance()->setWritableDir(dir_.string());
        engine::SettingsStore::destroyInstance();
        engine::Stage::getInstance()->reset();
    }
    void removeDirectory() { std::filesystem::remove_all(dir_); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Stage::getInstance()->playFrame(1.f / 60);
    }
    static void seconds(float s) { frames(int(s * 60 + 0.5f)); }
    static void touch(engine::EventDispatcher::TouchPhase phase, float x, float y) {
        engine::Stage::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, {x, y});
    }

private:
    std::filesystem::path dir_;
};

// The game launched on the headless platform (real pictures and texts,
// recorded sound), host calls recorded, the words loaded and no drum.
class HeadlessGameTest : public GameTestFixture {
protected:
    void launchGame(const std::string& prefix) {
        engine::setLogQuiet(true);
        useFreshDirectory(prefix);
        platform_ = std::make_unique<platform::HeadlessPlatform>();
        NativeInterface::setHostBridge(&host);
        app_.onLaunch();
        loadWordMap();
        GameMainBaseLayer::isUsingDrum = false;
    }
    void closeGame() {
        // A test standing in for a host may have called wireGame(): undo it.
        GameHooks::setFirstSceneFactory(nullptr);
        GameHooks::setShareSuccessHandler(nullptr);
        GameMainRoomLayer::noteOpener = nullptr;
        engine::Stage::getInstance()->reset();
        NativeInterface::setHostBridge(nullptr);
        platform_.reset();
        engine::SettingsStore::destroyInstance();
        removeDirectory();
    }

    platform::RecordingAudio& audio() { return platform_->audio(); }
    std::vector<std::string> effects() const { return platform_->audio().files("playEffect"); }
    bool played(const std::string& file) const {
        std::vector<std::string> all = effects();
        return std::find(all.begin(), all.end(), file) != all.end();
    }

    // A tap as a finger gives it: down, a frame, up, a frame.
    static void tap(float x, float y) {
        touch(engine::EventDispatcher::TouchPhase::BEGAN, x, y);
        frames(1);
        touch(engine::EventDispatcher::TouchPhase::ENDED, x, y);
        frames(1);
    }
    static void tap(engine::Vec2 at) { tap(at.x, at.y); }

    // ---- The play scene ----
    // The saved game continued in the room, tutorial over; the room shown.
    static GameMainBaseLayer* continueAt(int roomId) {
        ProgressFlags::setBool(Flag::isOnHelpStory, false);
        ProgressFlags::setInt(Flag::saveRoomKeyGameEnd, roomId);
        engine::Stage::getInstance()->replaceScene(GameMainScene::createGameMainScene(false));
        frames(1);
        return shownRoom();
    }
    static GameMainScene* scene() { return GameMainScene::getGameMainScene(); }
    static GameMainBaseLayer* layer(const char* key) { return GameMainScene::getLayerMapInstance()->at(key); }
    static int roomOf(const char* key) {
        GameMainBaseLayer* l = layer(key);
        return l ? l->roomId : 0;
    }
    template <class T> static std::vector<T*> childrenOf(engine::Node* parent) {
        std::vector<T*> found;
        for (engine::Node* child : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        return found;
    }
    // The room layer on the play scene, or null unless there is exactly one.
    static GameMainBaseLayer* shownRoom() {
        std::vector<GameMainBaseLayer*> rooms = childrenOf<GameMainBaseLayer>(scene());
        return rooms.size() == 1 ? rooms.front() : nullptr;
    }
    // The chapter shown by a story scene pushed over play, 0 when none is.
    static int storyStep() {
        auto* story = dynamic_cast<GameStoryScene*>(engine::Stage::getInstance()->getRunningScene());
        return story ? story->getStoryLayer()->getCurrentStep() : 0;
    }
    static std::vector<std::string> linesOf(const GameDialogueLayer* box) {
        std::vector<std::string> lines;
        for (DialogueRecord* line : box->getLines()) lines.push_back(line->getDialogueStr());
        return lines;
    }

    // ---- Items ----
    static GameMainItem* item(int id) {
        return GameApplication::getItemMapInstance()->at(std::to_string(id));
    }
    static GameMainItemView* bar() { return GameMainItemView::sharedItemView(); }
    static bool inBar(int id) {
        for (int slot = 0; slot < GameMainItemView::slotCount; ++slot)
            if (bar()->itemInSlot(slot) == id) return true;
        return false;
    }
    // Puts the item into the bar (unless it is there) and selects it.
    static void hold(int id) {
        if (!inBar(id)) bar()->changeItemImage(id);
        bar()->selectedItemID = id;
        bar()->hasSelectedItem = true;
    }

    // The host calls by name, and whether one with exactly these arguments came.
    size_t callsNamed(const std::string& name) const { return host.callsNamed(name).size(); }
    bool called(const std::string& name, std::vector<std::string> args) const {
        hosts::RecordingHostBridge::Call want{name, std::move(args)};
        return std::find(host.calls().begin(), host.calls().end(), want) != host.calls().end();
    }

    hosts::RecordingHostBridge host;

private:
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    GameApplication app_;
};

} // namespace gametest
