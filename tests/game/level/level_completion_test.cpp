/*
 * Checks what completeLevel() does once a level is over: it moves the campaign counters, adds
 * people and consumption, closes medallion parts and chapters, rolls the map result, saves the
 * files and writes the gameplay log. The tests fill the global profile, level context and timer
 * panel, make the call, and read back those globals, completionResults() or the files in a
 * temporary folder. Counters would carry over between cases, so the tables of whole completions
 * call freshStart() and SetUp() for each one. Many tests set chapter_med[0] to 1, an open part
 * that keeps the chapter from completing.
 */
#include "level/level_completion.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "city/city_economy.h"
#include "city_windows/a33_map_result.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "support/fake_platform.h"
#include "support/run_headless.h"
#include "support/temp_dir.h"
#include "z_lua.h"
#include "z_userdir.h"

namespace level {
namespace {

// The values keep the sums easy to follow: a basic level brings 4 people, and the three
// consumption factors give different results for the same people. The reserve entry of 9 is there
// to be ignored, so a lookup by name alone would be noticed. Lua lists count from 1 while chapters
// run from 0 to 7, hence the eight entries.
const char* const kCompletionConfig =
    "levels_man = { basic = 4, med = 6, reserve = 9 }\n"
    "m_common = { res_food_dec_k = 0.5, res_defence_dec_k = 0.1, res_culture_dec_k = 1,\n"
    "  init_man_work = 2 }\n"
    "for n = 1, 8 do m_common['chapter_' .. n .. '_power'] = { food_power = {},\n"
    "  defence_power = {}, culture_power = {} } end\n"
    "m_castle = { mantotal_need = {} }\n"
    "a21_wall = { heroes_minigames = { 1, 2, 1, 2, 1, 2, 1, 2 } }\n";

class LevelCompletionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(luaL_dostring(config.raw(), kCompletionConfig), 0);
        shell::setGameConfigLua(&config);
        zest::setUserFolder(dir.path());
        // Every chapter gets three medallion parts, four basic and two reserve levels, so the last
        // basic level is at counter 3 and the last reserve level at counter 1.
        for (int i = 0; i < shell::kChapterCount; ++i)
            shell::gameConfig().chapters[i] = {3, 4, 2, 0, 0};
        // Player 0 is active, so the profile is saved as profile_0.lua; the name is what the disk
        // test looks for in the player list.
        shell::playerList().active_num = 0;
        shell::playerList().is_live[0] = true;
        shell::playerList().name[0] = "Ann";
        levelContext().levelName = "basic";
        levelContext().progressSaved = true;
    }
    void TearDown() override {
        // The config and the temporary folder belong to the fixture and are destroyed after this
        // method, so the globals must let go of them first.
        shell::setGameConfigLua(nullptr);
        zest::setUserFolder("");
    }
    std::string gameplayLog() { return dir.read("gameplay.log"); }
    // A level of `mode` played to its end, its result lines about to go into
    // an empty gameplay log: its time, rank and the gold of its parts.
    void playedLevel(const char* mode) {
        // The gold parts all differ, so a part printed in the wrong place shows in the line. The
        // times are in milliseconds: 83000 prints as 01:23, and 9500 as 00:09 with the half second
        // cut off.
        shell::debugFlags().is_gamelog = true;
        G_INT_TIMER::Panel& t = G_INT_TIMER::panel();
        t.timeUsed = 83000;
        t.timeLeft = 9500;
        t.bonusTimeGold = 7;
        t.finalRank = 1;
        t.rankGold = 30;
        t.collectedGold = 12;
        t.scorePrizeGold = 5;
        t.chestPrizeGold = 4;
        t.turnsLeft = 3;
        t.totalTurns = 20;
        dir.write("gameplay.log", "");
        levelContext().levelModeName = mode;
        shell::playerProfile().chapter_med[0] = 1;
    }

    zest::Lua::State config;
    testing_support::ScopedFakePlatform platform;
    testing_support::TempDir dir;
};

TEST_F(LevelCompletionTest, TheCampaignAdvancesThroughBasicReserveAndExtraLevels) {
    struct Case {
        const char* what;
        int type, basic, reserve, extra, common, maxLevel;
        int wantType, wantBasic, wantReserve, wantExtra, wantCommon, wantMax;
    };
    // A counter rises by one until its stage is used up: basic 3 of 4 leads to type 1, reserve 1
    // of 2 to type 2. The next stage's counter is cleared on entry, as with the leftover reserve 5
    // and extra 7. max_level follows level_common only upwards, so 5 becomes 6 in the fourth case,
    // while 9 stays when level_common reaches 5.
    const Case cases[] = {
        {"a basic level", 0, 1, 0, 0, 1, 1, 0, 2, 0, 0, 2, 2},
        {"the last basic level", 0, 3, 5, 0, 3, 3, 1, 0, 0, 0, 4, 4},
        {"a reserve level", 1, 0, 0, 0, 4, 9, 1, 0, 1, 0, 5, 9},
        {"the last reserve level", 1, 0, 1, 7, 5, 5, 2, 0, 0, 0, 6, 6},
        {"an extra level", 2, 0, 0, 8, 6, 6, 2, 0, 0, 9, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        shell::PlayerProfile& p = shell::playerProfile();
        p.level_type = c.type;
        p.level_basic = c.basic;
        p.level_reserve = c.reserve;
        p.level_extra = c.extra;
        p.level_common = c.common;
        p.max_level = c.maxLevel;
        p.chapter_med[0] = 1;  // the chapter is not complete
        completeLevel();
        EXPECT_EQ(p.level_type, c.wantType);
        EXPECT_EQ(p.level_basic, c.wantBasic);
        EXPECT_EQ(p.level_reserve, c.wantReserve);
        EXPECT_EQ(p.level_extra, c.wantExtra);
        EXPECT_EQ(p.level_common, c.wantCommon);
        EXPECT_EQ(p.max_level, c.wantMax);
        // SetUp() made this true, so the false comes from completeLevel().
        EXPECT_FALSE(levelContext().progressSaved);
        EXPECT_EQ(completionResults().chapterCompleted, 0);
        EXPECT_FALSE(completionResults().wallPending);
    }
}

TEST_F(LevelCompletionTest, OnlyBasicAndMedallionLevelsBringTheirPeople) {
    struct Case {
        const char* level;
        const char* mode;
        int type;
        int men;
    };
    // The 1 in each sum is the task's prize. The medallion level brings its 6 people although its
    // level type is 1, reserve levels bring none in spite of the 9 in the config, and a basic
    // level without an entry adds nothing.
    const Case cases[] = {
        {"basic", "normal", 0, 4 + 1}, {"med", "med", 1, 6 + 1},     {"reserve", "normal", 1, 1},
        {"reserve", "normal", 2, 1},   {"unlisted", "normal", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        testing_support::freshStart();
        SetUp();
        levelContext().levelName = c.level;
        levelContext().levelModeName = c.mode;
        levelContext().levelMen = 1;  // a task's people prize
        shell::playerProfile().level_type = c.type;
        shell::playerProfile().men = 10;
        // With three parts open, the medallion case closes one of them and the chapter goes on.
        shell::playerProfile().chapter_med = {1, 1, 1, 0, 0};
        completeLevel();
        EXPECT_EQ(levelContext().levelMen, c.men);
        // The profile gains the level's whole count once, prize included: 10 becomes 15 after the
        // basic level.
        EXPECT_EQ(shell::playerProfile().men, 10 + c.men);
    }
}

TEST_F(LevelCompletionTest, TheConsumptionRoundsHalvesUpAndIsAtLeastOne) {
    struct Case {
        double k;
        int people, want;
    };
    // 0.5 * 3 = 1.5 rounds to 2 and 0.25 * 2 = 0.5 rounds to 1. 0.1 * 3 = 0.3 would round to 0 but
    // is lifted to 1, and so is a factor of 0. The result is 0 only when there are no people.
    const Case cases[] = {{0.5, 3, 2},  {0.1, 3, 1}, {0.5, 0, 0}, {0, 3, 1},
                          {0.25, 2, 1}, {0.3, 5, 2}, {1, 7, 7},   {0.5, 1, 1}};
    for (const Case& c : cases) {
        // Just a label for a failing case: factor 0.5 with 3 people reads 53.
        SCOPED_TRACE(c.k * 100 + c.people);
        EXPECT_EQ(levelConsumption(c.k, c.people), c.want);
    }
    // A reserve level brings nobody, so without a task prize the level has 0 people, consumes
    // nothing and leaves the profile's 5 alone.
    levelContext().levelMen = 0;
    levelContext().levelName = "reserve";
    shell::playerProfile().level_type = 1;
    shell::playerProfile().chapter_med[0] = 1;
    shell::playerProfile().food_dec = 5;
    completeLevel();
    EXPECT_EQ(completionResults().levelFoodDec, 0);
    EXPECT_EQ(shell::playerProfile().food_dec, 5);
    testing_support::freshStart();
    SetUp();
    shell::playerProfile().chapter_med[0] = 1;
    // Three people bring out the difference between the factors: food 0.5 * 3 = 1.5 gives 2,
    // defence 0.1 * 3 = 0.3 gives the least amount of 1, and culture 1 * 3 gives 3.
    levelContext().levelMen = -1;  // basic: 4 more, 3 in all
    completeLevel();
    EXPECT_EQ(completionResults().levelFoodDec, 2);
    EXPECT_EQ(completionResults().levelDefenceDec, 1);
    EXPECT_EQ(completionResults().levelCultureDec, 3);
    EXPECT_EQ(shell::playerProfile().defence_dec, 1);
}

TEST_F(LevelCompletionTest, AMedallionLevelCompletesItsChapterOnlyWithItsLastPart) {
    shell::PlayerProfile& p = shell::playerProfile();
    levelContext().levelName = "med";
    levelContext().levelModeName = "med";
    p.chapter = 2;
    p.level_common = 5;
    p.max_level = 5;
    p.level_basic = 2;
    // Two parts are open. A completion closes the first open one by turning its 1 into 2, so after
    // this call the third part still holds the chapter. The level counts in level_common and
    // max_level all the same.
    p.chapter_med = {2, 1, 1, 0, 0};
    completeLevel();
    EXPECT_EQ(p.chapter_med[1], 2);
    EXPECT_EQ(p.chapter, 2);
    EXPECT_EQ(p.level_common, 6);
    EXPECT_EQ(p.max_level, 6);
    EXPECT_EQ(p.level_basic, 2) << "no basic, reserve or extra counter moves";
    EXPECT_FALSE(completionResults().wallPending);

    // Now the third part closes and chapter 2 with it. The results name the chapter just finished,
    // not the new one, and that chapter's wall slot holds 1, equal to the third entry of
    // heroes_minigames. The counters and slots return to 0 for chapter 3, and here max_level falls
    // as well.
    completeLevel();
    EXPECT_EQ(p.chapter, 3);
    EXPECT_EQ(completionResults().chapterCompleted, 2);
    EXPECT_TRUE(completionResults().wallPending);
    EXPECT_EQ(p.heroinfo_state[2], 1);
    for (int v : {p.level_common, p.max_level, p.level_basic, p.level_type}) EXPECT_EQ(v, 0);
    EXPECT_EQ(p.chapter_med, (std::array<int, 5>{0, 0, 0, 0, 0}));
}

TEST_F(LevelCompletionTest, AWallSlotAlreadyOpenStaysAsItIs) {
    shell::PlayerProfile& p = shell::playerProfile();
    levelContext().levelModeName = "med";
    levelContext().levelName = "med";
    p.chapter = 1;
    p.chapter_med = {2, 2, 1, 0, 0};
    // A slot that is not 0 is kept: the 3 is not replaced by the chapter's own entry, which is 2,
    // and no wall becomes pending. The chapter itself still completes.
    p.heroinfo_state[1] = 3;
    completeLevel();
    EXPECT_EQ(p.chapter, 2);
    EXPECT_EQ(completionResults().chapterCompleted, 1);
    EXPECT_FALSE(completionResults().wallPending);
    EXPECT_EQ(p.heroinfo_state[1], 3);
}

TEST_F(LevelCompletionTest, TheLastChapterEndsTheCampaignAtChapterSeven) {
    shell::PlayerProfile& p = shell::playerProfile();
    levelContext().levelModeName = "med";
    levelContext().levelName = "med";
    // There is no chapter after 7, so the number stays and is_game_ending is set instead. The
    // counters are still reset as after any other chapter, so level_common ends at 0, not at 21.
    p.chapter = 7;
    p.level_common = 20;
    p.level_type = 2;
    p.level_extra = 3;
    p.chapter_med = {2, 2, 1, 0, 0};
    completeLevel();
    EXPECT_EQ(p.chapter, 7);
    EXPECT_TRUE(p.is_game_ending);
    EXPECT_EQ(p.level_common, 0) << "not raised";
    EXPECT_EQ(p.level_extra, 0);
    EXPECT_EQ(p.level_type, 0);
    EXPECT_TRUE(completionResults().wallPending);
    EXPECT_EQ(completionResults().chapterCompleted, 7);
    // Equal to the eighth entry of heroes_minigames, since that list counts from 1 and chapters
    // from 0.
    EXPECT_EQ(p.heroinfo_state[7], 2);
}

TEST_F(LevelCompletionTest, NoMapResultAfterTheFirstLevelOfChapterZero) {
    struct Case {
        int chapter, common;
        bool result;
    };
    // The map result is left out when chapter and level_common are both 0; raising either one to 1
    // brings it back.
    const Case cases[] = {{0, 0, false}, {0, 1, true}, {1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter * 10 + c.common);
        testing_support::freshStart();
        SetUp();
        shell::playerProfile().chapter = c.chapter;
        shell::playerProfile().level_common = c.common;
        shell::playerProfile().chapter_med[0] = 1;
        // The level's statistics are closed once: its puzzle win is counted.
        shell::playerProfile().stat_puzzle_completed = 0;
        LevelStats::counters().puzzleWins = 1;
        shell::playerProfile().men = 7;
        // No count of people gives -1, so the 7 expected below shows that the economy was computed
        // again. The nines put into the map result work the same way: they stay if nothing is
        // rolled.
        city::cityEconomy().population = -1;
        shell::debugFlags().is_mapresult = true;
        city_windows::mapResult().level = {9, 9, 9};
        completeLevel();
        shell::debugFlags().is_mapresult = false;
        // A roll keeps the standing it was drawn for.
        EXPECT_EQ(city_windows::mapResult().level[0] != 9, c.result);
        // The city's economy is recomputed: it sees the profile's people.
        EXPECT_EQ(city::cityEconomy().population, 7);
        EXPECT_EQ(shell::playerProfile().stat_puzzle_completed, 1);
    }
}

TEST_F(LevelCompletionTest, TheProfileAndThePlayerListAreOnDiskAfterwards) {
    shell::playerProfile().chapter_med[0] = 1;
    // Two people from a task and four from the basic level make the 6 looked for in the saved
    // profile.
    levelContext().levelMen = 2;
    completeLevel();
    const std::string profile = dir.read("profile_0.lua");
    EXPECT_NE(profile.find("level_basic = 1"), std::string::npos) << profile;
    EXPECT_NE(profile.find("men = 6"), std::string::npos) << profile;
    EXPECT_NE(dir.read("profile_list.lua").find("Ann"), std::string::npos);
}

// A won level's lines give its gold in parts that add up to it, the puzzle's
// slot machine prize among them; a level lost and skipped is no win and has
// no time, rank or prize of its own.
TEST_F(LevelCompletionTest, EachModeWritesItsThreeResultLines) {
    struct Case {
        const char* mode;
        LevelOutcome outcome;
        std::vector<std::string> lines;
    };
    // The first line depends on the mode: time and rank for normal, chests for bonus, turns left
    // and in total for puzzle. A skipped level keeps its people and gold, but of the gold's parts
    // it lists just the profit, although playedLevel() filled in the others too.
    const Case cases[] = {
        {"normal",
         LevelOutcome::Won,
         {"========== LEVEL - basic WIN, mode: normal. TIME = 83000(01:23) "
          "remain=9500(00:09)(prize=7). RANK = expert(prize=30) ==========",
          "level man = 4, level gold = 50 (gold=12,score=5,rank=30,time=7,profit=0)",
          "common man = 4(2), common gold = 50, common score = 0"}},
        {"bonus",
         LevelOutcome::Won,
         {"========== LEVEL - basic WIN, mode: bonus. CHESTS = 0 ==========",
          "level man = 4, level gold = 50 (gold=12,score=5,chest=4,profit=0)",
          "common man = 4(2)"}},
        {"puzzle",
         LevelOutcome::Won,
         {"========== LEVEL - basic WIN, mode: puzzle. TURNS REMAIN = 3(20) ==========",
          "level man = 4, level gold = 50 (gold=12,score=5,prize=33,profit=0)",
          "common man = 4(2)"}},
        {"normal",
         LevelOutcome::Skipped,
         {"========== LEVEL - basic SKIPPED, mode: normal ==========",
          "level man = 4, level gold = 50 (profit=0)", "common man = 4(2)"}},
        {"puzzle",
         LevelOutcome::Skipped,
         {"========== LEVEL - basic SKIPPED, mode: puzzle ==========",
          "level man = 4, level gold = 50 (profit=0)", "common man = 4(2)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.mode << (c.outcome == LevelOutcome::Won ? " won" : " skipped"));
        testing_support::freshStart();
        SetUp();
        playedLevel(c.mode);
        levelContext().levelPrizeGold = 33;
        // Set by hand to what the puzzle's parts come to: 12 + 5 + 33 = 50.
        shell::playerProfile().gold = 50;
        completeLevel(c.outcome);
        const std::string log = gameplayLog();
        for (const std::string& line : c.lines) EXPECT_NE(log.find(line), std::string::npos) << log;
        // The panel holds the same rank and times as for a win, so it is the outcome alone that
        // keeps these words out of the log.
        if (c.outcome == LevelOutcome::Skipped) {
            EXPECT_EQ(log.find("WIN"), std::string::npos) << log;
            EXPECT_EQ(log.find("RANK"), std::string::npos) << log;
        }
    }
    // 605000 ms are 605 seconds, which is 10 minutes and 5 seconds; both fields keep two digits
    // even at zero.
    EXPECT_EQ(minutesAndSeconds(0), "00:00");
    EXPECT_EQ(minutesAndSeconds(605000), "10:05");
}

// The city's profits raise the level's gold and stand beside its other parts,
// which then add up to it; the campaign's first level rolls none.
TEST_F(LevelCompletionTest, TheLevelGoldLineNamesTheCitysProfitsAsAPartOfItsOwn) {
    struct Case {
        const char* what;
        const char* mode;
        int common;  // the campaign's level before this one
        const char* line;
    };
    // The city pays 100 + 20 + 10 = 130. The timed level's own parts are 12 + 5 + 30 + 7 = 54,
    // which makes 184, and the bonus level's are 12 + 5 + 4 = 21, which makes 151. With
    // level_common at 0 nothing is rolled and the 54 stays.
    const Case cases[] = {
        {"a timed level", "normal", 3,
         "level man = 4, level gold = 184 (gold=12,score=5,rank=30,time=7,profit=130)"},
        {"a bonus level", "bonus", 3,
         "level man = 4, level gold = 151 (gold=12,score=5,chest=4,profit=130)"},
        {"the campaign's first level", "normal", 0,
         "level man = 4, level gold = 54 (gold=12,score=5,rank=30,time=7,profit=0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        // All five entries of a list are the same, so the standing that is drawn does not change
        // the gold. The ranges are { lo, lo + 1 } and the expected sums use lo, so the test needs
        // no seed.
        ASSERT_EQ(luaL_dostring(config.raw(),
                                "local function all(lo) local t = {} for i = 1, 5 do "
                                "t[i] = { lo, lo + 1 } end return t end\n"
                                "a33_mapresult = { chapter_1_res_n = { food_n_gold = all(100), "
                                "defence_n_gold = all(20), culture_n_gold = all(10) } }"),
                  0);
        shell::debugFlags().is_mapresult = true;
        playedLevel(c.mode);
        shell::playerProfile().level_common = c.common;
        shell::playerProfile().level_basic = c.common;
        // The gold the level brought before the city pays.
        shell::playerProfile().gold = std::string(c.mode) == "bonus" ? 21 : 54;
        // The profits are added to the profile's gold before the line is written, so the line
        // shows the raised sum.
        completeLevel();
        shell::debugFlags().is_mapresult = false;
        const std::string log = gameplayLog();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace level
