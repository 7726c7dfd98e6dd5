// The demo levels read cleanly: every level has its origin, its colours, a
// schedule row that gives each colour in play a chance to spawn, and the
// chest prizes when chests can spawn.
#include <gtest/gtest.h>

#include <filesystem>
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

// A time prize is counted in milliseconds and shown in whole seconds: a
// range under a second would pay nothing and show "+0 s". Every chest table
// and every prize of a level file's monoliths and chests gives a second or
// more whenever it can be drawn.
TEST_F(FieldTest, EveryTimePrizeGivesASecondOrMore) {
    auto check = [](const zest::Lua::StackValue& prize, const std::string& where) {
        zest::Lua::StackValue time = prize["time"];
        if (!time.isTable() || time[1].toInt() <= 0) return false;
        SCOPED_TRACE(where);
        EXPECT_GE(time[2].toInt(), 1000);
        EXPECT_GT(time[3].toInt(), time[2].toInt());
        return true;
    };
    int drawn = 0;
    ASSERT_EQ(lua.doFile(std::string(TAVOLIA_SOURCE_DATA_DIR) + "/z_game.lua"), 0);
    for (const auto& name : lua.global("levels_chests").keys())
        drawn += check(lua.global("levels_chests")[name], "levels_chests." + name);
    // The later chapters' level files run a shared file by its path from
    // the content folder, as the game runs them.
    const std::string previous = zest::platform::currentDir();
    ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    const std::string forget = dir.write("forget.lua", "predefined_element = nil");
    for (const auto& file : std::filesystem::directory_iterator("levels")) {
        ASSERT_EQ(lua.doFile(forget), 0);
        ASSERT_EQ(lua.doFile(file.path().string()), 0) << file.path();
        zest::Lua::StackValue elements = lua.global("predefined_element");
        for (int i = 1; i <= elements.length(); ++i)
            drawn += check(elements[i],
                           file.path().filename().string() + " element " + std::to_string(i));
    }
    ASSERT_TRUE(zest::platform::changeDir(previous));
    EXPECT_GE(drawn, 4);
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
