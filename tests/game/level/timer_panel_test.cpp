/*
 * Checks how the timer panel turns a level's configuration into time, rank thresholds, badges and
 * fill, and how it copes with bad values. Most tests change the config or the difficulty first and
 * load the level afterwards, since loading is what reads them. Drawing tests then set the
 * remaining time by hand and render without running the clock, while the start phase is stepped in
 * 10 ms frames.
 */
#include "level/timer_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/key_bindings.h"
#include "timer_fixture.h"
#include "z_input.h"

namespace level {
namespace timer_testing {
namespace {

using PanelTest = TimerTest;

// Seconds become milliseconds and are scaled by difficulty only in normal and med levels. A puzzle
// level takes the number as turns: 25 stays 25. Remaining time and turns left both start from the
// same result, whatever the mode.
TEST_F(PanelTest, LevelTimeFollowsModeAndDifficulty) {
    struct Case {
        const char* mode;
        int ttime;
        int dif;
        int expected;
    };
    const Case cases[] = {
        {"normal", 120, 2, 90000},                         // 120 s x 0.75
        {"med", 120, 0, 150000},                           // 120 s x 1.25
        {"bonus", 120, 2, 120000},                         // no difficulty factor
        {"bonus", 120, 0, 120000}, {"puzzle", 25, 2, 25},  // turns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " dif " << c.dif);
        run("levels_timer.L.ttime = " + std::to_string(c.ttime));
        shell::playerProfile().dif = c.dif;
        loadLevel(c.mode);
        EXPECT_EQ(p.ttime, c.expected);
        EXPECT_FLOAT_EQ(p.remaining, static_cast<float>(c.expected));
        EXPECT_EQ(p.turnsLeft, c.expected);
    }
}

// The thresholds are 60 and 30 percent of 90000. The height of 301 brings out the whole-number
// division: 9030 / 100 gives 90, not 90.3, and 18060 / 100 gives 180. A rank of -1 has no prize
// and returns 0.
TEST_F(PanelTest, RankThresholdsAndSeparatorsComeFromTheLevelsPercentages) {
    run("levels_timer.L.ttime = 120; g_interface.timer_height = 301");
    shell::playerProfile().dif = 2;
    loadLevel("normal");
    EXPECT_EQ(p.ttime, 90000);
    EXPECT_EQ(p.expertThreshold, 54000);
    EXPECT_EQ(p.masterThreshold, 27000);
    EXPECT_EQ(p.rank, 0);
    // 301 - 9030 / 100 = 211 px below the configured base.
    EXPECT_FLOAT_EQ(p.masterSeparatorPos.y, 20 + 211);
    EXPECT_FLOAT_EQ(p.expertSeparatorPos.y, 20 + 301 - 180);
    EXPECT_EQ(T::rankPrizeGold(0), 300);
    EXPECT_EQ(T::rankPrizeGold(2), 100);
    EXPECT_EQ(T::rankPrizeGold(-1), 0);
}

// Exactly one badge is shown per mode, and the others are held at noalpha. Rank -1 stands for a
// mode without ranks, which also hides both separators.
TEST_F(PanelTest, EachModeShowsItsBadge) {
    struct Case {
        const char* mode;
        int rank;
        bool separators;
        const char* empty;
        const char* hero;
        const char* turns;
    };
    const Case cases[] = {
        {"normal", 0, true, "noalpha", "g_int_rank_change_text_app", "noalpha"},
        {"bonus", -1, false, "g_int_rank_change_text_app", "noalpha", "noalpha"},
        {"puzzle", -1, false, "noalpha", "noalpha", "nofx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        loadLevel(c.mode);
        EXPECT_EQ(p.rank, c.rank);
        EXPECT_EQ(p.masterSeparatorUsed, c.separators);
        EXPECT_EQ(p.expertSeparatorUsed, c.separators);
        EXPECT_EQ(p.nodes.masterSeparator->isVisible(), c.separators);
        EXPECT_EQ(fxName(p.nodes.rankEmpty), c.empty);
        EXPECT_EQ(fxName(p.nodes.rankBadges[0]), c.hero);
        EXPECT_EQ(fxName(p.nodes.turnsText), c.turns);
        EXPECT_EQ(p.nodes.puzzleCover->isVisible(), std::string(c.mode) == "puzzle");
    }
}

// The top of the fill is at 50 + 300 less its height. Half the time gives 150 px and so y 200.
// Empty or negative time keeps 2 px, hence 348, and more time than the level has is held at the
// full 300 px.
TEST_F(PanelTest, TheFillStaysBetweenTwoPixelsAndTheTubesHeight) {
    loadLevel("bonus");  // 100 000 ms, height 300, full at y 50
    struct Case {
        float remaining;
        float fillY;
    };
    const Case cases[] = {{100000, 50}, {50000, 200}, {0, 348}, {-5000, 348}, {250000, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        p.remaining = c.remaining;
        T::render();
        EXPECT_FLOAT_EQ(p.nodes.fill->getPosition().y, c.fillY);
        EXPECT_FLOAT_EQ(p.nodes.fillTop->getPosition().y, c.fillY);
    }
}

// The share of 30 percent is 30000 ms, and the colour goes from 1 down to 0.5 below it: 15000 ms
// gives 0.5 + 0.5 * 0.5 = 0.75. The order of the cases matters, as 80000 expects the 0.5 left by
// the case before it.
TEST_F(PanelTest, TheFillDarkensBelowItsShare) {
    loadLevel("bonus");
    struct Case {
        float remaining;
        float colour;
    };
    const Case cases[] = {{30000, 1.0f}, {15000, 0.75f}, {0, 0.5f}, {80000, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        p.remaining = c.remaining;
        T::render();
        // Above the share the colour stays as it was.
        EXPECT_NEAR(p.nodes.fill->getColor().r, c.colour, 1e-5);
    }
}

// At 100000 and 90000 ms the fill is at 50 and 80, so adding 70 stays above the line and 287 is
// used. At 5000 ms the fill is 15 px high, at y 335, and the stream follows it to 405.
TEST_F(PanelTest, TheBubbleStreamNeverGoesAboveItsLine) {
    loadLevel("bonus");
    p.warningOn = true;
    for (float remaining : {100000.0f, 90000.0f, 5000.0f}) {
        SCOPED_TRACE(remaining);
        p.remaining = remaining;
        T::render();
        const float fillY = p.nodes.fill->getPosition().y;
        EXPECT_FLOAT_EQ(p.nodes.bubbleStream->getPosition().y, std::max(fillY + 70, 287.0f));
        EXPECT_GE(p.nodes.bubbleStream->getPosition().y, 287.0f);
    }
}

// Difficulties 3 and -1 lie outside the list of three and must fall back to the middle step of
// 1000.
TEST_F(PanelTest, TheBonusTimeStepFollowsTheDifficulty) {
    for (int dif : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(dif);
        shell::playerProfile().dif = dif;
        loadLevel("bonus");
        const float expected = dif == 0 ? 500 : dif == 2 ? 2000 : 1000;
        EXPECT_FLOAT_EQ(p.bonusTimeStep, expected);
    }
}

TEST_F(PanelTest, DebugChordsActOnlyWithCheatsOn) {
    running("normal");
    // The keys are cleared first, so exactly the listed ones are down when the input is read.
    const auto frame = [this](std::initializer_list<int> held) {
        for (bool& k : platform->keys) k = false;
        for (int k : held) platform->keys[k] = true;
        zest::updateInput();
    };
    for (bool cheats : {false, true}) {
        SCOPED_TRACE(cheats);
        shell::debugFlags().is_cheats = cheats;
        p.levelGold = 0;
        p.levelScore = 0;
        // The chord acts on the release of Right, so it takes two input frames: one with the key
        // down, one without it. Calling input after the first alone would not show the release.
        frame({16, 'G', 39});
        frame({16, 'G'});  // Shift+G held, Right released
        T::input();
        frame({16, 'S', 39});
        frame({16, 'S'});
        T::input();
        EXPECT_EQ(p.levelGold, cheats ? 1000 : 0);
        EXPECT_EQ(p.levelScore, cheats ? 1000 : 0);
    }
    // Reads one frame with no key down, so that the held Shift and S do not leak into a later test
    // through the shared input state.
    frame({});
}

// Bad configuration values a level must survive: each one still lets the
// level be loaded, drawn and run to its end.
TEST_F(PanelTest, BadConfigurationValuesAreMended) {
    struct Case {
        const char* what;
        const char* lua;
        const char* mode;
        const char* log;
    };
    const Case cases[] = {
        {"no level entry", "levels_timer.L = nil", "normal", "level [L] has a level time of 0"},
        {"zero time", "levels_timer.L.ttime = 0", "bonus", "level [L] has a level time of 0"},
        {"no difficulty factor", "g_interface.dif = nil", "normal", "level time of 0"},
        {"no turns", "levels_timer.L.ttime = 0", "puzzle", "level time of 0"},
        {"too many bubbles", "g_interface.num_timer_bubbles = 25", "bonus",
         "num_timer_bubbles is 25"},
        {"score step 0", "g_interface.need_num_score_d = 0", "normal", "need_num_score_d is 0"},
        {"gold step -2", "g_interface.need_num_gold_d = -2", "normal", "need_num_gold_d is -2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the good values first, since the previous case broke one of them and the config
        // lives through the whole loop.
        run(kInterface);
        run(c.lua);
        platform->logLines.clear();
        loadLevel(c.mode);
        EXPECT_EQ(logged(c.log), 1);
        // The level time is divided by when the fill is drawn, so it must be at least 1. The
        // counting steps need the same minimum: 0 would not move a counter and -2 would move it
        // the wrong way.
        EXPECT_GE(p.ttime, 1);
        EXPECT_LE(p.bubbleCount, T::kMaxBubbles);
        EXPECT_GE(p.scoreStep, 1);
        EXPECT_GE(p.goldStep, 1);
        T::render();
        EXPECT_GE(p.fillHeight, 0.0f);
    }
}

// The rise speed is the level time over the rise time, so 0 needs its own path. The separators
// must be marked as risen even though no frame passes their thresholds gradually.
TEST_F(PanelTest, ARiseTimeOfZeroFillsTheTubeAtOnce) {
    run("g_interface.timer_rise_time = 0");
    loadLevel("normal");
    T::startShow();
    frames(3);
    EXPECT_FALSE(p.startShowRunning);
    EXPECT_FALSE(p.rising);
    EXPECT_TRUE(p.masterSeparatorRisen);
    EXPECT_TRUE(p.expertSeparatorRisen);
}

// A 10 ms frame shows 1000 ms of level time. After 31 frames the fill has passed the master
// threshold of 30000 but not the expert one of 60000, which the next 30 frames cross at 61000. The
// last 40 go beyond 100000 and end the phase.
TEST_F(PanelTest, TheFillRisesWithItsSeparatorsInTheStartPhase) {
    loadLevel("normal");  // 100 000 ms rise in 1000 ms
    T::startShow();
    EXPECT_EQ(fxName(p.nodes.main), "g_int_timer_show");
    frames(1);  // the show effect (none here) has finished
    EXPECT_TRUE(p.rising);
    EXPECT_EQ(fxName(p.nodes.fillHolder), "nofx");
    frames(31);  // 31 000 ms shown
    EXPECT_TRUE(p.masterSeparatorRisen);
    EXPECT_FALSE(p.expertSeparatorRisen);
    frames(30);
    EXPECT_TRUE(p.expertSeparatorRisen);
    frames(40);
    EXPECT_FALSE(p.startShowRunning);
    EXPECT_EQ(p.phaseStep, 2);
}

}  // namespace
}  // namespace timer_testing
}  // namespace level
