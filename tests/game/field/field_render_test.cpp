// The field drawn on the real headless platform: a demo level's cells land on
// the screen where the level places them, and nothing is drawn far outside.
#include "field/field_render.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field/standins_level.h"
#include "field_fixture.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_texture.h"

namespace field {
namespace {

using FieldRenderTest = field_testing::FieldTest;

TEST_F(FieldRenderTest, DemoLevelDrawsItsCells) {
    zest::platform::Platform* previous = zest::platformInterface();
    std::unique_ptr<zest::platform::Platform> screen = zest::platform::createPlatform();
    ASSERT_TRUE(screen);
    zest::platform::Settings settings;
    settings.width = 1024;
    settings.height = 768;
    screen->setSettings(settings);
    ASSERT_TRUE(screen->initiate()) << screen->errorMessage();
    zest::setPlatformInterface(screen.get());
    zest::initTextures();
    const std::string previousDir = zest::platform::currentDir();
    struct Back {
        std::string dir;
        zest::platform::Platform* platform;
        zest::platform::Platform* screen;
        ~Back() {
            leaveLevel();
            setGameConfig(nullptr);
            zest::freeAllTextures();
            zest::setPlatformInterface(platform);
            screen->shutdown();
            zest::platform::changeDir(dir);
        }
    } back{previousDir, previous, screen.get()};

    // The content's descriptors in the process-wide state, the game's
    // configuration and the demo levels table in the fixture's.
    ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(zest::Lua::State::instance().doFile("zest.lua"), 0);
    ASSERT_EQ(lua.doFile("z_game.lua"), 0);
    ASSERT_EQ(lua.doFile("levels_demo.lua"), 0);
    setGameConfig(&lua);
    ASSERT_TRUE(startLevel("demo_1"));
    // The level's appearance has run its course: every present cell is shown.
    for (FieldCell& c : gameField().cells) c.shown = c.present;

    ASSERT_TRUE(screen->beginScene());
    renderField();
    screen->endScene();
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(screen->readFrame(pixels, w, h));
    ASSERT_EQ(w, 1024);
    ASSERT_EQ(h, 768);
    auto rgb = [&](int x, int y) { return pixels[static_cast<size_t>(y) * w + x] & 0xFFFFFF; };

    // A few present cells spread over the level, each drawn at its centre.
    const GameField& f = gameField();
    std::vector<int> present;
    for (int i = 0; i < kCellCount; ++i)
        if (f.cells[i].present) present.push_back(i);
    ASSERT_GE(present.size(), 4u);
    const size_t picks[] = {0, present.size() / 3, 2 * present.size() / 3, present.size() - 1};
    for (size_t k : picks) {
        const FieldCell& c = f.cells[present[k]];
        ASSERT_TRUE(c.x >= 0 && c.x < w && c.y >= 0 && c.y < h) << c.x << "," << c.y;
        EXPECT_NE(rgb(c.x, c.y), 0u) << "cell " << present[k] << " at " << c.x << "," << c.y;
    }
    // The bottom-right corner lies well beyond the last column and row.
    EXPECT_EQ(rgb(1015, 760), 0u);
    EXPECT_EQ(rgb(5, 760), 0u);
}

}  // namespace
}  // namespace field
