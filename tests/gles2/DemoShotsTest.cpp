// The demo's screens drawn by the OpenGL ES 2 renderer look like the same
// screens drawn by the software renderer: the demo is played twice by the
// player, its shots drawn once by each, and every pair is compared.

#include "Gles2Test.h"
#include "ShotDifference.h"
#include "platform/media/ImageDecoder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace gles2test {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Plays the demo into `dir`; the shots are in dir/shots.
int playDemo(const fs::path& dir, const std::string& renderer) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string command = "cd '" + dir.string() +
                          "' && '" HALVARD_PLAYER "' --headless --script '" HALVARD_ASSET_DIR
                          "/demo.script' --assets '" HALVARD_ASSET_DIR
                          "' --data data --shots shots --renderer " +
                          renderer + " > player.out 2>&1";
    return std::system(command.c_str());
}

TEST_F(Gles2Test, DemoShotsMatchTheSoftwareRenderers) {
    // Its own folder: other build trees may play the demo at the same time.
    const fs::path work = fs::path(::testing::TempDir()) / ("halvard_gles2_demo_" + std::to_string(getpid()));
    for (const char* renderer : {"sdl", "gles2"})
        ASSERT_EQ(playDemo(work / renderer, renderer), 0) << readText(work / renderer / "player.out");
    platform::ImageDecoder loader;
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(work / "sdl" / "shots")) {
        const std::string name = entry.path().filename().string();
        auto software = loader.load(entry.path().string());
        auto gles2 = loader.load((work / "gles2" / "shots" / name).string());
        ASSERT_TRUE(software && gles2) << name;
        const ShotDifference d = ShotDifference::between(*software, *gles2);
        EXPECT_TRUE(d.matches(ShotDifference::kSceneEdgeShare)) << name << ": " << d;
        ++compared;
    }
    EXPECT_GT(compared, 0) << "the demo's shots";
    fs::remove_all(work);
}

} // namespace
} // namespace gles2test
