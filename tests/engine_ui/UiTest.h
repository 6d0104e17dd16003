#pragma once
// Helpers for widget tests: a fresh stage, an asset root of empty picture
// files whose sizes are read from their names ("pic_120x60.png" is 120 x 60),
// a renderer that records what is drawn, and touch injection.

#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "tests/engine/TestScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
// Readable failure messages.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << " x " << r.size.height << ")";
}
inline void PrintTo(const Size& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}
inline void PrintTo(const Vec2& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
} // namespace engine

namespace uitest {

// Decodes nothing: the picture's size comes from the "_WxH" end of its name.
class SizedImages : public engine::ImageLoader {
public:
    engine::ImagePtr load(const std::string& fullPath) override {
        int w = 0, h = 0;
        auto at = fullPath.rfind('_');
        if (at == std::string::npos || std::sscanf(fullPath.c_str() + at, "_%dx%d", &w, &h) != 2)
            return nullptr;
        return engine::Image::make(w, h);
    }
};

class RecordingRenderer : public engine::Renderer {
public:
    struct Quad {
        engine::Rect src;   // picture pixels (empty for fills)
        engine::Rect world; // where it lands
        float w = 0, h = 0; // size in node space
    };
    std::vector<Quad> images, fills;

    void beginFrame() override { images.clear(), fills.clear(); }
    void drawImage(const engine::Image&, const engine::Rect& src, const engine::Affine& toWorld, float w,
                   float h, engine::Rgba) override {
        images.push_back({src, toWorld.applyToRect({0, 0, w, h}), w, h});
    }
    void fillRect(const engine::Affine& toWorld, float w, float h, engine::Rgba) override {
        fills.push_back({{}, toWorld.applyToRect({0, 0, w, h}), w, h});
    }
    void endFrame() override {}
};

class UiTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* files = engine::Files::getInstance();
        oldRoot_ = files->getAssetRoot();
        root_ =
            std::filesystem::temp_directory_path() /
            ("halvard_ui_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root_);
        files->setAssetRoot(root_.string());
        engine::Platform::setImageLoader(&images_);
        engine::Textures::getInstance()->clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Platform::setImageLoader(nullptr);
        engine::Files::getInstance()->setAssetRoot(oldRoot_);
        std::filesystem::remove_all(root_);
    }
    // Creates an (empty) asset file and returns its name.
    std::string asset(const std::string& name) {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name).put('\0');
        return name;
    }
    static void touch(engine::EventDispatcher::TouchPhase phase, engine::Vec2 at) {
        EngineTest::touch(phase, at.x, at.y);
    }
    static void down(engine::Vec2 at) { touch(engine::EventDispatcher::TouchPhase::BEGAN, at); }
    static void move(engine::Vec2 at) { touch(engine::EventDispatcher::TouchPhase::MOVED, at); }
    static void up(engine::Vec2 at) { touch(engine::EventDispatcher::TouchPhase::ENDED, at); }
    // A finger pressed at `from`, moved to `to` in a few steps, and lifted.
    static void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / float(steps)));
        up(to);
    }
    static RecordingRenderer& draw() {
        static RecordingRenderer r;
        engine::Stage::getInstance()->drawScene(r);
        return r;
    }

private:
    SizedImages images_;
    std::filesystem::path root_;
    std::string oldRoot_;
};

} // namespace uitest
