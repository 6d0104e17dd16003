// The texture cache's budget: past it, pictures that no node holds go, least
// recently drawn first, and come back by loading them again.

#include "TestScene.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

using namespace engine;

namespace {

// Every file decodes to a 10 x 10 picture (400 bytes); loads are counted.
class CountingLoader : public ImageLoader {
public:
    ImagePtr load(const std::string& fullPath) override {
        ++loads[std::filesystem::path(fullPath).filename().string()];
        return Image::make(10, 10);
    }
    std::map<std::string, int> loads;
};

class TextureBudgetTest : public enginetest::EngineTest {
protected:
    static constexpr size_t kPicture = 400;
    void SetUp() override {
        EngineTest::SetUp();
        root_ = std::filesystem::temp_directory_path() / ("halvard-textures-" + std::to_string(getpid()));
        std::filesystem::create_directories(root_);
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
            std::ofstream(root_ / name) << "picture";
        oldRoot_ = FileUtils::getInstance()->getAssetRoot();
        FileUtils::getInstance()->setAssetRoot(root_.string());
        Platform::setImageLoader(&loader);
        cache()->removeAllTextures();
        cache()->setBudgetBytes(2 * kPicture);
    }
    void TearDown() override {
        cache()->removeAllTextures();
        cache()->setBudgetBytes(TextureCache::kDefaultBudgetBytes);
        Platform::setImageLoader(nullptr);
        FileUtils::getInstance()->setAssetRoot(oldRoot_);
        std::filesystem::remove_all(root_);
        EngineTest::TearDown();
    }
    static TextureCache* cache() { return TextureCache::getInstance(); }
    static bool cached(const char* name) { return cache()->getTextureForKey(name) != nullptr; }

    CountingLoader loader;

private:
    std::filesystem::path root_;
    std::string oldRoot_;
};

TEST_F(TextureBudgetTest, PicturesNobodyHoldsGoLeastRecentlyDrawnFirst) {
    Scene* scene = runScene();
    RefPtr<Sprite> a = Sprite::create("a.png");
    RefPtr<Sprite> b = Sprite::create("b.png");
    scene->addChild(a.get());
    scene->addChild(b.get());
    frames(1);
    // a is drawn again after b left the scene: b is the older idle one.
    scene->removeChild(b.get());
    scene->removeChild(a.get());
    b = nullptr;
    frames(1);
    scene->addChild(a.get());
    frames(1);
    scene->removeChild(a.get());
    a = nullptr;
    frames(1);
    EXPECT_EQ(cache()->cachedBytes(), 2 * kPicture);

    cache()->addImage("c.png");
    frames(1);
    EXPECT_FALSE(cached("b.png")) << "least recently drawn";
    EXPECT_TRUE(cached("a.png"));
    EXPECT_TRUE(cached("c.png"));
    EXPECT_EQ(cache()->cachedBytes(), 2 * kPicture);

    auto* again = Sprite::create("b.png");
    EXPECT_EQ(loader.loads["b.png"], 2) << "loaded again when needed again";
    EXPECT_FALSE(again->isPlaceholder());
    EXPECT_FALSE(cached("a.png")) << "now the oldest idle one";
}

TEST_F(TextureBudgetTest, HeldPicturesStayEvenPastTheBudget) {
    Scene* scene = runScene();
    for (const char* name : {"a.png", "b.png", "c.png"}) scene->addChild(Sprite::create(name));
    frames(1);
    EXPECT_EQ(cache()->cachedBytes(), 3 * kPicture) << "all three are on the scene";
    EXPECT_EQ(cache()->textureCount(), 3u);
    cache()->addImage("d.png");
    frames(1);
    cache()->addImage("a.png");
    EXPECT_EQ(loader.loads["a.png"], 1) << "a held picture is never loaded twice";
    cache()->setBudgetBytes(0);
    EXPECT_EQ(cache()->textureCount(), 3u) << "the idle d went, the held ones stay";
    EXPECT_FALSE(cached("d.png"));
}

} // namespace
