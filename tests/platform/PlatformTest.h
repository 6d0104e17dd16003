#pragma once
// Helpers for platform tests: a headless platform over a fresh stage, an
// asset root in a temporary folder, and pictures written there.

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>
#include <png.h>
// libjpeg's header needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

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
        std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                engine::Rgba c = fn(x, y);
                uint8_t* p = rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        if (jpeg) {
            writeJpeg(path(name), w, h, rgba);
            return;
        }
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = png_uint_32(w);
        png.height = png_uint_32(h);
        png.format = PNG_FORMAT_RGBA;
        ASSERT_TRUE(png_image_write_to_file(&png, path(name).c_str(), 0, rgba.data(), w * 4, nullptr))
            << png.message;
    }

    // At quality 95, the alpha channel dropped.
    static void writeJpeg(const std::string& file, int w, int h, const std::vector<uint8_t>& rgba) {
        FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr) << file;
        jpeg_compress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        jpeg_stdio_dest(&info, out);
        info.image_width = JDIMENSION(w);
        info.image_height = JDIMENSION(h);
        info.input_components = 4;
        info.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 95, TRUE);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = const_cast<uint8_t*>(rgba.data()) + size_t(info.next_scanline) * size_t(w) * 4;
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        std::fclose(out);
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
