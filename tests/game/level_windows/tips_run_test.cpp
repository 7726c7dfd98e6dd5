// The whole game, headless, with a new player: once the first level's start
// card has closed the mentor shows how to make a chain, pointing into the
// field; the level clock waits while he speaks (even once it has been
// started); a click anywhere sends him away and he does not come back.
#include <gtest/gtest.h>

#include "game/shell/game_run_fixture.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/timer_panel.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/content_folder.h"
#include "shell/player_profile.h"

namespace shell {
namespace {

using game_run_testing::GameRunTest;
using game_run_testing::kOnePlayer;

constexpr int kLeftButton = 1;
constexpr int kWaitFrames = 150;  // three seconds of 20 ms frames

TEST_F(GameRunTest, ANewPlayersFirstLevelShowsTheChainTipOnceWithTheClockStanding) {
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", kOnePlayer);
    game_run_testing::FrontRoad road;
    game_run_testing::StartCardClick cardClick;
    namespace tips = level_windows;
    int step = 0, waited = 0, arrows = 0;
    float remainingAtShow = 0, remainingAtClose = 0;
    bool clockStood = true, shownAgain = false, clockRanAfter = false;
    run(
        zest::platform::currentDir(),
        [&](zest::platform::Platform& p) {
            const level::G_INT_TIMER::Panel& timer = level::G_INT_TIMER::panel;
            switch (step) {
                case 0:  // the loading's prompt
                    if (road.step(p)) ++step;
                    break;
                case 1:
                    if (cardClick.step(p)) ++step;
                    break;
                case 2:  // the tip comes up with its arrow
                    if (!tips::isTipShowing(tips::TipChain) ||
                        !tips::isLive(tips::A8_TIPS::window()))
                        break;
                    arrows = tips::A8_TIPS::arrowCount();
                    // The clock runs from the level's first chain on: as if
                    // one had been made, the clock would now count down.
                    level::LevelStats::countChain();
                    remainingAtShow = timer.remaining;
                    ++step;
                    break;
                case 3:  // long enough for the start phase to end and the clock to run
                    clockStood = clockStood && timer.remaining == remainingAtShow;
                    if (++waited < kWaitFrames) break;
                    p.injectMouse(60, 700);  // nowhere near the ok button
                    p.injectKey(kLeftButton, true);
                    ++step;
                    break;
                case 4:
                    p.injectKey(kLeftButton, false);
                    ++step;
                    break;
                case 5:
                    if (tips::isTipWindowOpen()) break;
                    remainingAtClose = timer.remaining;
                    waited = 0;
                    ++step;
                    break;
                case 6:  // the level goes on without the tip
                    shownAgain =
                        shownAgain || tips::isTipWindowOpen() || tips::TipManager::hasPendingTips();
                    if (++waited < kWaitFrames) break;
                    clockRanAfter = timer.remaining < remainingAtClose;
                    zest::requestQuit();
                    break;
                default:
                    break;
            }
        },
        2000);
    EXPECT_EQ(step, 6);
    EXPECT_EQ(arrows, 1);
    EXPECT_GT(remainingAtShow, 0);
    EXPECT_TRUE(clockStood);
    EXPECT_FALSE(shownAgain);
    EXPECT_TRUE(clockRanAfter);
    EXPECT_FALSE(playerProfile.is_tip[level_windows::TipChain]);
    const std::string log = readUserFile("game.log");
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
    EXPECT_EQ(log.find("Critical"), std::string::npos) << log;
}

}  // namespace
}  // namespace shell
