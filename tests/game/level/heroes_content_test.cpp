// The shipped content of the heroes panel: every level names its heroes,
// every hero named is known and tuned, collects a colour its level deals,
// and every picture, effect, cursor and popup a slot asks for is there.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/system.h"
#include "shell/heroes.h"
#include "support/fake_platform.h"
#include "z_lua.h"

namespace level {
namespace {

using zest::Lua::StackValue;

// Loads the real game scripts into the shared Lua state and lets the tests read the tables
// directly, without building a level or a panel. A mistake in the content thus shows up here by
// name.
class HeroesContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The scripts are opened by relative paths, so the test moves into the data directory and
        // TearDown goes back to the one saved here, for the tests that follow.
        previous_ = zest::platform::currentDir();
        ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
        ASSERT_EQ(state().doFile("zest.lua"), 0);
        ASSERT_EQ(state().doFile("z_game.lua"), 0);
    }
    void TearDown() override { zest::platform::changeDir(previous_); }

    static zest::Lua::State& state() { return zest::Lua::State::instance(); }
    // Asks only whether the descriptor table has an entry of that name; the picture or sound file
    // behind it is not opened.
    static bool described(const char* table, const std::string& name) {
        return zest::Lua::descriptorEntry(table, name).isTable();
    }

    testing_support::ScopedFakePlatform platform;
    std::string previous_;
};

TEST_F(HeroesContent, EveryLevelNamesKnownTunedHeroesOfColoursItDeals) {
    StackValue modes = state().global("levels_mode");
    ASSERT_TRUE(modes.isTable());
    // Gathers the heroes of all levels, while the skins below are collected afresh for each level.
    std::set<std::string> used;
    for (const std::string& level : modes.keys()) {
        SCOPED_TRACE(level);
        StackValue names = state().global("levels_hero")[level];
        ASSERT_TRUE(names.isTable());
        std::set<int> skins;
        StackValue chips = state().global("levels_chips")[level];
        // Only the first num entries of the skin list count as dealt. Lua lists start at 1, hence
        // the loop's bounds.
        for (int i = 1; i <= chips["num"].toInt(); ++i) skins.insert(chips["skin"][i].toInt());
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string name = names["hero_" + std::to_string(slot)].toString();
            // An empty name is allowed and leaves the slot unused.
            if (name.empty()) continue;
            SCOPED_TRACE(name);
            used.insert(name);
            EXPECT_LT(shell::heroIndexFromName(name), shell::kHeroCount);
            // Turning the name into an index and back must not end at player, which is no hero a
            // slot can hold.
            EXPECT_NE(shell::heroNameFromIndex(shell::heroIndexFromName(name)), "player");
            StackValue hero = state().global("g_heroes")[name];
            ASSERT_TRUE(hero.isTable());
            // A hero whose colour the level does not deal could never be charged there.
            EXPECT_EQ(skins.count(hero["chip"].toInt()), 1u);
        }
    }
    // A set counts repeated names once, so this says that each of the eight heroes appears in at
    // least one level.
    EXPECT_EQ(used.size(), 8u);
}

TEST_F(HeroesContent, EveryHeroIsTunedAndHasItsPicturesCursorAndPopups) {
    StackValue heroes = state().global("g_heroes");
    for (const char* key : {"remind_start_after_power", "remind_cycle_rank_normal_pause",
                            "remind_cycle_rank_max_pause"})
        EXPECT_GT(heroes[key].toInt(), 0) << key;
    // The popup file gets a Lua state of its own, which keeps its globals apart from those of the
    // game scripts.
    zest::Lua::State popupFile;
    ASSERT_EQ(popupFile.doFile("shared/covernode.lua"), 0);
    StackValue popups = popupFile.global("managers")["g_heroes"];
    for (int i = 0; i < shell::kHeroCount; ++i) {
        const std::string name = shell::heroNameFromIndex(i);
        SCOPED_TRACE(name);
        StackValue hero = heroes[name];
        ASSERT_TRUE(hero.isTable());
        for (int r = 1; r <= 3; ++r) {
            // These are the limits a slot enforces when it loads, so shipped tuning within them is
            // used unchanged and logs no warning.
            EXPECT_GE(hero["collect"][r].toInt(), 1);
            EXPECT_LE(hero["collect"][r].toInt(), 10);
        }
        EXPECT_GT(hero["fire_time"].toInt(), 0);
        EXPECT_GE(hero["textures_id"].toInt(), 110);  // apart from the level's own groups
        // Only a hero that has to be aimed changes the cursor, so the others need no ready_cursor.
        if (hero["is_ready"].toBool()) {
            EXPECT_TRUE(described("CURSOR", hero["ready_cursor"].toString()));
        }
        for (const char* node :
             {"g_hero_%1%_but_passive", "g_hero_%1%_but_active", "g_hero_%1%_but_down",
              "g_hero_%1%_face", "g_int_hero_flychip_%1%"}) {
            // Puts the hero's name in place of %1%, so for zeus "g_hero_%1%_face" becomes
            // "g_hero_zeus_face".
            std::string n = node;
            n.replace(n.find("%1%"), 3, name);
            EXPECT_TRUE(described("NODES", n)) << n;
        }
        for (const char* suffix :
             {"_cover_0", "_cover_1", "_cover_2", "_cover_3", "_click", "_click_notarget"})
            EXPECT_TRUE(described("NODES", "g_heroes_popup_" + name + suffix)) << suffix;
    }
    // Six popups for each of eight heroes. The total also catches entries left over under other
    // names, which the loop above would not notice.
    EXPECT_EQ(popups.length(), 48);
    // Numbered nodes are sampled rather than listed in full: the fills by the first of rank 1 and
    // the tenth of rank 3, the spots by those of rank 3.
    for (const char* node :
         {"g_hero_back", "g_hero_ring", "g_hero_but_cover", "g_hero_rank_1_fx", "g_hero_rank_23_fx",
          "g_hero_rank_full_anim", "g_hero_rank_done", "g_hero_fill_1_1", "g_hero_fill_3_10",
          "g_hero_spot_passive_3", "g_hero_spot_active_3", "g_hero_spot_reminder_3",
          "g_hero_spot_fire_3"})
        EXPECT_TRUE(described("NODES", node)) << node;
    for (const char* fx : {"g_int_hero_show", "g_int_hero_hide", "g_int_hero_flychip",
                           "g_int_hero_active_app", "g_int_hero_active_dis",
                           "g_int_hero_cover1_app", "g_int_hero_cover1_dis", "g_int_hero_down_app",
                           "g_hero_spot_active_app", "g_hero_but_passive_add", "noalpha", "nofx"})
        EXPECT_TRUE(described("FX", fx)) << fx;
    for (const char* sound :
         {"g_hero_chip_fly", "g_hero_rank_1", "g_hero_rank_23", "g_hero_odysseus_fire",
          "g_hero_zeus_fire_1", "g_hero_zeus_fire_3", "menu_cover", "menu_up"})
        EXPECT_TRUE(described("SOUNDS", sound)) << sound;
}

// Says which tuning fields a hero's power has and in what form, so that one loop can check powers
// of different shapes.
struct TuningCase {
    const char* hero;
    bool counts;    // fire_num by level
    bool delays;    // fire_timeout {lo, hi}
    int pauseKind;  // 0 none, 1 a number, 2 a range
};

// The powers on the field: work at every level, waits drawn from non-empty
// ranges and an end wait.
TEST_F(HeroesContent, EveryPowerHasWorkRangesAndAnEndWait) {
    // Odysseus is not in the list because his power adds time instead of working on the field.
    // Zeus has a range as his pause, while prometheus and athena have a single number.
    const TuningCase cases[] = {
        {"zeus", true, false, 2},     {"prometheus", false, false, 1}, {"athena", true, true, 1},
        {"poseidon", true, true, 0},  {"cyclop", true, true, 0},       {"heracles", true, true, 0},
        {"aphrodite", true, true, 0},
    };
    for (const TuningCase& c : cases) {
        SCOPED_TRACE(c.hero);
        StackValue h = state().global("g_heroes")[c.hero];
        ASSERT_TRUE(h.isTable());
        EXPECT_GT(h["fire_lasttimeout"].toInt(), 0);
        if (c.counts) {
            ASSERT_TRUE(h["fire_num"].isTable());
            // Each level has its own count, and a zero would leave the power with nothing to do at
            // that level.
            for (int level = 1; level <= 3; ++level) EXPECT_GT(h["fire_num"][level].toInt(), 0);
        }
        if (c.delays) {
            ASSERT_TRUE(h["fire_timeout"].isTable());
            // The low end must be strictly below the high end; equal ends would leave no range to
            // draw from.
            EXPECT_LT(h["fire_timeout"][1].toInt(), h["fire_timeout"][2].toInt());
        }
        if (c.pauseKind == 1) {
            EXPECT_GT(h["fire_pause"].toInt(), 0);
        }
        // For this kind fire_pause is a table holding a low and a high end, not a plain number as
        // in kind 1.
        if (c.pauseKind == 2) {
            ASSERT_TRUE(h["fire_pause"].isTable());
            EXPECT_LT(h["fire_pause"][1].toInt(), h["fire_pause"][2].toInt());
        }
    }
    // Zeus's swap flights: a standard distance and a slowest and a fastest
    // rate.
    StackValue rates = state().global("g_heroes")["zeus"]["fire_move_pause"];
    ASSERT_TRUE(rates.isTable());
    EXPECT_GT(rates[1].toInt(), 0);
    EXPECT_GT(rates[2].toInt(), 0);
    // Equal rates are accepted here, unlike in the ranges above, and simply mean that there is one
    // rate.
    EXPECT_LE(rates[2].toInt(), rates[3].toInt());
}

}  // namespace
}  // namespace level
