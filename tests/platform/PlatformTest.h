#pragma once
// Helpers for platform tests: a headless platform over a fresh stage, an
// asset root in a temporary folder, and pictures written there.

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
// Readable colours in failure messages.
inline std::ostream& operator<<(std::ostream& os, Rgba c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine

namespace platformtest {

// Counts the lifecycle calls the platform makes.
class TestApplication : public engine::Application {
public:
    bool onLaunch() override {
        calls.push_back("launch");
        return true;
    }
    void onBackground() override { calls.push_back("background"); }
    void onForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

inline engine::Rgba pixel(const engine::Image& img, int x, int y) {
    const uint8_t* p = img.pixels.data() + (size_t(y) * img.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// True when every channel is within tolerance.
inline bool near(engine::Rgba a, engine::Rgba b, int tolerance = 8) {
    auto d = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)); };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance &&
           d(a.a, b.a) <= tolerance;
}

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogQuiet(true);
        engine::Stage::getInstance()->reset();
        auto* files = engine::Files::getInstance();
        oldRoot_ = files->getAssetRoot();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(::testing::TempDir()) /
               (std::string("halvard_platform_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        files->setAssetRoot(dir_.string());
        engine::Textures::getInstance()->clear();
        platform_ = std::make_unique<platform::HeadlessPlatform>();
    }
    void TearDown() override {
        engine::Stage::getInstance()->reset();
        platform_.reset();
        engine::Textures::getInstance()->clear();
        engine::Files::getInstance()->setAssetRoot(oldRoot_);
        std::filesystem::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Writes a w x h PNG (or JPEG) under the asset root, coloured by fn(x, y).
    void writePicture(const std::string& name, int w, int h, const std::function<engine::Rgba(int, int)>& fn,
                      bool jpeg = false) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                engine::Rgba c = fn(x, y);
                uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        int rc = jpeg ? IMG_SaveJPG(s, path(name).c_str(), 95) : IMG_SavePNG(s, path(name).c_str());
        SDL_FreeSurface(s);
        ASSERT_EQ(rc, 0) << IMG_GetError();
    }

    engine::Scene* runScene() {
        auto* scene = engine::Scene::create();
        engine::Stage::getInstance()->runFirstScene(scene);
        platform_->step(1);
        return scene;
    }

    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::filesystem::path dir_;

private:
    std::string oldRoot_;
};

} // namespace platformtest
