// The desktop platform on SDL's dummy video driver: mouse events become
// touches at design coordinates through the letterbox, a resize changes the
// mapping, keys run their handlers, and minimising sends the application to
// the background.

#include "platform/sdl/DesktopPlatform.h"
#include "PlatformTest.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platformtest {
namespace {

using engine::Vec2;

class DesktopPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogQuiet(true);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Stage::getInstance()->reset();
        desktop = std::make_unique<platform::DesktopPlatform>("test");
        ASSERT_TRUE(desktop->isValid());
        ASSERT_TRUE(desktop->launch());
        desktop->runFrame(); // the window's own start-up events
    }
    void TearDown() override {
        engine::Stage::getInstance()->reset();
        desktop.reset();
    }

    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    static void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // motion.state stays 0 even between press and release, so only the button events before a
        // move mark it as a drag.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
        }
        push(e);
    }
    static void window(Uint8 event, int w = 0, int h = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.data1 = w, e.window.data2 = h;
        push(e);
    }

    // Built with the fixture, before SetUp runs, because launch() needs an application object to
    // exist.
    TestApplication app;
    std::unique_ptr<platform::DesktopPlatform> desktop;
};

TEST_F(DesktopPlatformTest, MouseIsTheTouchInDesignUnits) {
    auto* scene = engine::Scene::create();
    engine::Stage::getInstance()->runFirstScene(scene);
    desktop->runFrame();
    std::vector<Vec2> seen;
    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
        seen.push_back(t->getLocation());
        return true;
    };
    listener->onTouchMoved = [&](engine::Touch* t, engine::Event*) { seen.push_back(t->getLocation()); };
    listener->onTouchEnded = [&](engine::Touch* t, engine::Event*) { seen.push_back(t->getLocation()); };
    engine::Stage::getInstance()->getEventDispatcher()->listenInSceneOrder(listener, scene);

    EXPECT_EQ(engine::Stage::getInstance()->getScreen()->getFrameSize(), engine::Size(450, 800));
    mouse(SDL_MOUSEMOTION, 10, 10); // no button held: no touch
    mouse(SDL_MOUSEBUTTONDOWN, 225, 400);
    mouse(SDL_MOUSEMOTION, 0, 1);
    mouse(SDL_MOUSEBUTTONUP, 450, 799);
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 1136, 640);
    mouse(SDL_MOUSEBUTTONDOWN, 568, 320);
    mouse(SDL_MOUSEBUTTONUP, 388, 0);
    ASSERT_TRUE(desktop->runFrame());

    // 450 x 800: scale 0.703125, bars of 0.625 px above and below.
    // 1136 x 640: scale 0.56338, bars of 387.72 px left and right.
    const Vec2 expected[] = {{320, 568}, {0, 1135.47f}, {640, 0.53f}, {320, 568}, {0.5f, 1136}};
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].x, expected[i].x, 0.01) << i;
        EXPECT_NEAR(seen[i].y, expected[i].y, 0.01) << i;
    }
}

TEST_F(DesktopPlatformTest, KeysRunHandlersAndMinimiseSendsToBackground) {
    int shares = 0, pinches = 0;
    desktop->onKey("s", [&] { ++shares; });
    // Registered in upper case yet run by SDLK_p; SDLK_r gets no handler in this test and must
    // change neither count.
    desktop->onKey("P", [&] { ++pinches; });
    for (SDL_Keycode key : {SDLK_s, SDLK_s, SDLK_p, SDLK_r}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        push(e);
    }
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_s;
    // Marks the auto-repeat of a held key, which must not count as another press: shares stays 2.
    repeat.key.repeat = 1;
    push(repeat);
    window(SDL_WINDOWEVENT_MINIMIZED);
    // A second event of the same kind must not reach the application again, so calls holds one
    // background and one foreground.
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(desktop->runFrame());
    EXPECT_EQ(shares, 2);
    EXPECT_EQ(pinches, 1);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background", "foreground"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(desktop->runFrame());
}

// A window asked to draw with our OpenGL ES 2 renderer where no OpenGL ES 2
// context can be had (the dummy driver) draws with SDL's renderer.
TEST(DesktopPlatformDrawingTest, WithoutAnOpenGlEs2ContextSdlsRendererDraws) {
    engine::setLogQuiet(true);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::DesktopPlatform desktop("test", platform::DesktopPlatform::Drawing::gles2);
    EXPECT_TRUE(desktop.isValid());
    EXPECT_FALSE(desktop.drawsWithGles2());
}

// On a display, a machine without a GPU draws the window with SDL's software
// renderer: no OpenGL driver, no shader compiler in the process.
TEST(DesktopPlatformWindowTest, WithoutAGpuTheWindowLoadsNoOpenGlDriver) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0)
            GTEST_SKIP() << "this machine has a GPU";
    engine::setLogQuiet(true);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::DesktopPlatform desktop("test");
    ASSERT_TRUE(desktop.isValid());
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        for (const char* driver : {"libLLVM", "_dri.so", "libGLX_mesa"})
            EXPECT_EQ(line.find(driver), std::string::npos) << line;
}

} // namespace
} // namespace platformtest
