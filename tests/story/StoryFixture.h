#pragma once
// A launched game for the title, story and panel tests: save database and
// settings in a fresh temporary directory, the built assets with real picture
// sizes (headless platform), recorded sound, host calls, opened addresses and
// log lines.

#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/app/NativeInterface.h"
#include "game/data/ProgressFlags.h"
#include "game/data/WordMap.h"
#include "game/dialogue/DialogueCollaborators.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/story/GameStoryLayer.h"
#include "hosts/RecordingHostBridge.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/common/GameTestFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace storytest {

using Phase = engine::EventDispatcher::TouchPhase;

class RecordingUrls : public engine::UrlOpener {
public:
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class StoryTest : public gametest::GameTestFixture {
protected:
    void SetUp() override {
        engine::setLogQuiet(true);
        engine::setLogSink([this](const std::string&, const std::string& line) { logLines.push_back(line); });
        useFreshDirectory("halvard-story");
        Word_Map.clear();
        engine::Platform::setUrlOpener(&urls);
        NativeInterface::setHostBridge(&host);
        app_.onLaunch();
        // The dialogue's end code 1 on the opening's story layer.
        dialogueCollaborators().storyOpeningStep4 = [](engine::Node* parent) {
            if (auto* story = dynamic_cast<GameStoryLayer*>(parent)) {
                story->addDialogue(4);
                story->getBackground()->setScale(1);
            }
        };
        frames(1);
        audio().clear();
        host.clear();
    }

    void TearDown() override {
        dialogueCollaborators().reset();
        engine::Stage::getInstance()->reset();
        NativeInterface::setHostBridge(nullptr);
        engine::Platform::setUrlOpener(nullptr);
        engine::setLogSink(nullptr);
        engine::SettingsStore::destroyInstance();
        removeDirectory();
    }

    platform::RecordingAudio& audio() { return platform_.audio(); }
    static void tap(float x, float y) {
        touch(Phase::BEGAN, x, y);
        touch(Phase::ENDED, x, y);
    }
    // Taps where no button lies, then lets a few frames run.
    static void tapAway() {
        tap(320, 900);
        frames(2);
    }
    static engine::Scene* running() { return engine::Stage::getInstance()->getRunningScene(); }
    // The scene that a transition leads to, or the running scene.
    static engine::Scene* arriving() {
        engine::Scene* s = engine::Stage::getInstance()->getNextOrRunningScene();
        if (auto* t = dynamic_cast<engine::Transition*>(s)) return t->getInScene();
        return s;
    }
    // A node's position in the window.
    static engine::Vec2 world(engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // Taps at the node's position in the window, then lets a frame run.
    static void tapOn(engine::Node* node) {
        engine::Vec2 at = world(node);
        tap(at.x, at.y);
        frames(1);
    }
    bool logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }
    std::vector<std::string> effects() { return audio().files("playEffect"); }
    int effectCount(const std::string& file) {
        auto all = effects();
        return int(std::count(all.begin(), all.end(), file));
    }

    hosts::RecordingHostBridge host;
    RecordingUrls urls;
    std::vector<std::string> logLines;

private:
    platform::HeadlessPlatform platform_;
    GameApplication app_;
};

} // namespace storytest
