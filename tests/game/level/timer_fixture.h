// The timer panel on the test's own configuration: a level "L" of a chosen
// mode, a `g_interface` with round numbers, frames of a chosen length on
// the fake platform.
#pragma once

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <string>

#include "game/level/task_panel_testing.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "support/fake_platform.h"
#include "z_lua.h"

namespace level {
namespace timer_testing {

namespace T = G_INT_TIMER;
namespace GI = G_INTERFACE;

// The gold amounts differ by source, so a payment shows which entry was read. Lua lists count from
// 1 while the difficulty counts from 0: difficulty 1 takes the second entry of dif, a factor of 1.
// Tests run this text again to undo their own changes.
inline const char* const kInterface = R"(
g_interface = {
    dif = { 1.25, 1, 0.75 },
    num_timer_bubbles = 5, timer_bubbles_time = { 100, 200 },
    bubble_start_x = { 5, 15 }, bubble_start_y = 300, bubble_end_y = 0,
    timer_mastertime_init_pos = { 10, 20 }, timer_experttime_init_pos = { 10, 20 },
    timer_back_pos = { 100, 50 }, timer_warning_time = 10000, timer_height = 300,
    fill_active_dark_k = 0.5, fill_active_dark_per = 30, timer_rise_time = 1000,
    timer_warning_sound_time = 2000, timer_puzzle_time = 10,
    timer_green_per = 50, timer_red_per = 20, timer_green_mult = 1.5, timer_red_mult = 2,
    timer_pos_score = { 900, 100 }, timer_pos_gold = { 900, 200 },
    timer_pos_phoenix = { 900, 300 }, timer_pos_time = { 900, 400 },
    timer_add_time_k = 10,
    need_num_score_time = 20, need_num_score_d = 7,
    need_num_gold_time = 20, need_num_gold_d = 5,
    need_num_phoenix_time = 20, need_num_phoenix_d = 1,
    bonus_time_score = { 500, 1000, 2000 }, bonus_time_score_d = 10,
    bonus_nominal_time = 3000,
    score_prize_k = { 0.5, 1, 2 }, chest_prize_k = 10,
    dpos_chest_prize_text = { 30, -40 },
    gold_tile = 11, gold_gem = 22, gold_coin = 33, gold_bunch = 44, gold_phoenix = 55,
    time_gamefield = 5000,
    tile_fly_pause_len = { 100, 300 }, tile_fly_pause_k = { 1, 3 },
}
g_heroes = { odysseus = { fire_num = { 4000, 6000, 9000 }, pos_start = { 70, 80 } } }
levels_timer = { L = { ttime = 100, rank_expert_per = 60, rank_master_per = 30,
                       rank_prize_gold = { 300, 200, 100 } } }
)";

// The wordings differ from key to key, so a fly-in's text proves which template was used. They go
// into the shared Lua state, not into the fixture's own config.
inline const char* const kTexts = R"(
texts = { g_int_common = {
    score_famefield = "+%1%", score_task = "task %1%", score_box = "box %1%",
    score_monolith = "mono %1%", score_bonustime = "bonus %1%",
    coins_task = "coins %1%", coins_box = "coins box %1%", coins_monolith = "coins mono %1%",
    gold_task = "gold %1%", gold_box = "gold box %1%", gold_monolith = "gold mono %1%",
    man_task = "men %1%", time_task = "time %1%", time_box = "time box %1%",
    time_monolith = "time mono %1%", combo = "combo %1%", time_add = "+%1% s",
} }
)";

// The config is new for each test, but the panel, level context, profile and effect pool are
// shared and carry over, so SetUp and loading have to put them in a known state.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        run(kInterface);
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kTexts), 0);
        shell::setGameConfigLua(&config);
        shell::playerProfile().dif = 1;
        levelContext().levelName = "L";
        level::interfaceEffects().reset(100);
        // Tasks left open by an earlier test could otherwise influence how a level ends.
        task_testing::noTasks();
        setFrameMs(10);
    }
    // The config belongs to the fixture and dies with it, so the global pointer must be cleared
    // before then. Leaving the interface comes first, while the config can still be read.
    void TearDown() override {
        GI::leave();
        shell::setGameConfigLua(nullptr);
    }

    // A failed assertion returns from this helper only; the calling test carries on.
    void run(const std::string& lua) {
        ASSERT_EQ(luaL_dostring(config.raw(), lua.c_str()), 0) << lua;
    }
    void setFrameMs(int ms) { platform->frameDelta = static_cast<float>(ms) / 1000.0f; }

    // Loads the panel for level "L" in `mode`.
    void loadLevel(const std::string& mode) {
        // The mode has to be in place before loading, which sets up time, ranks and badges by it.
        levelContext().levelModeName = mode;
        T::load();
    }
    // A loaded level whose start phase is over and whose clock runs.
    void running(const std::string& mode) {
        loadLevel(mode);
        T::startClock();
    }
    // Only the panel is updated. Tests that need input or the win steps call those themselves.
    void frames(int n) {
        for (int i = 0; i < n; ++i) T::update();
    }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    int logged(const std::string& text) {
        int n = 0;
        for (const std::string& line : platform->logLines)
            n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // Without a sound table each sound played leaves its name in the log.
    int soundsPlayed(const std::string& name) { return logged("sound not found [" + name + "]"); }
    // Lands every flight in the interface's pool.
    void landFlights() { level::interfaceEffects().clear(); }
    static std::string fxName(const zest::NodePtr& node) {
        return node && node->getFx() ? node->getFx()->name() : std::string();
    }

    testing_support::ScopedFakePlatform platform;
    zest::Lua::State config;
    // A reference to the one shared panel, so values written here are what its functions work on.
    T::Panel& p = T::panel();
};

}  // namespace timer_testing
}  // namespace level
