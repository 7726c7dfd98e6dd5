// The running game with the shipped content: a level's time or turns run out
// and the level ends the way its mode says. The level's first chain (which
// starts the clock and, in a puzzle level, takes a turn) is reported the way
// the field reports it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/app/level_run_fixture.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/timer_panel.h"
#include "shell/content_folder.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"

namespace shell {
namespace {

using game_run_testing::kOnePlayer;

constexpr float kTimerRunFrameSeconds = 0.04f;

class TimeOutRun : public game_run_testing::LevelRunTest {
protected:
    // Plays the level the campaign position (set by `position`) leads to,
    // reports a chain whenever `chain` says so, and stops once `ended`.
    void play(const std::function<void(PlayerProfile&)>& position,
              const std::function<bool()>& chain, const std::function<bool()>& ended,
              int maxFrames) {
        EXPECT_FALSE(enterContentFolder().empty());
        writeUserFile("profile_list.lua", kOnePlayer);
        // A whole level's time: twice the usual step.
        frameDelta = kTimerRunFrameSeconds;
        entry.prepare = position;
        playLevel(zest::platform::currentDir(),
                  {{"the level plays until it ends",
                    [&](Platform&) {
                        if (level::levelContext().levelRunning && chain())
                            level::LevelStats::countChain();
                        return ended();
                    }}},
                  maxFrames);
    }
};

TEST_F(TimeOutRun, TheShortNormalLevelFailsWhenItsTimeRunsOut) {
    int rankSeen = 0;
    play(
        [](PlayerProfile& p) {
            p.level_type = 1;  // the reserve level
            p.level_reserve = 0;
        },
        [&] {
            rankSeen = std::max(rankSeen, level::G_INT_TIMER::panel().rank);
            return !level::G_INT_TIMER::panel().clockRunning;
        },
        [] { return isWindowOpen(WindowId::A36_LEVEL_FAILED); }, 5000);
    EXPECT_TRUE(reached) << "stopped at " << stoppedAt();
    EXPECT_EQ(level::levelContext().levelName, "level_0_reserve_01");
    EXPECT_EQ(rankSeen, 2);  // the rank dropped to master on the way
    EXPECT_LT(level::G_INT_TIMER::panel().remaining, 1);
    EXPECT_FALSE(isWindowOpen(WindowId::A7_LEVEL_SUMMARY));
}

TEST_F(TimeOutRun, TheBonusLevelWinsWhenItsTimeRunsOut) {
    play(
        [](PlayerProfile& p) {
            p.level_type = 2;  // an extra level on a bonus turn
            p.level_extra = 0;
        },
        // The run skips to the level's last 10 s when its clock starts.
        [] {
            if (level::G_INT_TIMER::panel().clockRunning) return false;
            level::G_INT_TIMER::panel().remaining = 10000;
            return true;
        },
        [] { return isWindowOpen(WindowId::A7_LEVEL_SUMMARY); }, 3000);
    EXPECT_TRUE(reached) << "stopped at " << stoppedAt();
    EXPECT_EQ(level::levelContext().levelModeName, "bonus");
    EXPECT_FALSE(isWindowOpen(WindowId::A36_LEVEL_FAILED));
    EXPECT_LE(level::G_INT_TIMER::panel().timeLeft, 0);
}

TEST_F(TimeOutRun, ThePuzzleLevelFailsWhenItsTurnsAreUsedUp) {
    int chains = 0;
    int frame = 0;
    play(
        [](PlayerProfile& p) {
            p.level_type = 0;
            p.level_basic = 2;  // the puzzle level
        },
        // A chain every 20 frames while turns are left.
        [&] { return ++frame % 20 == 0 && level::G_INT_TIMER::panel().turnsLeft > 0 && ++chains; },
        [] { return isWindowOpen(WindowId::A36_LEVEL_FAILED); }, 3000);
    EXPECT_TRUE(reached) << "stopped at " << stoppedAt();
    EXPECT_EQ(level::levelContext().levelModeName, "puzzle");
    EXPECT_EQ(chains, level::G_INT_TIMER::panel().totalTurns);
    EXPECT_EQ(level::G_INT_TIMER::panel().turnsLeft, 0);
}

}  // namespace
}  // namespace shell
