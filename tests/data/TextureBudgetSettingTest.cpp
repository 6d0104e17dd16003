// The texture budget is the settings key "textureBudgetMegabytes", read when
// the game launches; without it (or with a negative value) the default, which
// holds the pictures of an area and the areas next to it.

#include "../common/GameTestFixture.h"

#include <optional>

namespace {

class TextureBudgetSettingTest : public gametest::GameTestFixture {};

TEST_F(TextureBudgetSettingTest, LaunchTakesTheBudgetFromTheSettingsStore) {
    constexpr size_t kMB = size_t(1) << 20;
    struct Case {
        const char* what;
        std::optional<int> stored;
        size_t bytes;
    } cases[] = {
        {"no key", std::nullopt, 64 * kMB},
        {"a larger budget", 200, 200 * kMB},
        {"0: only the pictures nodes hold stay", 0, 0},
        {"negative", -3, 64 * kMB},
    };
    auto* cache = engine::Textures::getInstance();
    for (const auto& c : cases) {
        engine::setLogQuiet(true);
        useFreshDirectory("halvard-texture-budget");
        cache->setBudgetBytes(1);
        platform::HeadlessPlatform headless;
        if (c.stored) engine::SettingsStore::getInstance()->setInteger("textureBudgetMegabytes", *c.stored);
        GameApplication app;
        ASSERT_TRUE(app.onLaunch()) << c.what;
        EXPECT_EQ(cache->getBudgetBytes(), c.bytes) << c.what;
        engine::Stage::getInstance()->reset();
        engine::SettingsStore::destroyInstance();
        removeDirectory();
    }
    cache->setBudgetBytes(engine::Textures::kDefaultBudgetBytes);
}

} // namespace
