// The shipped tuning of the heroes' powers: every power has something to do
// at every level, waits drawn from non-empty ranges and an end wait.
#include <gtest/gtest.h>

#include <string>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "z_lua.h"

namespace field {
namespace {

using zest::Lua::StackValue;

class HeroPowerTuningContent : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = zest::platform::currentDir();
        ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
        ASSERT_EQ(state().doFile("zest.lua"), 0);
        ASSERT_EQ(state().doFile("z_game.lua"), 0);
    }
    void TearDown() override { zest::platform::changeDir(previous_); }

    static zest::Lua::State& state() { return zest::Lua::State::instance(); }
    static StackValue hero(const char* name) { return state().global("g_heroes")[name]; }

    testing_support::ScopedFakePlatform platform;
    std::string previous_;
};

struct TuningCase {
    const char* hero;
    bool counts;    // fire_num by level
    bool delays;    // fire_timeout {lo, hi}
    int pauseKind;  // 0 none, 1 a number, 2 a range
};

TEST_F(HeroPowerTuningContent, EveryPowerHasWorkRangesAndAnEndWait) {
    const TuningCase cases[] = {
        {"zeus", true, false, 2},     {"prometheus", false, false, 1}, {"athena", true, true, 1},
        {"poseidon", true, true, 0},  {"cyclop", true, true, 0},       {"heracles", true, true, 0},
        {"aphrodite", true, true, 0},
    };
    for (const TuningCase& c : cases) {
        SCOPED_TRACE(c.hero);
        StackValue h = hero(c.hero);
        ASSERT_TRUE(h.isTable());
        EXPECT_GT(h["fire_lasttimeout"].toInt(), 0);
        if (c.counts) {
            ASSERT_TRUE(h["fire_num"].isTable());
            for (int level = 1; level <= 3; ++level) EXPECT_GT(h["fire_num"][level].toInt(), 0);
        }
        if (c.delays) {
            ASSERT_TRUE(h["fire_timeout"].isTable());
            EXPECT_LT(h["fire_timeout"][1].toInt(), h["fire_timeout"][2].toInt());
        }
        if (c.pauseKind == 1) {
            EXPECT_GT(h["fire_pause"].toInt(), 0);
        }
        if (c.pauseKind == 2) {
            ASSERT_TRUE(h["fire_pause"].isTable());
            EXPECT_LT(h["fire_pause"][1].toInt(), h["fire_pause"][2].toInt());
        }
    }
    // Zeus's swap flights: a standard distance and a slowest and a fastest
    // rate.
    StackValue rates = hero("zeus")["fire_move_pause"];
    ASSERT_TRUE(rates.isTable());
    EXPECT_GT(rates[1].toInt(), 0);
    EXPECT_GT(rates[2].toInt(), 0);
    EXPECT_LE(rates[2].toInt(), rates[3].toInt());
}

}  // namespace
}  // namespace field
