// The whole game, headless, with a new player: once the first level's start
// card has closed the mentor shows how to make a chain, pointing into the
// field; the level clock waits while he speaks (even once it has been
// started); a click anywhere sends him away and he does not come back.
#include <gtest/gtest.h>

#include "game/app/game_run_fixture.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/timer_panel.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/content_folder.h"
#include "shell/player_profile.h"
#include "z_input.h"

namespace shell {
namespace {

using game_run_testing::GameRunTest;
using game_run_testing::kOnePlayer;
using zest::platform::Platform;

constexpr int kTipWaitFrames = 150;  // three seconds of 20 ms frames

TEST_F(GameRunTest, ANewPlayersFirstLevelShowsTheChainTipOnceWithTheClockStanding) {
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", kOnePlayer);
    game_run_testing::LevelEntry entry;
    game_run_testing::StartCardClick cardClick;
    namespace tips = level_windows;
    const level::G_INT_TIMER::Panel& timer = level::G_INT_TIMER::panel();
    int waited = 0, arrows = 0;
    float remainingAtShow = 0, remainingAtClose = 0;
    bool clockStood = true, shownAgain = false, clockRanAfter = false;
    game_run_testing::StepScript script{
        {"into the level", [&](Platform& p) { return entry.step(p); }},
        {"the start card's ok button", [&](Platform& p) { return cardClick.step(p); }},
        {"the tip comes up with its arrow",
         [&](Platform&) {
             if (!tips::isTipShowing(tips::TipChain) || !shell::takesInput(tips::A8_TIPS::dialog()))
                 return false;
             arrows = tips::A8_TIPS::arrowCount();
             // The clock runs from the level's first chain on: as if one had
             // been made, the clock would now count down.
             level::LevelStats::countChain();
             remainingAtShow = timer.remaining;
             return true;
         }},
        {"long enough for the start phase to end and the clock to run",
         [&](Platform& p) {
             clockStood = clockStood && timer.remaining == remainingAtShow;
             if (++waited < kTipWaitFrames) return false;
             p.injectMouse(60, 700);  // nowhere near the ok button
             p.injectKey(zest::kLeftButton, true);
             return true;
         }},
        {"the click let go",
         [&](Platform& p) {
             p.injectKey(zest::kLeftButton, false);
             return true;
         }},
        {"the tip goes",
         [&](Platform&) {
             if (tips::isTipWindowOpen()) return false;
             remainingAtClose = timer.remaining;
             waited = 0;
             return true;
         }},
        {"the level goes on without the tip",
         [&](Platform&) {
             shownAgain =
                 shownAgain || tips::isTipWindowOpen() || tips::TipManager::hasPendingTips();
             if (++waited < kTipWaitFrames) return false;
             clockRanAfter = timer.remaining < remainingAtClose;
             return true;
         }},
    };
    EXPECT_TRUE(runScript(zest::platform::currentDir(), script, 2000));
    EXPECT_EQ(arrows, 1);
    EXPECT_GT(remainingAtShow, 0);
    EXPECT_TRUE(clockStood);
    EXPECT_FALSE(shownAgain);
    EXPECT_TRUE(clockRanAfter);
    EXPECT_FALSE(playerProfile().is_tip[level_windows::TipChain]);
    const std::string log = readUserFile("game.log");
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
    EXPECT_EQ(log.find("Critical"), std::string::npos) << log;
}

}  // namespace
}  // namespace shell
