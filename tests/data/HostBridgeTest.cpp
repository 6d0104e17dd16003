// The game's calls to the host and the host's share-success call back: the
// recording and desktop stand-ins, the hop onto the main thread, and the host
// start entry.

#include "SaveFixture.h"

#include "game/app/GameHooks.h"
#include "game/app/HostStart.h"
#include "game/app/NativeInterface.h"
#include "hosts/DesktopHostBridge.h"
#include "hosts/RecordingHostBridge.h"

#include <thread>

namespace {

using HostCall = hosts::RecordingHostBridge::Call;

class HostBridgeTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        GameHooks::setShareSuccessHandler([this] { ++shareSuccesses_; });
    }
    void TearDown() override {
        GameHooks::setShareSuccessHandler(nullptr);
        NativeInterface::setHostBridge(nullptr);
        SaveFixture::TearDown();
    }
    void frame() { engine::Stage::getInstance()->playFrame(1.0f / 60); }

    // Every bridge call once, with texts that must cross unchanged.
    static void callEverything() {
        NativeInterface::startGAEvent("ゲーム進捗", "ending", "○回目クリア");
        // 12.5 and 0.25 are exact in binary floating point, so their text form is exact as well
        // and can be compared as a string.
        NativeInterface::showIcon(3, 12.5f, 1040, 96, 0.25f);
        NativeInterface::hideIcon(31);
        NativeInterface::shareTwitter("展望台から脱出した！ 🗼");
        NativeInterface::openWebView("");
        NativeInterface::clrPinchOut();
    }

    int shareSuccesses_ = 0;
};

TEST_F(HostBridgeTest, WithoutAHostEveryCallDoesNothing) {
    callEverything();
    EXPECT_FALSE(NativeInterface::isPinchOut());
}

TEST_F(HostBridgeTest, RecordingHostReceivesEveryCallWithItsArguments) {
    hosts::RecordingHostBridge host;
    NativeInterface::setHostBridge(&host);
    callEverything();
    EXPECT_EQ(host.calls(), (std::vector<HostCall>{
                                {"startGAEvent", {"ゲーム進捗", "ending", "○回目クリア"}},
                                {"showIcon", {"3", "12.5", "1040", "96", "0.25"}},
                                {"hideIcon", {"31"}},
                                {"shareTwitter", {"展望台から脱出した！ 🗼"}},
                                {"openWebView", {""}},
                                {"clrPinchOut", {}},
                            }));
    EXPECT_FALSE(NativeInterface::isPinchOut());
    host.setPinchOutAnswer(true);
    EXPECT_TRUE(NativeInterface::isPinchOut());
}

TEST_F(HostBridgeTest, ShareSuccessRunsOnTheMainThreadFromAnyThread) {
    launch();
    hosts::RecordingHostBridge host;
    // The host's call only hands the work over: the count stays 0 until the next frame runs the
    // handler.
    host.triggerHintUnlock();
    EXPECT_EQ(shareSuccesses_, 0) << "ran inside the host's call";
    frame();
    EXPECT_EQ(shareSuccesses_, 1);

    // The thread is joined before the check, so the call has surely returned, and the count of 1
    // shows that the handler did not run on that thread. That is also why a plain int is enough
    // for the counter.
    std::thread([&] { GameApplication::hintUnlock(); }).join();
    EXPECT_EQ(shareSuccesses_, 1);
    frame();
    EXPECT_EQ(shareSuccesses_, 2);
}

TEST_F(HostBridgeTest, DesktopHostLogsCallsAndTakesItsKeys) {
    launch();
    std::vector<std::string> hostLog;
    engine::setLogSink([&](const std::string& tag, const std::string& line) {
        if (tag == "host") hostLog.push_back(line);
    });
    hosts::DesktopHostBridge host;
    NativeInterface::setHostBridge(&host);
    callEverything();
    // One line for each of the six calls. This is an ASSERT because the lines below index into the
    // log.
    ASSERT_EQ(hostLog.size(), 6u);
    EXPECT_NE(hostLog[0].find("ゲーム進捗"), std::string::npos);
    EXPECT_NE(hostLog[1].find("12.5"), std::string::npos);
    EXPECT_NE(hostLog[2].find("31"), std::string::npos);

    // The openWebView call in callEverything left the view open, even with an empty address; the
    // key closes it.
    EXPECT_TRUE(host.isWebViewOpen());
    EXPECT_TRUE(host.handleKey('w'));
    EXPECT_FALSE(host.isWebViewOpen());

    // The key sets a state that lasts until the game clears it, which the next three lines follow
    // through.
    EXPECT_TRUE(host.handleKey('P'));
    EXPECT_TRUE(NativeInterface::isPinchOut());
    NativeInterface::clrPinchOut();
    EXPECT_FALSE(NativeInterface::isPinchOut());

    // The key takes the same way as a real share success, so a frame must pass before the handler
    // has run.
    EXPECT_TRUE(host.handleKey('s'));
    frame();
    EXPECT_EQ(shareSuccesses_, 1);
    EXPECT_FALSE(host.handleKey('x'));
}

TEST(DeviceLanguageTest, JapaneseUnlessTheHostNamesAnotherLanguage) {
    const struct {
        const char* language;
        bool japanese;
    } cases[] = {{"ja_JP.UTF-8", true}, {"ja", true},          {"ja-JP", true}, {"", true},
                 {"C", true},           {"C.UTF-8", true},     {"POSIX", true}, {"en_GB.UTF-8", false},
                 {"en-US", false},      {"de_DE@euro", false}, {"Cy", false},   {"jv_ID", false}};
    for (const auto& c : cases)
        EXPECT_EQ(NativeInterface::speaksJapanese(c.language), c.japanese) << "'" << c.language << "'";
}

TEST(DeviceLanguageTest, DesktopReadsLcAllThenLcMessagesThenLang) {
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        const char* given;
        const char* answer;
    } cases[] = {
        {"en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", "", "en_GB.UTF-8"},
        {"", "de_DE.UTF-8", "ja_JP.UTF-8", "", "de_DE.UTF-8"},
        {nullptr, nullptr, "fr_FR.UTF-8", "", "fr_FR.UTF-8"},
        {nullptr, nullptr, nullptr, "", ""},
        {"en_GB.UTF-8", nullptr, nullptr, "ja", "ja"},
    };
    hosts::DesktopHostBridge host;
    NativeInterface::setHostBridge(&host);
    for (const auto& c : cases) {
        const std::pair<const char*, const char*> vars[] = {
            {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
        for (const auto& [name, value] : vars) value ? setenv(name, value, 1) : unsetenv(name);
        host.setLanguage(c.given);
        EXPECT_EQ(host.deviceLanguage(), c.answer);
    }
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    NativeInterface::setHostBridge(nullptr);
}

// In a child process: the start entry creates the one application object.
TEST(HostStartTest, LogsOneLineUnderMainAndCreatesTheApplicationOnce) {
    // The child's checks are folded into its exit code: 0 only if both calls return the same
    // object, that object is the engine's instance and exactly one "main" line was logged.
    EXPECT_EXIT(
        {
            engine::setLogQuiet(true);
            int mainLines = 0;
            engine::setLogSink(
                [&](const std::string& tag, const std::string&) { mainLines += tag == "main"; });
            GameApplication& app = hostStart();
            bool same = &hostStart() == &app && engine::Application::getInstance() == &app;
            std::exit(same && mainLines == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
