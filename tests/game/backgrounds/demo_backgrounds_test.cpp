// Every demo level drawn on the real headless platform over its own
// background: the scene covers the whole frame (nothing else clears it), the
// field lies on top, and levels on different scenes look different.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "backgrounds/level_background.h"
#include "field/field_model.h"
#include "field/field_render.h"
#include "game/field/field_fixture.h"
#include "game/field/level_by_name.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "support/headless_screen.h"
#include "z_lua.h"
#include "z_texture.h"

namespace backgrounds {
namespace {

using DemoBackgroundsTest = field_testing::FieldTest;

constexpr std::uint32_t kUnpainted = 0xFF00FF;

TEST_F(DemoBackgroundsTest, EveryDemoLevelPlaysOverItsOwnSceneCoveringTheScreen) {
    testing_support::HeadlessScreen screen(1024, 768);
    ASSERT_TRUE(screen.ok()) << screen.error();
    zest::initTextures();
    struct Back {
        std::string dir;
        ~Back() {
            LevelBackground::unload();
            field_testing::leaveLevelByName();
            shell::setGameConfigLua(nullptr);
            zest::freeAllTextures();
            zest::platform::changeDir(dir);
        }
    } back{zest::platform::currentDir()};
    ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(zest::Lua::State::instance().doFile("zest.lua"), 0);
    ASSERT_EQ(lua.doFile("z_game.lua"), 0);
    shell::setGameConfigLua(&lua);

    const char* const levels[] = {"level_0_basic_01", "level_0_basic_02", "level_0_basic_04",
                                  "level_0_basic_03", "level_0_reserve_01", "level_0_med_01",
                                  "level_extra_bonus_chapter0_01",
                                  // The later chapters' scenes.
                                  "level_1_basic_01", "level_1_basic_02", "level_1_reserve_01",
                                  "level_1_med_01", "level_2_med_01", "level_extra_bonus_01"};
    std::map<std::string, std::uint32_t> skyOfKey;
    for (const char* name : levels) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(field_testing::startLevelByName(name));
        const std::string key = level::levelContext().backgroundKey;
        const int scenario = lua.global("levels_back")[name]["scenario"].toInt();
        LevelBackground::load(key, scenario);
        ASSERT_TRUE(LevelBackground::record().loaded);
        EXPECT_GT(LevelBackground::record().textureCount, 0);
        for (field::FieldCell& c : field::gameField().cells) c.shown = c.present;

        // The scene alone, a few frames in so that its effects have started.
        std::vector<std::uint32_t> scene;
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(screen->beginScene());
            screen.fill(0xFF000000 | kUnpainted);
            LevelBackground::render();
            screen->endScene();
        }
        ASSERT_TRUE(screen.readFrame());
        int unpainted = 0;
        for (int y = 0; y < 768; y += 16)
            for (int x = 0; x < 1024; x += 16) {
                scene.push_back(screen.rgb(x, y));
                unpainted += screen.rgb(x, y) == kUnpainted ? 1 : 0;
            }
        EXPECT_EQ(unpainted, 0) << key;
        skyOfKey[key] = screen.rgb(512, 8);

        // The field over it: most of its cells show something else than the scene.
        ASSERT_TRUE(screen->beginScene());
        screen.fill(0xFF000000 | kUnpainted);
        LevelBackground::render();
        field::renderField();
        screen->endScene();
        ASSERT_TRUE(screen.readFrame());
        int present = 0, covered = 0;
        for (const field::FieldCell& c : field::gameField().cells) {
            if (!c.present) continue;
            ++present;
            const int i = (c.y / 16) * 64 + c.x / 16;
            covered += screen.rgb(c.x / 16 * 16, c.y / 16 * 16) != scene[i] ? 1 : 0;
        }
        EXPECT_GT(covered, present / 2);
        LevelBackground::unload();
        field_testing::leaveLevelByName();
    }
    // Eleven scenes, each with a sky of its own.
    EXPECT_EQ(skyOfKey.size(), 11u);
    std::map<std::uint32_t, int> skies;
    for (const auto& k : skyOfKey) ++skies[k.second];
    EXPECT_EQ(skies.size(), skyOfKey.size());
}

}  // namespace
}  // namespace backgrounds
