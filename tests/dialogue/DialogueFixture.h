#pragma once
// A launched game (save database and settings in a fresh temporary directory)
// with a play scene of its own, recorded sound and host calls, and the
// dialogue's collaborators replaced by recorders that log what they are asked.

#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/app/NativeInterface.h"
#include "game/app/SceneTags.h"
#include "game/data/DataCenter.h"
#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/dialogue/DialogueCollaborators.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "hosts/RecordingHostBridge.h"
#include "platform/headless/RecordingAudio.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace dialoguetest {

using Phase = engine::EventDispatcher::TouchPhase;

class DialogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogQuiet(true);
        dir_ = std::filesystem::temp_directory_path() /
               ("halvard-dialogue-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Files::getInstance()->setWritableDir(dir_.string());
        assetRoot_ = engine::Files::getInstance()->getAssetRoot();
        // The sounds the tests listen for; a missing file would play nothing.
        engine::Files::getInstance()->setAssetRoot((dir_ / "assets").string());
        for (const char* sound : {"GameMusic/SE-common-tap.mp3", "GameMusic/SE-useRentalscope.mp3",
                                  "GameMusic/others/coindrop.mp3", "GameMusic/music_tap_nothing.mp3"}) {
            std::filesystem::path file = dir_ / "assets" / sound;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "";
        }
        engine::SettingsStore::destroyInstance();
        engine::Stage::getInstance()->reset();
        engine::Platform::setAudioBackend(&audio);
        NativeInterface::setHostBridge(&host);
        app_.onLaunch();

        play = engine::Scene::create();
        engine::Stage::getInstance()->replaceScene(play);
        room = engine::Layer::create();
        play->addChild(room, 0);
        bar = engine::Layer::create();
        play->addChild(bar, 1);
        frames(1);
        recordCollaborators();
        audio.clear();
        host.clear();
    }

    void TearDown() override {
        dialogueCollaborators().reset();
        engine::Stage::getInstance()->reset();
        NativeInterface::setHostBridge(nullptr);
        engine::Platform::setAudioBackend(nullptr);
        engine::SettingsStore::destroyInstance();
        engine::Files::getInstance()->setAssetRoot(assetRoot_);
        std::filesystem::remove_all(dir_);
    }

    // Every collaborator call lands in log as a short text.
    void recordCollaborators() {
        // A reference to the shared table: with a plain copy the assignments below would be lost
        // at the end of the function.
        auto& c = dialogueCollaborators();
        c.mainScene = [this] { return static_cast<engine::Node*>(play); };
        c.createNewGameScene = [this] {
            log.push_back("newGameScene");
            return engine::Scene::create();
        };
        c.flyItemIn = [this](int id, const std::string& picture) {
            log.push_back("flyIn " + std::to_string(id) + " " + picture);
        };
        c.giveItem = [this](int id) { log.push_back("give " + std::to_string(id)); };
        c.removeItem = [this](int id) { log.push_back("remove " + std::to_string(id)); };
        // Does more than log: the item is also enabled, so code that reads its state afterwards
        // finds it reserved.
        c.reserveItem = [this](GameMainItem* item) {
            item->setIsEnable(1);
            log.push_back("reserve " + std::to_string(item->getItemID()));
        };
        c.openItemCloseUp = [this](int key) { log.push_back("closeUp " + std::to_string(key)); };
        c.clearItemCloseUpFlag = [this] { log.push_back("closeUpFlagOff"); };
        // The view is named after the first number alone, while the log keeps all three. Arguments
        // 1711, 1711, 171 log "viewPoint 1711,1711,171" and give a layer called "view 1711", the
        // name that childFadeIn then logs.
        c.createViewPoint = [this](int v, int h, int r) {
            log.push_back("viewPoint " + std::to_string(v) + "," + std::to_string(h) + "," +
                          std::to_string(r));
            engine::Layer* view = engine::Layer::create();
            view->setName("view " + std::to_string(v));
            return static_cast<engine::Node*>(view);
        };
        // Attaches the layer at once, without a fade, so a test finds it under its opener with no
        // frames in between.
        c.childFadeIn = [this](engine::Node* opener, engine::Node* layer) {
            log.push_back("fadeIn " + layer->getName());
            opener->addChild(layer);
        };
        c.afterBandmPlayEnd = [this](engine::Node*) { log.push_back("bandEnd"); };
        c.setBackgroundPicture = [this](engine::Node*, const std::string& file) {
            log.push_back("picture " + file);
        };
        c.hideBackgroundChild = [this](engine::Node*, const std::string& name) {
            log.push_back("hide " + name);
        };
        c.createMiniGame = [this](const char* name) {
            log.push_back(std::string("miniGame ") + name);
            engine::Layer* game = engine::Layer::create();
            game->setName(name);
            return static_cast<engine::Node*>(game);
        };
        c.pushStoryChapter = [this](int chapter) { log.push_back("story " + std::to_string(chapter)); };
        c.storyOpeningStep4 = [this](engine::Node*) { log.push_back("openingStep4"); };
        c.hideHintVeil = [this] { log.push_back("veilOff"); };
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Stage::getInstance()->playFrame(1.f / 60);
    }
    static void touch(Phase phase, float x = 320, float y = 600) {
        engine::Stage::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, {x, y});
    }
    static void tap(float x = 320, float y = 600) {
        touch(Phase::BEGAN, x, y);
        touch(Phase::ENDED, x, y);
    }

    // A started box on parent (the room unless given), at z-order 100.
    GameDialogueLayer* openBox(const std::vector<std::string>& lines, bool blocksScene, int endCode,
                               engine::Node* parent = nullptr) {
        GameDialogueLayer* box = GameDialogueLayer::create();
        box->makeDialogue(dialogueLinesFromTexts(lines), blocksScene, endCode);
        (parent ? parent : room)->addChild(box, 100);
        return box;
    }
    static std::string shownText(GameDialogueLayer* box) { return box->getTextLabel()->getString(); }
    static bool markerShown(GameDialogueLayer* box) {
        return box->getBox()->getChildByTag(GameDialogueLayer::markerTag)->isVisible();
    }
    // Null when there is no shield. It searches the direct children of play, so a test that runs
    // another scene has to ask that scene instead.
    engine::Node* shield() const { return play->getChildByTag(SceneTags::dialogueShield); }
    // A lookup by tag returns a single match and would hide a second shield, hence the count.
    int shieldCount() const {
        int n = 0;
        for (engine::Node* child : play->getChildren())
            if (child->getTag() == SceneTags::dialogueShield) ++n;
        return n;
    }

    static std::vector<int> notes() {
        std::vector<int> out;
        for (const engine::Value& v :
             DataCenter::getInstance()->getValueVectorByKey(ProgressFlags::key(Flag::notelist)))
            out.push_back(v.asInt());
        return out;
    }
    // A memo list of n entries, every one not yet found.
    static void freshNotes(int n = 44) {
        engine::List values(size_t(n), engine::Value(4));
        DataCenter::getInstance()->setValueVectorForKey(values, ProgressFlags::key(Flag::notelist));
    }
    std::vector<std::string> gaActions() const {
        std::vector<std::string> out;
        for (const auto& call : host.callsNamed("startGAEvent")) out.push_back(call.args.at(1));
        return out;
    }

    // Members are destroyed in reverse order, so the application at the end of the class goes
    // before the recorders and the log.
    platform::RecordingAudio audio;
    hosts::RecordingHostBridge host;
    std::vector<std::string> log;
    engine::Scene* play = nullptr;
    engine::Layer* room = nullptr;
    engine::Layer* bar = nullptr;

private:
    std::filesystem::path dir_;
    std::string assetRoot_;
    GameApplication app_;
};

} // namespace dialoguetest
