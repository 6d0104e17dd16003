// The texture cache's budget: past it, pictures that no node holds go, least
// recently drawn first, and come back by loading them again. Pictures are
// sized from their files' headers and decoded only when their pixels are
// asked for. With a twin suffix set, a picture is read from its twin where
// one exists.

#include "TestScene.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

using namespace engine;

namespace {

// The header of a 10 x 10 PNG: all the cache reads of a file.
std::string pngHeader() {
    return std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x0A\0\0\0\x0A", 24);
}

// Opens through the engine's header reader; every decode gives a 10 x 10
// picture (400 bytes) whose pixels are the file name's first letter. Both are
// counted per file.
class CountingLoader : public ImageLoader {
public:
    ImagePtr open(const std::string& fullPath) override {
        ++opens[name(fullPath)];
        return ImageLoader::open(fullPath);
    }
    ImagePtr load(const std::string& fullPath) override {
        ++decodes[name(fullPath)];
        if (decodedSide == 0) return nullptr; // the file no longer decodes
        auto image = Image::make(decodedSide, decodedSide);
        std::fill(image->pixels.begin(), image->pixels.end(), uint8_t(name(fullPath)[0]));
        return image;
    }
    static std::string name(const std::string& fullPath) {
        return std::filesystem::path(fullPath).filename().string();
    }
    std::map<std::string, int> opens, decodes;
    int decodedSide = 10;
};

class TextureBudgetTest : public enginetest::EngineTest {
protected:
    static constexpr size_t kPicture = 400;
    void SetUp() override {
        EngineTest::SetUp();
        root_ = std::filesystem::temp_directory_path() / ("halvard-textures-" + std::to_string(getpid()));
        std::filesystem::create_directories(root_ / "dir.v");
        for (const char* name : {"a.png", "b.png", "c.png", "d.png", "a_en.png", "dir.v/e_en"})
            std::ofstream(root_ / name, std::ios::binary) << pngHeader();
        oldRoot_ = Files::getInstance()->getAssetRoot();
        Files::getInstance()->setAssetRoot(root_.string());
        Platform::setImageLoader(&loader);
        cache()->clear();
        cache()->setBudgetBytes(2 * kPicture);
    }
    void TearDown() override {
        cache()->setTwinSuffix("");
        cache()->clear();
        cache()->setBudgetBytes(Textures::kDefaultBudgetBytes);
        Platform::setImageLoader(nullptr);
        Files::getInstance()->setAssetRoot(oldRoot_);
        std::filesystem::remove_all(root_);
        EngineTest::TearDown();
    }
    static Textures* cache() { return Textures::getInstance(); }
    static bool cached(const char* name) { return cache()->find(name) != nullptr; }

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

    cache()->load("c.png");
    frames(1);
    EXPECT_FALSE(cached("b.png")) << "least recently drawn";
    EXPECT_TRUE(cached("a.png"));
    EXPECT_TRUE(cached("c.png"));
    EXPECT_EQ(cache()->cachedBytes(), 2 * kPicture);

    auto* again = Sprite::create("b.png");
    EXPECT_EQ(loader.opens["b.png"], 2) << "loaded again when needed again";
    EXPECT_FALSE(again->isPlaceholder());
    EXPECT_FALSE(cached("a.png")) << "now the oldest idle one";
}

TEST_F(TextureBudgetTest, TwinsAreReadWhereTheyExistAndNodesKeepTheGivenName) {
    cache()->setBudgetBytes(Textures::kDefaultBudgetBytes);
    cache()->setTwinSuffix("_en");
    const struct {
        const char* name;
        const char* file;
    } cases[] = {{"a.png", "a_en.png"}, {"b.png", "b.png"}, {"dir.v/e", "dir.v/e_en"}};
    for (const auto& c : cases) {
        RefPtr<Sprite> sprite = Sprite::create(c.name);
        EXPECT_EQ(sprite->getFileName(), c.name);
        EXPECT_FALSE(sprite->isPlaceholder()) << c.name;
        EXPECT_EQ(loader.opens[std::filesystem::path(c.file).filename().string()], 1) << c.name;
        EXPECT_NE(cache()->find(c.name), nullptr) << c.name;
    }
    // Back to no twins: the picture itself, a texture of its own.
    cache()->setTwinSuffix("");
    RefPtr<Sprite> plain = Sprite::create("a.png");
    EXPECT_EQ(loader.opens["a.png"], 1);
    EXPECT_NE(cache()->find("a.png"), cache()->find("a_en.png"));
}

TEST_F(TextureBudgetTest, HeldPicturesStayEvenPastTheBudget) {
    Scene* scene = runScene();
    for (const char* name : {"a.png", "b.png", "c.png"}) scene->addChild(Sprite::create(name));
    frames(1);
    EXPECT_EQ(cache()->cachedBytes(), 3 * kPicture) << "all three are on the scene";
    EXPECT_EQ(cache()->textureCount(), 3u);
    cache()->load("d.png");
    frames(1);
    cache()->load("a.png");
    EXPECT_EQ(loader.opens["a.png"], 1) << "a held picture is never loaded twice";
    cache()->setBudgetBytes(0);
    EXPECT_EQ(cache()->textureCount(), 3u) << "the idle d went, the held ones stay";
    EXPECT_FALSE(cached("d.png"));
}

TEST_F(TextureBudgetTest, PicturesAreDecodedOnlyWhenTheirPixelsAreAskedForAndUnlessHeld) {
    Scene* scene = runScene();
    auto* sprite = Sprite::create("a.png");
    scene->addChild(sprite);
    frames(600);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10)) << "the header's size";
    EXPECT_EQ(cache()->cachedBytes(), kPicture) << "the budget counts the pixels a renderer will hold";
    EXPECT_EQ(loader.decodes["a.png"], 0) << "frames drawn by the null renderer decode nothing";

    const ImagePtr& image = sprite->getTexture()->getImage();
    EXPECT_TRUE(image->pixels.empty()) << "the picture keeps no pixels of its own";
    Image::Pixels first = image->readPixels();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, std::vector<uint8_t>(kPicture, 'a'));
    EXPECT_EQ(image->readPixels(), first) << "asked again while held: the pixels made, shared";
    EXPECT_EQ(loader.decodes["a.png"], 1);
    first = nullptr;
    EXPECT_EQ(*image->readPixels(), std::vector<uint8_t>(kPicture, 'a')) << "decoded again, the same pixels";
    EXPECT_EQ(loader.decodes["a.png"], 2);

    // A file that no longer decodes to its header's size keeps its size and
    // shows the placeholder's colour; so does one that no longer decodes.
    for (int side : {12, 0}) {
        loader.decodedSide = side;
        Image::Pixels broken = image->readPixels();
        ASSERT_TRUE(broken) << "decoded side " << side;
        ASSERT_EQ(broken->size(), kPicture);
        EXPECT_EQ(std::vector<uint8_t>(broken->begin(), broken->begin() + 4),
                  std::vector<uint8_t>({255, 0, 255, 255}));
    }
}

} // namespace
