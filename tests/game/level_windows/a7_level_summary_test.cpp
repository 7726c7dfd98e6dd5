/*
 * Checks the level summary from its pure rules up to the whole dialog. Two table tests cover the
 * gold total and the choice of the way out; the rest open the summary in a given mode and advance
 * it in 16 ms frames, so every delay is tested as a number of frames. Opening completes a normal
 * level and starts the timers of its rows; the rows then appear one after another, or at once
 * after a click, and leaving works only when the reveal is done. Sounds are counted from log lines
 * and effects from the names of the nodes made.
 */
#include "level_windows/a7_level_summary.h"

#include "a7_summary_fixture.h"
#include "support/run_headless.h"

namespace level_windows {
namespace {

using testing_windows::SummaryTest;
namespace summary = A7_LEVEL_SUMMARY;
using K = shell::TransitionKind;
using R = SummaryRow;

// Normal and med add collected, score, time and rank gold: 100 + 20 + 3 + 40 = 163. Bonus takes
// the chests in place of time and rank: 100 + 20 + 500 = 620. A puzzle level pays through its slot
// machine, so its total here is 0.
TEST(SummaryGoldTotal, AddsThePrizesEachModePays) {
    level::G_INT_TIMER::Panel p;
    p.collectedGold = 100;
    p.scorePrizeGold = 20;
    p.bonusTimeGold = 3;
    p.rankGold = 40;
    p.chestPrizeGold = 500;
    // The counters are spent by the time the summary opens: never counted.
    p.levelGold = 7000;
    const struct {
        const char* mode;
        int total;
    } cases[] = {{"normal", 163}, {"med", 163}, {"bonus", 620}, {"puzzle", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(summaryGoldTotal(c.mode, p), c.total);
    }
}

// The order of the checks is wall, campaign's end, early level, map. The first row sets both flags
// and still expects the wall. Only counts 1 and 2 of chapter 0 are early: 0 and 3 lie just outside
// that range, and level 1 of chapter 1 shows that the chapter matters too.
TEST(SummaryExit, TheFirstWayThatAppliesWins) {
    const struct {
        const char* what;
        bool wall, ending;
        int chapter, common;
        K way;
    } cases[] = {
        {"the wall even at the campaign's end", true, true, 7, 9, K::LevelToWall},
        {"the wall", true, false, 0, 1, K::LevelToWall},
        {"the campaign's end", false, true, 0, 1, K::SummaryToFinalComic},
        {"chapter 0, level 1", false, false, 0, 1, K::EarlyLevelToMap},
        {"chapter 0, level 2", false, false, 0, 2, K::EarlyLevelToMap},
        {"chapter 0, level 0", false, false, 0, 0, K::LevelToMap},
        {"chapter 0, level 3", false, false, 0, 3, K::LevelToMap},
        {"chapter 1, level 1", false, false, 1, 1, K::LevelToMap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(summaryExit(c.wall, c.ending, c.chapter, c.common), c.way);
    }
}

TEST_F(SummaryTest, OpeningCompletesANormalLevelOnceAndPausesIt) {
    // The completion happens inside open(), which raises 3 to 4 before any frame has run. The gold
    // total is 50 + 25 = 75, and hint 3 is the first of the two the fixture's table lists.
    shell::playerProfile().level_common = 3;
    level::G_INT_TIMER::panel().collectedGold = 50;
    level::G_INT_TIMER::panel().rankGold = 25;
    open("normal");
    EXPECT_TRUE(level::levelContext().levelPaused);
    EXPECT_TRUE(shell::isModalDialogOpen());
    EXPECT_EQ(shell::playerProfile().level_common, 4);
    EXPECT_EQ(summary::goldTotal(), 75);
    EXPECT_EQ(summary::hintIndex(), 3);
    EXPECT_EQ(summary::pool().layer(), 80);
    EXPECT_EQ(sounds("ls_app"), 1);
    untilLive();
    // Neither a hundred more frames nor a click may complete the level a second time, which would
    // skip a level of the campaign.
    for (int i = 0; i < 100; ++i) step();
    clickFrame();
    EXPECT_EQ(shell::playerProfile().level_common, 4);
    // Closing has to undo what opening took: the pause, the modal state and the sparkles still
    // held by the pool.
    summary::closeNow();
    EXPECT_FALSE(level::levelContext().levelPaused);
    EXPECT_FALSE(shell::isModalDialogOpen());
    EXPECT_EQ(summary::pool().usedCount(), 0);
}

TEST_F(SummaryTest, RowsAppearAtTheirDelaysInTheFixedOrder) {
    level::G_INT_TIMER::panel().collectedGold = 42;
    level::G_INT_TIMER::panel().levelScoreTotal = 900;
    open("normal");
    untilLive();
    EXPECT_FALSE(shown(R::GoldNum));
    // 16 ms frames: the frame the window came live in already counted
    // toward the rows, so the 100 ms rows are seen six frames later (112 ms).
    for (int i = 0; i < 5; ++i) step();
    EXPECT_FALSE(shown(R::GoldNum));
    EXPECT_EQ(sounds("ls_result_app_1"), 0);
    step();
    EXPECT_TRUE(shown(R::GoldNum));
    EXPECT_TRUE(shown(R::ScoreName));
    EXPECT_FALSE(shown(R::ScoreNum));
    EXPECT_EQ(textOf(summary::rows().node(R::GoldNum)), "42");
    EXPECT_EQ(textOf(summary::rows().node(R::ScoreName)), "900");
    EXPECT_EQ(fxName(summary::rows().node(R::GoldNum)), "a7_test_app");
    // Each with its own sparkle and sound, the gold first.
    EXPECT_EQ(sounds("ls_result_app_1"), 2);
    ASSERT_EQ(madeCount("a7_app_effect_test_point"), 2);
    const shell::EffectPool& pool = summary::pool();
    ASSERT_EQ(pool.usedCount(), 2);
    // Row positions are relative to the window, so a sparkle lies at the window's y plus the row's
    // own: -170 for the gold, -115 for the score. Their order in the pool also proves that the
    // gold came first.
    const float windowY = summary::dialog().window->getPosition().y;
    EXPECT_FLOAT_EQ(pool.nodeAt(0)->getPosition().y, windowY - 170);
    EXPECT_FLOAT_EQ(pool.nodeAt(1)->getPosition().y, windowY - 115);

    // The level result has a sparkle and sound of its own; the hint ends
    // the reveal.
    for (int i = 0; i < 50 && !summary::rows().revealDone(); ++i) step();
    EXPECT_TRUE(summary::rows().revealDone());
    EXPECT_EQ(sounds("ls_result_app_2"), 1);
    EXPECT_EQ(madeCount("a7_app_effect_test2"), 1);
    EXPECT_EQ(sounds("ls_result_app_tip"), 1);
    EXPECT_EQ(textOf(summary::rows().node(R::Hint)), "Hint three");
    // One sound for each of the gold number, the score name and number, the rank name and number,
    // and the time name and number. The level result and the hint play their own and are not among
    // the seven.
    EXPECT_EQ(sounds("ls_result_app_1"), 7);
}

TEST_F(SummaryTest, AClickWhileAppearingIsNotSeenAndOneAfterShowsTheRestAtOnce) {
    open("normal");
    // Pressed and released while the window is still appearing; the click must be dropped and not
    // kept for later, so fastReveal stays false once the window is live.
    clickFrame();
    untilLive();
    EXPECT_FALSE(summary::rows().fastReveal());
    for (int i = 0; i < 8; ++i) step();  // the 100 ms rows are out
    const int soundsBefore = sounds("ls_result_app_1");
    clickFrame();
    EXPECT_TRUE(summary::rows().fastReveal());
    EXPECT_FALSE(shown(R::ScoreNum));  // the click's pass ends there
    step();
    for (R row : {R::ScoreNum, R::RankName, R::RankNum, R::TimeName, R::TimeNum, R::LevelResult}) {
        SCOPED_TRACE(static_cast<int>(row));
        EXPECT_TRUE(shown(row));
        EXPECT_EQ(fxName(summary::rows().node(row)), "a7_fast_appear");
    }
    // A row that was already out keeps its normal effect; only the rows the click brought forward
    // get the fast one. They come without sounds or sparkles, since six rows in one frame would
    // play them all together.
    EXPECT_EQ(fxName(summary::rows().node(R::GoldNum)), "a7_test_app");
    EXPECT_TRUE(summary::rows().revealDone());
    EXPECT_EQ(textOf(summary::rows().node(R::Hint)), "Hint three");
    EXPECT_EQ(sounds("ls_result_app_1"), soundsBefore);
    EXPECT_EQ(sounds("ls_result_app_2"), 0);
    EXPECT_EQ(madeCount("a7_app_effect_test2"), 0);
}

// The first attempt to leave only switches to the fast reveal, and the next frame shows the
// remaining rows. The second attempt then starts the transition, so a player cannot skip the
// results by accident.
TEST_F(SummaryTest, LeavingBeforeTheRevealIsDoneOnlyShowsTheRest) {
    const struct {
        const char* what;
        bool escape;
    } cases[] = {{"the ok button", false}, {"Escape", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        open("normal");
        untilLive();
        if (c.escape)
            escapeFrame();
        else
            summary::leave();
        EXPECT_FALSE(shell::isTransitionRunning());
        EXPECT_TRUE(summary::rows().fastReveal());
        step();
        EXPECT_TRUE(summary::rows().revealDone());
        if (c.escape)
            escapeFrame();
        else
            clickAt(500, 600, shell::dialogHandlers(shell::WindowId::A7_LEVEL_SUMMARY));
        ASSERT_TRUE(shell::isTransitionRunning());
        // The summary completed the campaign's first level.
        EXPECT_EQ(shell::sceneTransition().kind, K::EarlyLevelToMap);
        TearDown();
    }
}

TEST_F(SummaryTest, TheStampFollowsTheRankRowUnlessTheRankIsMaster) {
    const struct {
        const char* what;
        int rank;
        bool fast;
        const char* stamp;
        int framesAfterRow;  // counting the row's own frame
    } cases[] = {
        {"hero", 0, false, "a7_rank_hero", 188},
        {"expert", 1, false, "a7_rank_expert", 188},
        {"expert, fast", 1, true, "a7_rank_expert", 32},
        {"master", 2, false, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        level::G_INT_TIMER::panel().finalRank = c.rank;
        open("normal");
        untilLive();
        if (c.fast) clickFrame();
        int n = 0;
        while (!shown(R::RankName) && n++ < 100) step();
        ASSERT_TRUE(shown(R::RankName));
        EXPECT_EQ(textOf(summary::rows().node(R::RankName)), c.rank == 0   ? "Hero"
                                                             : c.rank == 1 ? "Expert"
                                                                           : "Master");
        if (!c.stamp) {
            // 300 frames are 4800 ms, well past the 3008 ms by which the other ranks have their
            // stamp.
            for (int i = 0; i < 300; ++i) step();
            EXPECT_EQ(madeCount("a7_rank_hero") + madeCount("a7_rank_expert"), 0);
            TearDown();
            continue;
        }
        // The row's own frame and 186 steps make 187 frames or 2992 ms, still without a stamp; the
        // 188th, at 3008 ms, brings it. In the fast case 31 frames make 496 ms and the 32nd makes
        // 512 ms.
        for (int i = 1; i < c.framesAfterRow - 1; ++i) step();
        EXPECT_EQ(madeCount(c.stamp), 0);
        step();
        EXPECT_EQ(madeCount(c.stamp), 1);
        TearDown();
    }
}

// The shorter delay is measured from the rank row and not from the click. The click comes at 176
// ms, yet the stamp is out by 512 ms; a delay started anew at the click would end much later.
TEST_F(SummaryTest, FastRevealAfterTheRankRowShortensThePendingStamp) {
    level::G_INT_TIMER::panel().finalRank = 1;
    open("normal");
    untilLive();
    while (!shown(R::RankName)) step();
    for (int i = 0; i < 9; ++i) step();  // 160 ms of the stamp's delay
    clickFrame();                        // 176 ms
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(madeCount("a7_rank_expert"), 0);  // 496 ms
    step();
    EXPECT_EQ(madeCount("a7_rank_expert"), 1);  // 512 ms
}

TEST_F(SummaryTest, EachLayoutStartsOnlyTheTimersOfItsRows) {
    const struct {
        const char* mode;
        std::vector<R> running, idle;
    } cases[] = {
        {"normal",
         {R::GoldNum, R::ScoreName, R::ScoreNum, R::RankName, R::RankNum, R::TimeName, R::TimeNum,
          R::LevelResult, R::Hint},
         {R::ChestName, R::ChestNum}},
        {"med", {R::RankName, R::TimeNum}, {R::ChestName}},
        {"bonus",
         {R::GoldNum, R::ScoreName, R::ScoreNum, R::ChestName, R::ChestNum, R::LevelResult,
          R::Hint},
         {R::RankName, R::RankNum, R::TimeName, R::TimeNum}},
        {"puzzle", {}, {R::GoldNum, R::Hint}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        testing_support::freshStart();
        SetUp();
        open(c.mode);
        // Checked right after open(), before any frame: the timers start with the window and not
        // when it goes live.
        for (R row : c.running) EXPECT_TRUE(summary::rows().timerRunning(row));
        for (R row : c.idle) {
            EXPECT_FALSE(summary::rows().timerRunning(row));
            // A row outside the layout has no node at all, so code that walks the rows must expect
            // an empty pointer.
            EXPECT_FALSE(summary::rows().node(row));
        }
        EXPECT_EQ(madeCount("a7_spot"), c.mode == std::string("bonus")    ? 5
                                        : c.mode == std::string("puzzle") ? 0
                                                                          : 6);
        TearDown();
    }
}

TEST_F(SummaryTest, BonusRowsShowTheChestsOfTheLevelStatistics) {
    level::G_INT_TIMER::panel().chestPrizeGold = 300;
    open("bonus");
    untilLive();
    // Leaving early only triggers the fast reveal, which brings the chest rows out in the next
    // frame without waiting for their 300 and 400 ms delays.
    summary::leave();
    step();
    EXPECT_EQ(textOf(summary::rows().node(R::ChestNum)), "+300");
    // The statistics' count (none in this level).
    EXPECT_EQ(textOf(summary::rows().node(R::ChestName)), "0");
}

// Seconds are cut, not rounded: 9999 ms reads 00:09. 83500 ms is 83 whole seconds, so 01:23.
// Minutes do not roll over into hours: 6000000 ms is 6000 seconds and reads 100:00. The text is
// set when the summary opens, so no frame is needed before reading it.
TEST_F(SummaryTest, TheTimeLeftShowsMinutesAndSeconds) {
    const struct {
        int ms;
        const char* shown;
    } cases[] = {{9999, "00:09"}, {60000, "01:00"}, {83500, "01:23"}, {6000000, "100:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        testing_support::freshStart();
        SetUp();
        level::G_INT_TIMER::panel().timeLeft = c.ms;
        level::G_INT_TIMER::panel().bonusTimeGold = 0;
        open("normal");
        EXPECT_EQ(textOf(summary::rows().node(R::TimeName)), c.shown);
        EXPECT_EQ(textOf(summary::rows().node(R::TimeNum)), "+0");
        TearDown();
    }
}

TEST_F(SummaryTest, AMissingLayoutTableIsLoggedAndTheSummaryStillLeads) {
    // Removes the whole table, the normal and bonus layouts as well as the hint's position. The
    // nodes are still made and lie at the origin, so the summary can be shown and left.
    luaL_dostring(config.raw(), "a7_levelsummary = nil");
    open("normal");
    EXPECT_GE(logCount("[a7_levelsummary.normal] is missing"), 1);
    EXPECT_EQ(logCount("has no position"), 0);  // one line for the table, not one per node
    const zest::hgeVector at = summary::rows().node(R::GoldNum)->getPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, 0);
    untilLive();
    // Every delay reads 0: all rows show in the first frame.
    step();
    EXPECT_TRUE(summary::rows().revealDone());
    summary::leave();
    EXPECT_TRUE(shell::isTransitionRunning());
}

// The hints are optional content: a level without them reveals its rows
// and leads on with an empty hint line, and no log line speaks of them.
TEST_F(SummaryTest, ALevelWithoutHintsShowsNoneAndLogsNothing) {
    const struct {
        const char* what;
        const char* tables;
    } cases[] = {
        {"no hints at all", "levels_hints = nil"},
        {"hints for other levels only", "levels_hints = { level_other = { 3, 4 } }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        ASSERT_EQ(luaL_dostring(config.raw(), c.tables), 0);
        open("normal");
        // Index 0 stands for no hint; the real hints in the tables are numbered from 3.
        EXPECT_EQ(summary::hintIndex(), 0);
        untilLive();
        // 100 frames give 1600 ms, twice the 800 ms delay of the hint row that ends the reveal.
        for (int i = 0; i < 100 && !summary::rows().revealDone(); ++i) step();
        EXPECT_TRUE(summary::rows().revealDone());
        EXPECT_EQ(textOf(summary::rows().node(R::Hint)), "");
        for (const std::string& line : platform->logLines)
            EXPECT_EQ(line.find("levels_hints"), std::string::npos) << line;
        summary::leave();
        EXPECT_TRUE(shell::isTransitionRunning());
        TearDown();
    }
}

TEST_F(SummaryTest, AMissingPositionKeyIsLoggedAndPlacesItsNodeAtTheOrigin) {
    luaL_dostring(config.raw(), "a7_levelsummary.normal.gold_num_pos = nil");
    open("normal");
    EXPECT_EQ(logCount("has no position [gold_num_pos]"), 1);
    EXPECT_FLOAT_EQ(summary::rows().node(R::GoldNum)->getPosition().y, 0);
    // Only the missing key falls back to 0; its neighbour still gets -115 from the same table.
    EXPECT_FLOAT_EQ(summary::rows().node(R::ScoreNum)->getPosition().y, -115);
}

TEST_F(SummaryTest, AWindowWithoutAnAppearEffectIsLiveAtOnce) {
    // The fixture's node maker looks a name up here when it makes the node, so the set has to be
    // emptied before open(). The window then has no effect to wait for, and one frame ends the
    // appear phase.
    appearFx.clear();
    open("normal");
    step();
    EXPECT_FALSE(summary::dialog().appearing);
}

}  // namespace
}  // namespace level_windows
