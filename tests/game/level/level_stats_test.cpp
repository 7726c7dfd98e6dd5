#include "level/level_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/level/timer_fixture.h"
#include "game/level/trophy_checks.h"
#include "level/level_context.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "support/run_headless.h"

namespace level {
namespace {

using timer_testing::TimerTest;
namespace T = G_INT_TIMER;

class LevelStatsTest : public TimerTest {
protected:
    // The recorded checks are the test's own, not the game's: the table
    // cases start afresh through SetUp.
    void SetUp() override {
        TimerTest::SetUp();
        testing_trophies::checkedTrophies().clear();
    }
    // A level of `mode` loaded with its statistics started.
    void startLevel(const std::string& mode) {
        loadLevel(mode);
        levelContext().LevelMode = levelModeOf(mode);
        LevelStats::init();
    }
    static int trophyChecks(int id) {
        const std::vector<int>& checked = testing_trophies::checkedTrophies();
        return static_cast<int>(std::count(checked.begin(), checked.end(), id));
    }

    testing_trophies::TrophyCheckRecorder recorder;
};

struct ChainCase {
    const char* mode;
    bool collapse;
    bool counted;  // chains, length and bombs
};

// In a bonus level that ends in a collapse the chains are not counted and
// neither their length nor their bombs recorded, yet the first chain starts
// the clock as in every level.
TEST_F(LevelStatsTest, ChainsAreCountedAndRecordedExceptInACollapseBonusLevel) {
    const ChainCase cases[] = {
        {"normal", false, true}, {"normal", true, true}, {"bonus", false, true},
        {"bonus", true, false},  {"med", true, true},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.collapse ? " collapse" : ""));
        testing_support::freshStart();
        SetUp();
        shell::debugFlags().is_bonus_level_collapse = c.collapse;
        startLevel(c.mode);
        shell::playerProfile().stat_chains = 10;
        EXPECT_FALSE(T::panel().clockRunning);

        LevelStats::countChain();
        LevelStats::recordChainLength(7);
        LevelStats::recordChainBombs(2);

        EXPECT_TRUE(T::panel().clockRunning);
        EXPECT_TRUE(LevelStats::counters().clockStarted);
        EXPECT_EQ(LevelStats::counters().chains, c.counted ? 1 : 0);
        EXPECT_EQ(shell::playerProfile().stat_chains, c.counted ? 11 : 10);
        EXPECT_EQ(shell::playerProfile().stat_max_chain, c.counted ? 7 : 0);
        EXPECT_EQ(LevelStats::counters().mostBombs, c.counted ? 2 : 0);
        EXPECT_EQ(trophyChecks(3), c.counted ? 1 : 0);
        EXPECT_EQ(trophyChecks(4), c.counted ? 1 : 0);
        EXPECT_EQ(trophyChecks(5), c.counted ? 1 : 0);
    }
}

// A puzzle level's first chain starts the clock and takes a turn; so does
// every later one. Other levels keep their turns.
TEST_F(LevelStatsTest, EveryPuzzleChainTakesATurn) {
    run("levels_timer.L.ttime = 5");
    startLevel("puzzle");
    ASSERT_EQ(T::panel().turnsLeft, 5);
    LevelStats::countChain();
    EXPECT_TRUE(T::panel().clockRunning);
    EXPECT_EQ(T::panel().turnsLeft, 4);
    LevelStats::countChain();
    EXPECT_EQ(T::panel().turnsLeft, 3);
}

// A level starts from the player's records, so the records change only when
// they are beaten; the long-chain trophy is checked after every chain.
TEST_F(LevelStatsTest, ANewLevelStartsFromThePlayersRecords) {
    shell::playerProfile().stat_max_chain = 12;
    shell::playerProfile().stat_max_combo = 4;
    startLevel("normal");
    EXPECT_EQ(LevelStats::counters().longestChain, 12);
    EXPECT_EQ(LevelStats::counters().largestCombo, 4);
    LevelStats::recordChainLength(10);
    LevelStats::recordCombo(3);
    EXPECT_EQ(shell::playerProfile().stat_max_chain, 12);
    EXPECT_EQ(shell::playerProfile().stat_max_combo, 4);
    LevelStats::recordChainLength(13);
    LevelStats::recordCombo(5);
    EXPECT_EQ(shell::playerProfile().stat_max_chain, 13);
    EXPECT_EQ(shell::playerProfile().stat_max_combo, 5);
    EXPECT_EQ(trophyChecks(3), 2);
}

struct EventCase {
    const char* name;
    const char* mode;
    void (*event)();
    int shell::PlayerProfile::*total;
    int totalAfter;
    int trophyA, trophyB;  // checked once each; 0 for none
};

// Each event reaches the player's totals at once, with the trophy checks
// it calls for; chips and coins of a bonus level check no trophy.
TEST_F(LevelStatsTest, EventsReachThePlayersTotalsAtOnce) {
    const EventCase cases[] = {
        {"gold", "normal", [] { LevelStats::addGold(40); }, &shell::PlayerProfile::stat_gold, 40, 0,
         0},
        {"monoliths", "normal", [] { LevelStats::addMonoliths(2); },
         &shell::PlayerProfile::stat_monoliths, 2, 0, 0},
        {"hero", "normal", [] { LevelStats::countHeroUse(); }, &shell::PlayerProfile::stat_heroes,
         1, 0, 0},
        {"zeus", "normal", [] { LevelStats::countZeusUse(); },
         &shell::PlayerProfile::stat_zeus_help, 1, 23, 0},
        {"chips", "normal", [] { LevelStats::addChips(5); }, &shell::PlayerProfile::stat_chips, 5,
         15, 16},
        {"bonus chips", "bonus", [] { LevelStats::addChips(5); }, &shell::PlayerProfile::stat_chips,
         5, 0, 0},
        {"coins", "normal", [] { LevelStats::addCoins(3); }, &shell::PlayerProfile::stat_coins, 3,
         13, 14},
        {"bonus coins", "bonus", [] { LevelStats::addCoins(3); }, &shell::PlayerProfile::stat_coins,
         3, 0, 0},
        {"chests", "normal", [] { LevelStats::addChests(2); }, &shell::PlayerProfile::stat_chests,
         2, 0, 0},
        {"bonus chests", "bonus", [] { LevelStats::addChests(2); },
         &shell::PlayerProfile::stat_bonuslevel_chests, 2, 0, 0},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        startLevel(c.mode);
        c.event();
        EXPECT_EQ(shell::playerProfile().*c.total, c.totalAfter);
        for (int id : {13, 14, 15, 16, 23})
            EXPECT_EQ(trophyChecks(id), id == c.trophyA || id == c.trophyB ? 1 : 0) << id;
    }
    // A chest of a normal level is not a bonus chest.
    testing_support::freshStart();
    SetUp();
    startLevel("normal");
    LevelStats::addChests(2);
    EXPECT_EQ(LevelStats::bonusChestsCollected(), 0);
    EXPECT_EQ(shell::playerProfile().stat_bonuslevel_chests, 0);
    startLevel("bonus");
    LevelStats::addChests(2);
    EXPECT_EQ(LevelStats::bonusChestsCollected(), 2);
    EXPECT_EQ(shell::playerProfile().stat_chests, 4);
}

struct WonLevel {
    const char* mode;
    bool heroRank;
    bool zeusUsed;
    int heroStreak;  // stat_rank_hero_contract afterwards
    int zeusStreak;  // stat_zeus_nohelplevel_contract afterwards
};

// The streaks of levels won at hero rank and without Zeus run over normal
// and med levels; a bonus or puzzle level in between leaves them alone.
TEST_F(LevelStatsTest, ClosedLevelsKeepTheHeroRankAndNoZeusStreaks) {
    const WonLevel levels[] = {
        {"normal", true, false, 1, 1}, {"bonus", false, true, 1, 1},  {"med", true, false, 2, 2},
        {"puzzle", false, true, 2, 2}, {"normal", false, true, 0, 0}, {"normal", true, false, 1, 1},
    };
    int puzzles = 0;
    for (const WonLevel& l : levels) {
        SCOPED_TRACE(l.mode);
        startLevel(l.mode);
        if (l.zeusUsed) LevelStats::countZeusUse();
        if (std::string(l.mode) == "puzzle") {
            LevelStats::countPuzzleWin();
            ++puzzles;
        }
        if (l.heroRank) LevelStats::countHeroRankWin();
        if (LevelStats::zeusCount() == 0) LevelStats::countNoZeusWin();
        LevelStats::closeLevel();
        EXPECT_EQ(shell::playerProfile().stat_rank_hero_contract, l.heroStreak);
        EXPECT_EQ(shell::playerProfile().stat_zeus_nohelplevel_contract, l.zeusStreak);
        EXPECT_EQ(shell::playerProfile().stat_puzzle_completed, puzzles);
    }
}

// The play time grows by the frame time every frame; the settled report
// lasts one frame.
TEST_F(LevelStatsTest, PlayTimeGrowsByTheFrameTimeAndTheSettledReportLastsAFrame) {
    shell::playerProfile().stat_playtime = 100;
    setFrameMs(16);
    LevelStats::addPlayTime();
    setFrameMs(40);
    LevelStats::addPlayTime();
    EXPECT_EQ(shell::playerProfile().stat_playtime, 156);

    LevelStats::markFieldSettled();
    EXPECT_TRUE(LevelStats::isFieldSettled());
    LevelStats::update();
    EXPECT_FALSE(LevelStats::isFieldSettled());
}

// Totals of a long life stop at the largest value they hold instead of
// wrapping into the negative: the play time at the end of its 64 bits, every
// count at the end of an int.
TEST_F(LevelStatsTest, StatisticsStopAtTheLargestValueTheyHold) {
    startLevel("normal");
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
    shell::PlayerProfile& p = shell::playerProfile();
    p.stat_playtime = kMax64 - 10;
    setFrameMs(40);
    LevelStats::addPlayTime();
    EXPECT_EQ(p.stat_playtime, kMax64);
    LevelStats::addPlayTime();
    EXPECT_EQ(p.stat_playtime, kMax64);

    struct Case {
        const char* what;
        int shell::PlayerProfile::*total;
        void (*add)();
    };
    const Case cases[] = {
        {"chains", &shell::PlayerProfile::stat_chains, [] { LevelStats::countChain(); }},
        {"gold", &shell::PlayerProfile::stat_gold, [] { LevelStats::addGold(500); }},
        {"monoliths", &shell::PlayerProfile::stat_monoliths, [] { LevelStats::addMonoliths(2); }},
        {"heroes", &shell::PlayerProfile::stat_heroes, [] { LevelStats::countHeroUse(); }},
        {"zeus", &shell::PlayerProfile::stat_zeus_help, [] { LevelStats::countZeusUse(); }},
        {"chips", &shell::PlayerProfile::stat_chips, [] { LevelStats::addChips(30); }},
        {"coins", &shell::PlayerProfile::stat_coins, [] { LevelStats::addCoins(3); }},
        {"chests", &shell::PlayerProfile::stat_chests, [] { LevelStats::addChests(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.*c.total = kMax - 1;
        c.add();
        c.add();
        EXPECT_EQ(p.*c.total, kMax);
    }
}

}  // namespace
}  // namespace level
