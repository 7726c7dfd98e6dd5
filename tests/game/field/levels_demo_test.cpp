// The demo levels read cleanly: every level has its origin, its colours, a
// schedule row that gives each colour in play a chance to spawn, and the
// chest prizes when chests can spawn.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "field/chip_skins.h"
#include "field/spawn_schedule.h"
#include "field_fixture.h"
#include "level/level_context.h"
#include "level_by_name.h"
#include "platform/system.h"
#include "shell/game_config.h"

namespace field {
namespace {

using field_testing::FieldTest;

TEST_F(FieldTest, DemoLevelsRead) {
    ASSERT_EQ(lua.doFile(std::string(TAVOLIA_SOURCE_DATA_DIR) + "/z_game.lua"), 0);
    const auto names = lua.global("levels_ver").keys();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(lua.global("levels_startxy")[name].isTable());
        readChipSkins(lua.global("levels_chips")[name]);
        const ChipSkins& chips = gameField().chipSkins;
        EXPECT_GE(chips.count, 1);
        for (int k = 0; k < chips.count; ++k) {
            EXPECT_GE(chips.skin[k], 0);
            EXPECT_LE(chips.skin[k], 14);
        }
        readSpawnSchedules(lua.global("levels_ver")[name], chips.count);
        for (int k = 0; k < chips.count; ++k)
            EXPECT_GT(gameField().spawnSchedules[k].cap, 0) << "colour " << k;
        // A level whose refill can bring chests says what they hold.
        if (gameField().spawnSchedules[SlotChest].cap > 0) {
            EXPECT_TRUE(lua.global("levels_chests")[name].isTable());
        }
    }
}

}  // namespace
}  // namespace field

namespace field {
namespace {

// Every demo level starts from its own file in the content folder, with its
// border tinted by its background.
TEST_F(FieldTest, DemoLevelsStart) {
    const std::string previous = zest::platform::currentDir();
    ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(lua.doFile("z_game.lua"), 0);
    shell::setGameConfigLua(&lua);
    ASSERT_EQ(
        zest::Lua::State::instance().doFile(dir.write("dirs.lua", "dir_leveldata = 'levels\\\\'")),
        0);
    const std::pair<const char*, const char*> levels[] = {{"level_0_basic_01", "g_back_meadow"},
                                                          {"level_0_basic_02", "g_back_cave"},
                                                          {"level_0_basic_04", "g_back_lab"}};
    for (const auto& [name, backgroundKey] : levels) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(field_testing::startLevelByName(name));
        const GameField& f = gameField();
        int present = 0, border = 0;
        forEachCellByIndex([&](int i) {
            present += f.cells[i].present ? 1 : 0;
            for (bool b : f.elements[i].borderPresent) border += b ? 1 : 0;
        });
        EXPECT_GT(present, 100);
        EXPECT_GT(border, 0);
        EXPECT_GT(f.hintIdleTime, 0);
        EXPECT_EQ(level::levelContext().backgroundKey, backgroundKey);
    }
    EXPECT_EQ(gameField().counters.value[CountMonoliths], 1);  // level_0_basic_04's monolith
    EXPECT_FALSE(platform->logged("border_color"));
    EXPECT_FALSE(platform->logged("lies off the field"));
    field_testing::leaveLevelByName();
    shell::setGameConfigLua(nullptr);
    zest::platform::changeDir(previous);
}

}  // namespace
}  // namespace field
