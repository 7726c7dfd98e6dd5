#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/timer_panel.h"
#include "shell/player_profile.h"
#include "support/run_headless.h"
#include "timer_fixture.h"

namespace level {
namespace timer_testing {
namespace {

using UpdateTest = TimerTest;

TEST_F(UpdateTest, TheClockRunsFasterInTheGreenAndRedBands) {
    loadLevel("bonus");  // 100 000 ms; green below 50 % x1.5, red below 20 % x2
    T::startClock();
    struct Case {
        float remaining;
        float after;
    };
    const Case cases[] = {{60000, 59990}, {49000, 48985}, {19000, 18980}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        p.remaining = c.remaining;
        frames(1);
        EXPECT_FLOAT_EQ(p.remaining, c.after);
    }
}

TEST_F(UpdateTest, TheClockStandsStillUntilStartedAndWhilePaused) {
    loadLevel("normal");
    frames(5);
    EXPECT_FLOAT_EQ(p.remaining, 100000);
    T::startClock();
    T::panel().clockPaused = true;
    frames(5);
    EXPECT_FLOAT_EQ(p.remaining, 100000);
    T::panel().clockPaused = false;
    frames(5);
    EXPECT_FLOAT_EQ(p.remaining, 99950);
    T::stopClock();
    frames(5);
    EXPECT_FLOAT_EQ(p.remaining, 99950);
}

TEST_F(UpdateTest, TheRankDropsPastEachThresholdAndRisesOneStepPerFrameWithTime) {
    running("normal");  // expert below 60 000, master below 30 000
    setFrameMs(1);
    struct Step {
        float before;
        int rank;
    };
    // Below 50 % the clock runs at 1.5 ms per ms.
    const Step down[] = {{60001, 0}, {60000, 1}, {30001.5f, 1}, {30001, 2}};
    for (const Step& s : down) {
        SCOPED_TRACE(s.before);
        p.remaining = s.before;
        frames(1);  // one ms later
        EXPECT_EQ(p.rank, s.rank);
    }
    EXPECT_EQ(soundsPlayed("g_rank_change"), 2);
    EXPECT_EQ(fxName(p.nodes.rankBadges[2]), "g_int_rank_change_text_app");
    EXPECT_EQ(fxName(p.nodes.masterSeparator), "g_int_separator_dis");

    // A time award back to exactly 30 s gives expert; to 60 s then hero.
    p.remaining = 29000;
    T::addTime(1000);
    setFrameMs(100);  // 1000 ms added per frame
    frames(1);
    EXPECT_FLOAT_EQ(p.remaining, 30000);
    EXPECT_EQ(p.rank, 1);
    EXPECT_FALSE(p.timeAdding);
    p.remaining = 59000;
    T::addTime(50000);
    frames(1);
    EXPECT_EQ(p.rank, 0);
    // Master to hero at once needs two frames.
    p.rank = 2;
    T::refreshRank();
    p.remaining = 20000;
    T::addTime(60000);
    frames(5);  // up to 25 000
    EXPECT_EQ(p.rank, 2);
    p.remaining = 29500;
    p.timeAddAmount = 60000;
    frames(1);
    EXPECT_EQ(p.rank, 1);
    frames(30);
    EXPECT_EQ(p.rank, 0);
}

TEST_F(UpdateTest, OneFrameCanDropHeroToMaster) {
    running("normal");
    setFrameMs(1000);
    p.remaining = 30500;
    p.clockPaused = false;
    frames(1);  // 30 500 - 1000 x 1.5
    EXPECT_EQ(p.rank, 2);
    EXPECT_EQ(soundsPlayed("g_rank_change"), 1);
}

TEST_F(UpdateTest, ATimeAwardFillsTheTubeNoFurtherThanTheLevelTime) {
    running("bonus");
    p.remaining = 95000;
    T::addTime(20000);
    setFrameMs(1000);  // 10 000 ms added per frame
    frames(2);
    EXPECT_FLOAT_EQ(p.remaining, 100000);
    EXPECT_FALSE(p.timeAdding);
}

TEST_F(UpdateTest, TheWarningComesOnInTheFirstRunningFrameAndItsNoticeShowsOncePerLevel) {
    run("levels_timer.L.ttime = 9");  // 9 000 ms, warning below 10 000
    for (const char* mode : {"normal", "bonus"}) {
        SCOPED_TRACE(mode);
        platform->logLines.clear();
        level::interfaceTexts().clear();
        loadLevel(mode);
        frames(1);
        EXPECT_FALSE(p.warningOn);  // the clock has not started
        T::startClock();
        frames(1);
        EXPECT_TRUE(p.warningOn);
        EXPECT_TRUE(p.nodes.warningLight->isVisible());
        EXPECT_EQ(soundsPlayed("g_int_timer_warning"), 1);
        const int notices = level::interfaceTexts().usedCount();
        EXPECT_EQ(notices, std::string(mode) == "bonus" ? 0 : 1);
        // Off above the warning time, on again: the notice stays shown once.
        p.remaining = 20000;
        frames(1);
        EXPECT_FALSE(p.warningOn);
        p.remaining = 5000;
        frames(1);
        EXPECT_TRUE(p.warningOn);
        EXPECT_EQ(level::interfaceTexts().usedCount(), notices);
    }
}

TEST_F(UpdateTest, ANormalTimeOutWaitsForTheIdleLevelAndYieldsToARequestedWin) {
    running("normal");
    p.remaining = 5;
    LevelStats::fieldSettled() = false;
    frames(3);
    EXPECT_LT(p.remaining, 0);
    EXPECT_FALSE(GI::state().failureRequested);
    // A flight in the air keeps the level busy too.
    LevelStats::fieldSettled() = true;
    T::addGold(T::kFromCoin, 100, 0, 0, 0);
    frames(1);
    EXPECT_FALSE(GI::state().failureRequested);
    landFlights();
    frames(1);
    EXPECT_TRUE(GI::state().failureRequested);
    EXPECT_FALSE(GI::state().winRequested);
    EXPECT_FALSE(p.warningOn);

    // The last chain reached every task: the win stands.
    running("normal");
    GI::state() = GI::State();
    p.remaining = 5;
    GI::state().winRequested = true;
    frames(3);
    EXPECT_FALSE(GI::state().failureRequested);
}

// A level's frames of 10 ms as the interface runs them: the tasks, the
// timer panel, then the end of the level.
class ScoreTimeOutTest : public TimerTest {
protected:
    void levelFrame() {
        G_INT_TASK::update();
        T::update();
        GI::stepLevelEnd();
    }
};

// Score and gold tasks follow the panel's count into the player, 7 points
// (5 gold) a step of 20 ms here. What a chain earns in the last 200 ms of
// the clock (100 ms of frames in the red band) is still being counted when
// the clock reaches 0: earned in time, it decides the level as if counted.
TEST_F(ScoreTimeOutTest, WhatTheLastChainEarnedInTimeDecidesTheLevelThoughStillCounted) {
    struct Case {
        const char* what;
        int kind;
        int target;
        int counted;    // counted into the player before the last chain
        int chain;      // what the last chain earned, 200 ms before the end
        bool optional;  // the task is optional, and an obligatory one is open
        bool won;
    };
    const Case cases[] = {
        {"score: the last chain passes the target", TaskScore, 1000, 900, 200, false, true},
        {"score: the whole score is the target", TaskScore, 1000, 900, 100, false, true},
        {"score: the whole score is a point short", TaskScore, 1000, 900, 99, false, false},
        {"score: no last chain", TaskScore, 1000, 900, 0, false, false},
        {"gold: the last gold passes the target", TaskGold, 100, 50, 60, false, true},
        {"gold: the whole gold is the target", TaskGold, 100, 50, 50, false, true},
        {"gold: the whole gold is one short", TaskGold, 100, 50, 49, false, false},
        {"an optional score task passed, an obligatory one open", TaskScore, 1000, 900, 200, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::freshStart();
        SetUp();
        running("normal");
        task_testing::openTask(0, c.kind, c.target, c.optional);
        if (c.optional) task_testing::openTask(1, TaskGem, 1);
        const bool score = c.kind == TaskScore;
        int& toCount = score ? p.levelScore : p.levelGold;
        const int& shown = score ? p.levelScoreTotal : p.collectedGold;
        const int step = score ? 7 : 5;
        toCount = c.counted;
        for (int i = 0; i < 1000 && toCount > 0; ++i) levelFrame();
        ASSERT_EQ(shown, c.counted);
        ASSERT_FALSE(G_INT_TASK::panel().slots[0].reached);

        p.remaining = 200;
        if (c.chain > 0) {
            if (score)
                T::addScore(T::kFromField, c.chain, 500, 500);
            else
                T::addGold(T::kFromBox, c.chain, 500, 500, 0);
        }
        int shownAtZero = -1;
        int fastestRise = 0;
        for (int i = 0; i < 1000 && !GI::state().winRunning && !GI::state().failureBegun; ++i) {
            const int before = shown;
            levelFrame();
            fastestRise = std::max(fastestRise, shown - before);
            if (shownAtZero < 0 && static_cast<int>(p.remaining) <= 0) shownAtZero = shown;
        }
        EXPECT_EQ(GI::state().winRunning, c.won);
        EXPECT_EQ(GI::state().failureBegun, !c.won);
        // The clock ran out while the count was still below the target; the
        // count kept its pace throughout.
        EXPECT_LT(shownAtZero, c.target);
        EXPECT_LE(fastestRise, step);
        if (c.won) {
            EXPECT_EQ(shown, c.counted + c.chain);
        }
    }
}

// A puzzle's last turn is its last second: what the last chain earned
// decides the level though the count goes on.
TEST_F(ScoreTimeOutTest, APuzzlesLastChainDecidesItThoughStillCounted) {
    const struct {
        int chain;
        bool won;
    } cases[] = {{200, true}, {99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chain);
        testing_support::freshStart();
        SetUp();
        run("levels_timer.L.ttime = 2");
        running("puzzle");
        task_testing::openTask(0, TaskScore, 1000);
        p.levelScore = 900;
        for (int i = 0; i < 1000 && p.levelScore > 0; ++i) levelFrame();
        levelContext().levelRunning = true;
        T::advancePuzzleTurn();
        T::addScore(T::kFromField, c.chain, 500, 500);
        T::advancePuzzleTurn();
        for (int i = 0; i < 1000 && !GI::state().winRunning && !GI::state().failureBegun; ++i)
            levelFrame();
        EXPECT_EQ(GI::state().winRunning, c.won);
        EXPECT_EQ(GI::state().failureBegun, !c.won);
    }
}

TEST_F(UpdateTest, ABonusTimeOutRequestsTheWin) {
    running("bonus");
    p.remaining = 5;
    frames(1);
    EXPECT_TRUE(GI::state().winRequested);
    EXPECT_FALSE(GI::state().failureRequested);
}

TEST_F(UpdateTest, GoldLandingTogetherPlaysItsSoundOncePerSecond) {
    running("bonus");
    for (int i = 0; i < 3; ++i) T::addGold(T::kFromCoin, 100, 0, 0, 0);
    landFlights();
    frames(1);
    EXPECT_EQ(soundsPlayed("g_gold_add"), 1);
    EXPECT_EQ(fxName(p.nodes.goldIcon), "g_int_icon_gold_add");
    T::addGold(T::kFromCoin, 100, 0, 0, 0);
    landFlights();
    frames(50);  // 500 ms: still held
    EXPECT_EQ(soundsPlayed("g_gold_add"), 1);
    T::addGold(T::kFromCoin, 100, 0, 0, 0);
    frames(51);
    landFlights();
    frames(1);
    EXPECT_EQ(soundsPlayed("g_gold_add"), 2);
    EXPECT_EQ(p.collectedGold + p.levelGold, 5 * 33);
}

TEST_F(UpdateTest, CountingTakesBackTheLastStepsOvershoot) {
    running("bonus");
    setFrameMs(21);
    p.levelScore = 30;
    std::vector<int> steps;
    int before = shell::playerProfile().score;
    for (int i = 0; i < 6; ++i) {
        frames(1);
        steps.push_back(shell::playerProfile().score - before);
        before = shell::playerProfile().score;
    }
    EXPECT_EQ(steps, (std::vector<int>{7, 7, 7, 7, 2, 0}));
    EXPECT_EQ(p.levelScoreTotal, 30);
    EXPECT_EQ(p.levelScore, 0);
    EXPECT_EQ(p.nodes.scoreText->getWideText(), u"30");
    // A long frame takes several steps at once.
    setFrameMs(100);
    p.levelGold = 12;
    frames(1);
    EXPECT_EQ(p.collectedGold, 12);
    EXPECT_EQ(shell::playerProfile().gold, 12);
}

TEST_F(UpdateTest, AGemLandsAfterItsStartEffectAndItsFlightToTheCounter) {
    running("bonus");
    T::addGold(T::kFromField, 100, 900, 900, 2);  // 700 px from the counter
    T::GoldFlight& f = p.goldFlights[0];
    ASSERT_TRUE(f.busy);
    EXPECT_EQ(f.amount, 22);
    frames(1);  // its start effect (none here) has finished: it is launched
    EXPECT_EQ(f.landingState, 1);
    const int slot = level::interfaceEffects().slotOfKey(f.flightKey);
    ASSERT_GE(slot, 0);
    // Launched from where the gem stands, towards the gold counter.
    EXPECT_EQ(fxName(level::interfaceEffects().nodeAt(slot)), "g_int_gold_add_gem_gf_1");
    EXPECT_EQ(p.levelGold, 0);
    landFlights();
    frames(1);
    EXPECT_FALSE(f.busy);
    EXPECT_EQ(p.levelGold + p.collectedGold, 22);
}

TEST_F(UpdateTest, TheEndCountPaysBonusTimeGoldOverItsNominalTime) {
    running("normal");
    p.remaining = 45000;  // step 1000 ms, 10 gold each, 3000 ms nominal
    T::startEndCount();
    EXPECT_EQ(p.timeLeft, 45000);
    EXPECT_EQ(p.timeUsed, 55000);
    const int gold = shell::playerProfile().gold;
    int ms = 0;
    while (!T::endCountDone() && ms < 10000) {
        frames(1);
        ms += 10;
    }
    EXPECT_TRUE(T::endCountDone());
    EXPECT_NEAR(ms, 3000, 20);
    EXPECT_EQ(p.bonusTimeGold, 450);
    EXPECT_EQ(shell::playerProfile().gold - gold, 450);
    EXPECT_EQ(soundsPlayed("g_time_bonus"), 45);
    EXPECT_EQ(fxName(p.nodes.main), "g_int_timer_hide");
    EXPECT_FALSE(p.endCountShown);
}

TEST_F(UpdateTest, AClickCountsTheRestInOnePayment) {
    running("normal");
    p.remaining = 45000;
    T::startEndCount();
    frames(21);  // 3150 ms of level time: 3 payments
    EXPECT_EQ(p.bonusTimeGold, 30);
    T::panel().fastCount = true;
    const int before = soundsPlayed("g_time_bonus");
    frames(5);  // the next step is not reached yet
    EXPECT_EQ(p.bonusTimeGold, 30);
    frames(1);
    EXPECT_TRUE(T::endCountDone());
    EXPECT_EQ(p.bonusTimeGold, 450);
    EXPECT_EQ(soundsPlayed("g_time_bonus"), before);
}

// The time that was left is worth floor(timeLeft / step) steps of gold,
// however the frames fall and whether or not the player clicks.
TEST_F(UpdateTest, TheEndCountPaysTheTimeLeftWhateverTheFrameTimes) {
    struct Frames {
        const char* what;
        std::vector<int> ms;  // repeated until the count ends
    };
    const Frames frameSets[] = {
        {"1 ms frames", {1}},
        {"16 ms frames", {16}},
        {"100 ms frames", {100}},
        {"one 2000 ms frame", {16, 2000, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16,
                               16, 16,   16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16,
                               16, 16,   16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}},
    };
    struct Left {
        float remaining;
        int dif;  // bonus_time_score { 500, 1000, 2000 } by difficulty
    };
    const Left lefts[] = {{90000, 1}, {128000, 1}, {45500.7f, 1}, {999, 1},
                          {1000, 1},  {128000, 0}, {59999, 2},    {2000, 2}};
    for (const bool fast : {false, true}) {
        for (const Frames& f : frameSets) {
            for (const Left& l : lefts) {
                SCOPED_TRACE(std::string(fast ? "fast, " : "normal, ") + f.what + ", " +
                             std::to_string(l.remaining) + " ms left, difficulty " +
                             std::to_string(l.dif));
                shell::playerProfile().dif = l.dif;
                running("normal");
                p.remaining = l.remaining;
                T::startEndCount();
                const int gold = shell::playerProfile().gold;
                size_t i = 0;
                for (int n = 0; n < 100000 && !T::endCountDone(); ++n, ++i) {
                    setFrameMs(f.ms[i % f.ms.size()]);
                    T::update();
                    if (fast && n == 0) T::panel().fastCount = true;
                }
                ASSERT_TRUE(T::endCountDone());
                const int due = static_cast<int>(static_cast<int>(l.remaining) / p.bonusTimeStep) *
                                p.bonusStepGold;
                EXPECT_EQ(p.bonusTimeGold, due);
                EXPECT_EQ(shell::playerProfile().gold - gold, due);
                level::interfaceEffects().clear();
            }
        }
    }
}

// Win sequences with values that would never let the count end.
TEST_F(UpdateTest, TheEndCountAlwaysEnds) {
    struct Case {
        const char* what;
        const char* lua;
        float remaining;
        int gold;
    };
    const Case cases[] = {
        {"no bonus step", "g_interface.bonus_time_score = { 0, 0, 0 }", 45000, 0},
        {"negative bonus step", "g_interface.bonus_time_score = { -5, -5, -5 }", 45000, 0},
        {"no time left", "", 0, 0},
        {"time below zero", "", -300, 0},
        {"no nominal time", "g_interface.bonus_nominal_time = 0", 45000, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(kInterface);
        run(c.lua);
        running("normal");
        p.remaining = c.remaining;
        T::startEndCount();
        frames(400);
        EXPECT_TRUE(T::endCountDone());
        EXPECT_EQ(p.bonusTimeGold, c.gold);
    }
}

TEST_F(UpdateTest, BonusAndPuzzleLevelsEndTheirCountAfterASecond) {
    for (const char* mode : {"bonus", "puzzle"}) {
        SCOPED_TRACE(mode);
        running(mode);
        T::startEndCount();
        frames(100);
        EXPECT_FALSE(T::endCountDone());
        frames(2);
        EXPECT_TRUE(T::endCountDone());
        EXPECT_EQ(p.bonusTimeGold, 0);
    }
}

TEST_F(UpdateTest, ATimeAddRateOfZeroAddsTheAwardAtOnce) {
    run("g_interface.timer_add_time_k = 0");
    running("bonus");
    p.remaining = 50000;
    T::addTime(5000);
    frames(1);
    EXPECT_FALSE(p.timeAdding);
    EXPECT_FLOAT_EQ(p.remaining, 55000);
    EXPECT_FALSE(T::panel().flightsBusy);
}

TEST_F(UpdateTest, ThePuzzleBarFallsHalfAPixelPerStep) {
    run("levels_timer.L.ttime = 25");
    running("puzzle");  // height 300: 12 px per turn
    setFrameMs(1);
    T::advancePuzzleTurn();
    EXPECT_FLOAT_EQ(p.turnBarTarget, 288);
    int steps = 0;
    float last = p.turnBarHeight;
    for (int ms = 0; ms < 1000 && p.turnBarHeight > p.turnBarTarget; ++ms) {
        frames(1);
        if (p.turnBarHeight < last) ++steps;
        last = p.turnBarHeight;
    }
    EXPECT_EQ(steps, 24);
    EXPECT_FLOAT_EQ(p.turnBarHeight, 288);
}

TEST_F(UpdateTest, APuzzleFailsAfterItsLastTurnOnceIdle) {
    run("levels_timer.L.ttime = 2");
    running("puzzle");
    levelContext().levelRunning = true;
    T::advancePuzzleTurn();
    T::advancePuzzleTurn();
    EXPECT_EQ(p.turnsLeft, 0);
    EXPECT_FALSE(levelContext().levelRunning);
    frames(20);  // 200 ms
    EXPECT_FALSE(GI::state().failureRequested);
    LevelStats::fieldSettled() = false;
    frames(5);
    EXPECT_FALSE(GI::state().failureRequested);
    LevelStats::fieldSettled() = true;
    frames(1);
    EXPECT_TRUE(GI::state().failureRequested);
}

TEST_F(UpdateTest, BubblesRiseAndBurstAtTheSurface) {
    loadLevel("bonus");
    for (int i = 0; i < 30; ++i) frames(1);
    int visible = 0;
    for (int i = 0; i < p.bubbleCount; ++i) visible += p.nodes.bubbles[i]->isVisible() ? 1 : 0;
    // Without bubble effects each bubble ends at once: none stays.
    EXPECT_LE(visible, 1);
    EXPECT_EQ(p.bubbleCount, 5);
}

}  // namespace
}  // namespace timer_testing
}  // namespace level
