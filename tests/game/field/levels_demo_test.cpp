// The demo levels read cleanly: every level has its origin, its colours and a
// schedule row that gives each colour in play a chance to spawn.
#include <gtest/gtest.h>

#include <string>

#include "field/chip_skins.h"
#include "field/spawn_schedule.h"
#include "field_fixture.h"

namespace field {
namespace {

using field_testing::FieldTest;

TEST_F(FieldTest, DemoLevelsRead) {
    ASSERT_EQ(lua.doFile(std::string(TAVOLIA_SOURCE_DATA_DIR) + "/levels_demo.lua"), 0);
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
    }
}

}  // namespace
}  // namespace field
