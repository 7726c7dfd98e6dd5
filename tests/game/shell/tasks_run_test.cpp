// The running game from a fresh install: the first level shows its task, the
// score reaches it, its prize is paid, the win sequence and the summary
// follow, the level's results are written into the profile, and the map
// leads into the next level; a second run goes on where the first stopped.
// The score comes from chains dragged on the field with the mouse. A level
// whose time runs out fails into its card; the card's skip moves the
// campaign on, its restart plays the level again with the totals rolled back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_chains.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/standins_trophies.h"
#include "level/task_panel.h"
#include "level_run_fixture.h"
#include "level_windows/a36_level_failed.h"
#include "shell/content_folder.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "summary_click.h"

namespace shell {
namespace {

namespace T = level::G_INT_TASK;

class TasksRun : public game_run_testing::LevelRunTest {
protected:
    static bool playing() {
        return isWindowOpen(WindowId::LEVEL_SCREEN) && level::levelContext.levelRunning &&
               !level::levelContext.levelPaused;
    }
    // A frame of play: once the field rests, a chain found on it is dragged
    // with the mouse. Fails the test when the field has rested for a while
    // without any chain on it.
    void playChains(zest::platform::Platform& p) {
        if (drag.running()) {
            if (drag.step(p)) ++chainsDragged;
            return;
        }
        if (!game_run_testing::fieldAtRest()) return;
        std::vector<field::CellPos> chain = game_run_testing::findChain(6);
        if (chain.empty()) {
            if (++framesWithoutChain > 100) {
                ADD_FAILURE() << "no chain on the field";
                zest::requestQuit();
            }
            return;
        }
        framesWithoutChain = 0;
        drag.start(std::move(chain));
    }

    game_run_testing::ChainDrag drag;
    int chainsDragged = 0;
    game_run_testing::SummaryOkClick summaryClick;
    int framesWithoutChain = 0;
};

TEST_F(TasksRun, AFreshPlayerWinsTheFirstLevelByItsTaskAndGoesOnToTheNext) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string data = zest::platform::currentDir();
    bool prizeSeen = false;
    int goldBeforePrize = 0, profileScore = 0;
    run(
        data,
        [&](zest::platform::Platform& p) {
            if (!clickIntoLevel(p)) return;
            switch (step) {
                case 2:  // the level shows its one score task
                    if (!playing()) break;
                    EXPECT_EQ(level::levelContext.levelName, "level_0_basic_01");
                    EXPECT_TRUE(T::panel.used[0]);
                    EXPECT_FALSE(T::panel.used[1]);
                    EXPECT_EQ(T::panel.slots[0].kind, level::TaskScore);
                    EXPECT_EQ(T::panel.slots[0].target, 300);
                    ++step;
                    break;
                case 3:  // dragged chains score until the task is reached
                    if (T::panel.slots[0].reached) {
                        EXPECT_TRUE(level::G_INTERFACE::state.winRequested);
                        EXPECT_GE(T::panel.counters.score, 300);
                        EXPECT_GT(chainsDragged, 0);
                        EXPECT_EQ(level::LevelStats::counters().chains, chainsDragged);
                        goldBeforePrize = level::G_INT_TIMER::levelGold;
                        ++step;
                    } else {
                        playChains(p);
                    }
                    break;
                case 4:  // the prize is paid before the win sequence begins
                    if (level::G_INT_TIMER::levelGold == goldBeforePrize + 50) prizeSeen = true;
                    if (level::G_INTERFACE::state.winRunning) {
                        EXPECT_TRUE(prizeSeen);
                        EXPECT_TRUE(T::panel.slots[0].finished);
                        ++step;
                    }
                    break;
                case 5:  // the summary: the level is completed and saved
                    if (!settled(WindowId::A7_LEVEL_SUMMARY)) break;
                    EXPECT_EQ(playerProfile.level_basic, 1);
                    EXPECT_EQ(playerProfile.level_common, 1);
                    EXPECT_GE(playerProfile.score, 300);
                    EXPECT_NE(readUserFile("profile_0.lua").find("level_basic = 1"),
                              std::string::npos);
                    profileScore = playerProfile.score;
                    ++step;
                    break;
                case 6:
                    if (summaryClick.step(p)) ++step;
                    break;
                case 7:  // the map; its click enters the next level
                    if (clickWhen(p, settled(WindowId::A3_MAP))) ++step;
                    break;
                case 8:
                    if (!settled(WindowId::A35_LEVEL_START)) break;
                    EXPECT_EQ(level::levelContext.levelName, "level_0_basic_02");
                    finishWhen(true);
                    break;
                default:
                    break;
            }
        },
        4000);
    expectEndReachedCleanly();
    if (!reached) return;

    // The player was made for the fresh install, and the results stayed.
    const std::string list = readUserFile("profile_list.lua");
    EXPECT_NE(list.find("\"Player\""), std::string::npos) << list;
    const std::string profile = readUserFile("profile_0.lua");
    EXPECT_NE(profile.find("level_basic = 1"), std::string::npos) << profile;
    EXPECT_NE(profile.find("men = 22"), std::string::npos) << profile;
    // The level's score stayed in the player's totals.
    EXPECT_NE(profile.find("score = " + std::to_string(profileScore) + ";"), std::string::npos)
        << profile;

    // A second run picks the campaign up where it stopped.
    step = 0;
    reached = false;
    frames = 0;
    road = game_run_testing::FrontRoad();
    run(
        data,
        [&](zest::platform::Platform& p) {
            if (step == 0 && road.step(p)) ++step;
            if (step != 1 || !settled(WindowId::A35_LEVEL_START)) return;
            EXPECT_EQ(level::levelContext.levelName, "level_0_basic_02");
            finishWhen(true);
        },
        2000);
    EXPECT_TRUE(reached) << "stopped at step " << step;
}

TEST_F(TasksRun, AReserveLevelWhoseTimeRunsOutIsSkippedFromItsFailedCard) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string data = zest::platform::currentDir();
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    // After the chapter's four basic levels the campaign stands at its one
    // reserve level, with two skips; on the hard difficulty its clock is
    // the shortest.
    writeUserFile(
        "profile_0.lua",
        "is_play = 1;\nlevel_type = 1;\nlevel_common = 4;\nmax_level = 4;\nskips = 2;\nmen = 30;\n"
        "dif = 2;\n");
    zest::Gui::ButtonPtr skip;
    run(
        data,
        [&](zest::platform::Platform& p) {
            // While the clock runs out nothing is played: twice the step, and
            // only every tenth frame drawn (the others still build their quads).
            const bool waiting = step == 3;
            if (waiting) p.setFixedDelta(0.04f);
            drawQuads = !waiting || frames % 10 == 0;
            if (!clickIntoLevel(p)) return;
            switch (step) {
                case 2:  // one chain starts the clock, then nothing more is played
                    if (!playing()) break;
                    EXPECT_EQ(level::levelContext.levelName, "level_0_reserve_01");
                    EXPECT_EQ(T::panel.slots[0].prizeKind, level::PrizeScore);
                    if (chainsDragged == 0)
                        playChains(p);
                    else if (!drag.running())
                        ++step;
                    break;
                case 3:  // the clock runs out into the failed card
                    if (level::G_INTERFACE::state.winRequested) {
                        ADD_FAILURE() << "the level was won";
                        zest::requestQuit();
                    }
                    if (!settled(WindowId::A36_LEVEL_FAILED) ||
                        !level_windows::isLive(level_windows::A36_LEVEL_FAILED::window()))
                        break;
                    EXPECT_LE(level::G_INT_TIMER::panel.remaining, 0.0f);
                    EXPECT_FALSE(T::panel.slots[0].reached);
                    skip = level_windows::A36_LEVEL_FAILED::skipButton();
                    if (!skip) {
                        ADD_FAILURE() << "the failed card has no skip button";
                        zest::requestQuit();
                        break;
                    }
                    p.injectMouse(skip->getWorld().x, skip->getWorld().y);
                    ++step;
                    break;
                case 4:  // the skip is clicked like a player does
                    if (clickWhen(p, true)) ++step;
                    break;
                case 5:  // the map: the level counts as completed
                    if (!settled(WindowId::A3_MAP)) break;
                    EXPECT_EQ(playerProfile.skips, 1);
                    EXPECT_EQ(playerProfile.level_common, 5);
                    // The chapter's only reserve level is done: its extra
                    // levels come next.
                    EXPECT_EQ(playerProfile.level_type, 2);
                    EXPECT_EQ(playerProfile.level_reserve, 0);
                    // Outside basic levels the task's people are paid as
                    // score, and a reserve level brings no people: a skip
                    // credits none.
                    EXPECT_EQ(playerProfile.men, 30);
                    finishWhen(true);
                    break;
                default:
                    break;
            }
        },
        4000);
    expectEndReachedCleanly();
    const std::string profile = readUserFile("profile_0.lua");
    EXPECT_NE(profile.find("skips = 1;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("level_common = 5;"), std::string::npos) << profile;
}

TEST_F(TasksRun, ALostLevelFailsIntoItsCardWhoseClickRestartsItRolledBack) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string data = zest::platform::currentDir();
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    // The campaign stands at the reserve level.
    writeUserFile("profile_0.lua", "is_play = 1;\nlevel_type = 1;\ngold = 700;\nscore = 40;\n");
    int score = 0;
    run(
        data,
        [&](zest::platform::Platform& p) {
            if (!clickIntoLevel(p)) return;
            switch (step) {
                case 2:  // some score, far from the task; then the time runs out
                    if (!playing()) break;
                    EXPECT_EQ(level::levelContext.levelName, "level_0_reserve_01");
                    // The people prize is a score prize outside basic levels.
                    EXPECT_EQ(T::panel.slots[0].prizeKind, level::PrizeScore);
                    EXPECT_EQ(T::panel.slots[0].prizeAmount, 1000);
                    score = playerProfile.score;
                    level::G_INT_TIMER::addScore(0, 200, 400, 300);
                    level::G_INTERFACE::state.failureRequested = true;
                    ++step;
                    break;
                case 3:  // the failed window's restart, once the window is live
                    if (!settled(WindowId::A36_LEVEL_FAILED) ||
                        !level_windows::isLive(level_windows::A36_LEVEL_FAILED::window()))
                        break;
                    level_windows::A36_LEVEL_FAILED::onRestart();
                    ++step;
                    break;
                case 4:  // the level again, nothing of the lost try kept
                    if (!settled(WindowId::A35_LEVEL_START)) break;
                    EXPECT_EQ(level::levelContext.levelName, "level_0_reserve_01");
                    EXPECT_EQ(playerProfile.score, score);
                    EXPECT_EQ(level::G_INT_TIMER::levelScore, 0);
                    EXPECT_FALSE(T::panel.slots[0].reached);
                    EXPECT_EQ(T::panel.counters.score, 0);
                    finishWhen(true);
                    break;
                default:
                    break;
            }
        },
        3000);
    expectEndReachedCleanly();
}

}  // namespace
}  // namespace shell
