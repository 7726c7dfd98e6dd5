/*
 * Checks how `readGameConfig` turns the Lua tables of z_game.lua into the plain values of
 * `gameConfig()` and `debugFlags()`. The fixture runs the shipped script before each test, a test
 * may then change the tables with `run`, and the next read carries the change over. A missing
 * scalar gives zero, while a missing table makes the read fail.
 */
#include "shell/game_config.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <string>

#include "support/fake_platform.h"
#include "support/run_headless.h"
#include "z_lua.h"

namespace shell {
namespace {

class GameConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(zest::Lua::State::instance().doFile(TAVOLIA_SOURCE_DATA_DIR "/z_game.lua"), 0);
    }

    // A failed assertion here leaves this helper but not the test that called it.
    static void run(const std::string& chunk) {
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), chunk.c_str()), 0) << chunk;
    }

    testing_support::ScopedFakePlatform platform;
};

TEST_F(GameConfigTest, ReadsTheDemoConfiguration) {
    // Flags may be numbers or booleans. Lua itself treats 0 as true, but the reader takes it as
    // false.
    run("debug.is_cheats = 1; debug.is_mapresult = true; debug.is_gamelog = 0");
    ASSERT_TRUE(readGameConfig());
    EXPECT_EQ(gameConfig().castleMaxUpgrades, 10);
    EXPECT_TRUE(debugFlags().is_cheats);  // a number other than 0 counts as true
    EXPECT_TRUE(debugFlags().is_mapresult);
    EXPECT_FALSE(debugFlags().is_gamelog);
    EXPECT_FALSE(debugFlags().is_newman_window);
    EXPECT_EQ(gameConfig().numsRule1Low, 2);
    EXPECT_EQ(gameConfig().numsRule1High, 4);
    EXPECT_EQ(gameConfig().numsRule2Low, 5);
    const ChapterInfo& c0 = gameConfig().chapters[0];
    EXPECT_EQ(c0.med_parts, 1);
    EXPECT_EQ(c0.basic_levels, 4);
    EXPECT_EQ(c0.reserve_levels, 1);
    EXPECT_EQ(c0.townStatusMen1, 20);
    EXPECT_EQ(c0.townStatusMen2, 40);
    EXPECT_EQ(gameConfig().chapters[7].townStatusMen2, 460);
    EXPECT_FALSE(platform->logged("Critical"));
}

TEST_F(GameConfigTest, MissingScalarsReadAsZeroAndNumbersAreTruncated) {
    // The tables stay in place but empty, since a missing table would fail the read.
    run("m_castle = { max_upgrades = 7.9, upgrades = {} }; debug = {}; "
        "texts_format.nums_rule_2 = {}; g_interface.chapter_3 = { town_status_man = {} }");
    // Set beforehand, so the false below shows that the read overwrites an old value.
    gameConfig().debug.is_cheats = true;
    ASSERT_TRUE(readGameConfig());
    EXPECT_EQ(gameConfig().castleMaxUpgrades, 7);
    EXPECT_FALSE(debugFlags().is_cheats);
    EXPECT_EQ(gameConfig().numsRule2Low, 0);
    EXPECT_EQ(gameConfig().chapters[3].basic_levels, 0);
    EXPECT_EQ(gameConfig().chapters[3].townStatusMen2, 0);
}

// Each table the start-up indexes: without it the game cannot start, and the
// log says which table is missing instead of the program just ending.
TEST_F(GameConfigTest, AMissingTableIsNamedAtCriticalAndFails) {
    struct Case {
        const char* chunk;
        const char* table;
    };
    // A value of another type counts as a missing table, as with `debug = 3`.
    const Case cases[] = {
        {"m_castle = nil", "m_castle"},
        {"m_castle.upgrades = 10", "m_castle.upgrades"},
        {"debug = 3", "debug"},
        {"texts_format = nil", "texts_format"},
        {"texts_format.nums_rule_1 = 2", "texts_format.nums_rule_1"},
        {"texts_format.nums_rule_2 = nil", "texts_format.nums_rule_2"},
        {"g_interface = nil", "g_interface"},
        {"g_interface.chapter_5 = nil", "g_interface.chapter_5"},
        {"g_interface.chapter_0.town_status_man = nil", "g_interface.chapter_0.town_status_man"},
    };
    for (const Case& c : cases) {
        // Each case damages the global tables, so the script is run afresh, and the log is emptied
        // to count the lines of this read alone.
        testing_support::freshStart();
        SetUp();
        platform->logLines.clear();
        run(c.chunk);
        EXPECT_FALSE(readGameConfig()) << c.chunk;
        const std::string want = std::string("z_game.lua has no table [") + c.table + "]";
        // One line even where more is gone: `m_castle = nil` takes `m_castle.upgrades` with it,
        // yet just the outer table is named.
        ASSERT_EQ(platform->logLines.size(), 1u) << c.chunk;
        EXPECT_NE(platform->logLines[0].find(want), std::string::npos) << platform->logLines[0];
        EXPECT_NE(platform->logLines[0].find("Critical"), std::string::npos);
    }
}

// The field's tests hand in a state of their own; the start-up reads the
// same one, so the values and the tables come from one place.
TEST_F(GameConfigTest, IsReadFromTheStateHandedIn) {
    zest::Lua::State own;
    ASSERT_EQ(own.doFile(TAVOLIA_SOURCE_DATA_DIR "/z_game.lua"), 0);
    ASSERT_EQ(luaL_dostring(own.raw(), "m_castle.max_upgrades = 3"), 0);
    setGameConfigLua(&own);
    EXPECT_EQ(&gameConfigLua(), &own);
    EXPECT_TRUE(readGameConfig());
    // The config keeps a pointer to `own`, so it must go back to the shared state before `own` is
    // destroyed. The value 3 stays, as it was copied by the read.
    setGameConfigLua(nullptr);
    EXPECT_EQ(gameConfig().castleMaxUpgrades, 3);
    EXPECT_EQ(&gameConfigLua(), &zest::Lua::State::instance());
}

// Count 1 gives form 1, a count from low1 to high1 gives 2, and one from low2 up gives 3; no match
// gives 0. With 1, 1, 1 and count 1 all three match and 3 wins.
TEST_F(GameConfigTest, WordFormRuleTakesTheLastMatch) {
    struct Case {
        int low1, high1, low2, count, form;
    };
    const Case cases[] = {
        {2, 4, 5, 1, 1}, {2, 4, 5, 2, 2},  {2, 4, 5, 4, 2},
        {2, 4, 5, 5, 3}, {2, 4, 5, 21, 3}, {1, 4, 5, 1, 2},  // the second test runs after the first
        {2, 4, 5, 0, 0}, {1, 1, 1, 1, 3},
    };
    for (const Case& c : cases) {
        gameConfig().numsRule1Low = c.low1;
        gameConfig().numsRule1High = c.high1;
        gameConfig().numsRule2Low = c.low2;
        EXPECT_EQ(wordFormOfCount(c.count), c.form)
            << c.low1 << "-" << c.high1 << ", " << c.low2 << ": " << c.count;
    }
}

}  // namespace
}  // namespace shell
