// How the rest of the game drives the timer panel: the program's focus
// pauses the clock during a level, and the field's chains start the clock
// and take the turns of a puzzle level.
#include <gtest/gtest.h>

#include "app/app_focus.h"
#include "level/level_flow.h"
#include "level/level_stats.h"
#include "shell/window_table.h"
#include "support/run_headless.h"
#include "timer_fixture.h"

namespace level {
namespace timer_testing {
namespace {

using WiringTest = TimerTest;

TEST_F(WiringTest, LosingTheFocusPausesTheClockOnlyInARunningLevel) {
    struct Case {
        const char* what;
        bool levelScreen;
        bool levelPaused;
        bool paused;
    };
    const Case cases[] = {
        {"a level in play", true, false, true},
        {"a level window is open", true, true, false},
        {"no level", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already set the fixture up for the test body, so it is taken down
        // before the fresh start. The last SetUp here is matched by the framework's own TearDown.
        TearDown();
        testing_support::freshStart();
        SetUp();
        if (c.levelScreen) shell::openWindow(shell::WindowId::LEVEL_SCREEN);
        levelContext().levelPaused = c.levelPaused;
        // The flag starts opposite to what the handler would set, so a change shows. In play it
        // goes false to true on loss, then true to false on gain; in the other two cases both
        // calls must leave it as it was.
        T::panel().clockPaused = false;
        app::onFocusLost();
        EXPECT_EQ(T::panel().clockPaused, c.paused);
        T::panel().clockPaused = true;
        app::onFocusGained();
        EXPECT_EQ(T::panel().clockPaused, !c.paused);
    }
}

TEST_F(WiringTest, ChainsStartTheClockAndTakePuzzleTurns) {
    for (const char* mode : {"normal", "puzzle"}) {
        SCOPED_TRACE(mode);
        // The same number serves both modes: 5 turns in the puzzle, of which two chains leave 3,
        // and 5000 in the normal level, where chains take nothing off.
        run("levels_timer.L.ttime = 5");
        loadLevel(mode);
        levelContext().LevelMode = levelModeOf(mode);
        LevelStats::init();
        EXPECT_FALSE(p.clockRunning);
        level::LevelStats::countChain();
        level::LevelStats::countChain();
        EXPECT_TRUE(p.clockRunning);
        EXPECT_EQ(p.turnsLeft, std::string(mode) == "puzzle" ? 3 : 5000);
    }
}

// The counters are filled directly and no frame runs in between, so nothing is counted into the
// player and the zeros come from the rollback alone.
TEST_F(WiringTest, ALevelRolledBackLosesWhatItsCountersHeld) {
    loadLevel("normal");
    levelContext().progressSaved = true;
    p.levelScore = 10;
    p.levelGold = 20;
    p.levelPhoenix = 3;
    rollBackLevelTotals();
    EXPECT_EQ(p.levelScore, 0);
    EXPECT_EQ(p.levelGold, 0);
    EXPECT_EQ(p.levelPhoenix, 0);
}

}  // namespace
}  // namespace timer_testing
}  // namespace level
