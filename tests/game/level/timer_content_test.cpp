// The shipped content of the timer panel: every level has its time, every
// node the panel and its awards make is described, and every effect the
// panel, the interface or a pool waits on comes to an end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system.h"
#include "shell/game_config.h"
#include "support/fake_platform.h"
#include "z_lua.h"

namespace level {
namespace {

using zest::Lua::StackValue;

// Runs the shipped scripts in the process-wide Lua state, so what they define outlives a single
// test. The working folder is changed for the test and put back afterwards.
class TimerContent : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before the first assertion, because TearDown still runs when SetUp fails and
        // needs a folder to go back to.
        previous_ = zest::platform::currentDir();
        // The scripts are opened by relative names, so the folder has to change before either of
        // them is run.
        ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
        ASSERT_EQ(zest::Lua::State::instance().doFile("zest.lua"), 0);
        ASSERT_EQ(zest::Lua::State::instance().doFile("z_game.lua"), 0);
    }
    void TearDown() override { zest::platform::changeDir(previous_); }

    static StackValue entry(const char* table, const std::string& name) {
        return zest::Lua::descriptorEntry(table, name);
    }
    // The effect ends by itself: by its lifetime, or with a motion and a
    // finite number of restarts.
    static bool ends(const std::string& fx) {
        StackValue d = entry("FX", fx);
        if (!d.isTable()) return false;
        // Bit 1 lets the lifetime end the effect and bit 2 lets its motion do so. A bit alone is
        // not enough: stopflags 1 with a lifetime of 0 does not count as ending, but stopflags 3
        // with that lifetime passes if there is a motion table.
        const int flags = d["stopflags"].toInt();
        // A negative count means endless restarts, which rules the effect out whatever its stop
        // flags say.
        if (d["restarts"].toInt() < 0) return false;
        return ((flags & 1) && d["lifetime"].toNumber() > 0) ||
               ((flags & 2) && d["motion"].isTable());
    }

    testing_support::ScopedFakePlatform platform;
    std::string previous_;
};

// The level names come from levels_mode, so a level listed there without a levels_timer entry
// fails here. An entry that exists only in levels_timer is not looked at.
TEST_F(TimerContent, EveryLevelHasItsTime) {
    StackValue modes = zest::Lua::State::instance().global("levels_mode");
    ASSERT_TRUE(modes.isTable());
    for (const std::string& level : modes.keys()) {
        SCOPED_TRACE(level);
        StackValue t = zest::Lua::State::instance().global("levels_timer")[level];
        ASSERT_TRUE(t.isTable());
        // This also catches a missing ttime as long as it reads as 0, the value the panel reports
        // as a bad level time.
        EXPECT_GT(t["ttime"].toInt(), 0);
        const std::string mode =
            zest::Lua::State::instance().global("levels_mode")[level]["name"].toString();
        // Ranks are checked for these two modes only; bonus and puzzle levels have no rank. The
        // expert share must be strictly larger because the rank falls as time runs down: with 60
        // and 30, a level is expert between those shares, and equal shares would leave no room for
        // that rank.
        if (mode == "normal" || mode == "med") {
            EXPECT_GT(t["rank_expert_per"].toInt(), t["rank_master_per"].toInt());
            EXPECT_TRUE(t["rank_prize_gold"].isTable());
        }
    }
}

// The list is kept by hand, so a node newly made by the panel or an award has to be added here to
// be covered.
TEST_F(TimerContent, EveryNodeThePanelMakesIsDescribed) {
    std::vector<std::string> names = {"g_int_timer_main",
                                      "g_int_timer_back",
                                      "g_int_timer_glass_1",
                                      "g_int_timer_glass_2",
                                      "g_int_timer_separator",
                                      "g_int_timer_fill_back",
                                      "g_int_timer_fill_active",
                                      "g_int_timer_fill_warning",
                                      "g_int_timer_warning_light",
                                      "g_int_puzzle_cover",
                                      "g_int_timer_fill_up",
                                      "g_int_timer_fill_up2",
                                      "g_int_timer_rank_empty",
                                      "nt_g_int_timer_rank_puzzle",
                                      "g_int_timer_rank_1",
                                      "g_int_timer_rank_2",
                                      "g_int_timer_rank_3",
                                      "empty",
                                      "noimage",
                                      "nt_g_int_score",
                                      "nt_g_int_gold",
                                      "nt_g_int_phoenix",
                                      "nt_g_int_time_add",
                                      "g_int_timer_bubble_explode",
                                      "g_timer_steam",
                                      "g_timer_bubble",
                                      "g_timer_bubble2",
                                      "nt_g_int_score_gamefield",
                                      "nt_g_int_task_prize",
                                      "nt_g_int_combo",
                                      "nt_g_int_score_bonustime",
                                      "g_int_timer_failed",
                                      "g_int_timer_failed_1",
                                      "g_int_timer_failed_2",
                                      "g_int_timer_time_add",
                                      "g_int_timer_time_add2",
                                      "g_int_gold_add_tile",
                                      "g_int_gold_add_coin",
                                      "g_int_gold_add_bunch",
                                      "g_int_gold_add_phoenix",
                                      "g_int_gold_add_gem_1",
                                      "g_int_time_add_other",
                                      "g_hero_odysseus_fire_fly"};
    // The bubble images are numbered from 1 to 20 inclusive, with no number 0.
    for (int i = 1; i <= 20; ++i) names.push_back("g_int_timer_bubble_" + std::to_string(i));
    for (const std::string& n : names) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(entry("NODES", n).isTable());
    }
}

// An effect that ran for good would hold up the phase waiting on it, or keep its pool slot taken
// so that later awards find none free. The lists are kept by hand, like the node names above.
TEST_F(TimerContent, EveryEffectWaitedOnEnds) {
    const char* const waited[] = {
        // The panel's phases and the time-add pulse.
        "g_int_timer_show", "g_int_timer_hide", "g_int_timer_time_add_time",
        // Flights and fly-ins the pool frees when they end.
        "g_int_gold_add_tile", "g_int_gold_add_gf", "g_int_gold_add_phoenix_gf",
        "g_int_gold_add_gem_gf_start", "g_int_gold_add_gem_gf_1", "g_int_add_time_gf",
        "g_hero_odysseus_fire_fly", "g_int_score_add_gamefield", "g_int_score_add_task",
        "g_int_score_add_box", "g_int_score_add_monolith", "g_int_score_add_bonustime",
        "g_int_add_combo", "nt_g_int_time_add",
        // Bubbles hide when their rise ends.
        "g_timer_bubble_1", "g_timer_bubble_2", "g_timer_bubble_3"};
    for (const char* fx : waited) {
        SCOPED_TRACE(fx);
        EXPECT_TRUE(ends(fx));
    }
    // Played without an effect: each dies with its own.
    for (const char* node : {"g_int_rank_change", "g_int_puzzle_turn",
                             "nt_g_int_timer_warning_notify", "nt_g_int_time_add"}) {
        // The names in this loop are nodes, not effects, so the effect to check is found through
        // the node's own fx field.
        SCOPED_TRACE(node);
        StackValue d = entry("NODES", node);
        ASSERT_TRUE(d.isTable());
        // Nothing else removes these nodes, so without this flag they would stay on the screen
        // after their effect is over.
        EXPECT_TRUE(d["die_with_fx_stop"].toBool());
        // This node is only checked for its flag, not for an fx field of its own. The effect of
        // the same name was already checked in the list above.
        if (std::string(node) != "nt_g_int_time_add") {
            EXPECT_TRUE(ends(d["fx"].toString()));
        }
    }
}

// The amount replaces %1%, so a text without it would still appear but show no number. Keys are
// matched letter for letter, including score_famefield, and must be spelled as they are in the
// content.
TEST_F(TimerContent, EveryFlyInHasItsText) {
    StackValue common = zest::Lua::State::instance().global("texts")["g_int_common"];
    ASSERT_TRUE(common.isTable());
    for (const char* key :
         {"score_famefield", "score_task", "score_box", "score_monolith", "score_bonustime",
          "coins_task", "coins_box", "coins_monolith", "gold_task", "gold_box", "gold_monolith",
          "man_task", "time_task", "time_box", "time_monolith", "combo", "time_add"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(common[key].toString().find("%1%"), std::string::npos);
    }
}

}  // namespace
}  // namespace level
