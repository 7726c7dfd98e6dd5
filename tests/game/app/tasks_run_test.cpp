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

#include "game/shell/field_chains.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "level_run_fixture.h"
#include "level_windows/a36_level_failed.h"
#include "shell/content_folder.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "summary_click.h"

namespace shell {
namespace {

namespace tasks = level::G_INT_TASK;

class TasksRun : public game_run_testing::LevelRunTest {
protected:
    static bool playing() {
        return isWindowOpen(WindowId::LEVEL_SCREEN) && level::levelContext().levelRunning &&
               !level::levelContext().levelPaused;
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
    // A fresh install: the road makes the player.
    walkFrontRoad = true;
    playLevel(data,
              {
                  {"the level shows its one score task",
                   [&](Platform&) {
                       if (!playing()) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_basic_01");
                       EXPECT_TRUE(tasks::panel().used[0]);
                       EXPECT_FALSE(tasks::panel().used[1]);
                       EXPECT_EQ(tasks::panel().slots[0].kind, level::TaskScore);
                       EXPECT_EQ(tasks::panel().slots[0].target, 300);
                       return true;
                   }},
                  {"dragged chains score until the task is reached",
                   [&](Platform& p) {
                       if (!tasks::panel().slots[0].reached) {
                           playChains(p);
                           return false;
                       }
                       EXPECT_TRUE(level::G_INTERFACE::state().winRequested);
                       EXPECT_GE(tasks::panel().counters.score, 300);
                       EXPECT_GT(chainsDragged, 0);
                       EXPECT_EQ(level::LevelStats::counters().chains, chainsDragged);
                       goldBeforePrize = level::G_INT_TIMER::panel().levelGold;
                       return true;
                   }},
                  {"the prize is paid before the win sequence begins",
                   [&](Platform&) {
                       if (level::G_INT_TIMER::panel().levelGold == goldBeforePrize + 50)
                           prizeSeen = true;
                       if (!level::G_INTERFACE::state().winRunning) return false;
                       EXPECT_TRUE(prizeSeen);
                       EXPECT_TRUE(tasks::panel().slots[0].finished);
                       return true;
                   }},
                  {"the summary: the level is completed and saved",
                   [&](Platform&) {
                       if (!settled(WindowId::A7_LEVEL_SUMMARY)) return false;
                       EXPECT_EQ(playerProfile().level_basic, 1);
                       EXPECT_EQ(playerProfile().level_common, 1);
                       EXPECT_GE(playerProfile().score, 300);
                       EXPECT_NE(readUserFile("profile_0.lua").find("level_basic = 1"),
                                 std::string::npos);
                       profileScore = playerProfile().score;
                       return true;
                   }},
                  {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
                  {"the map; its Play enters the next level",
                   [&](Platform& p) { return mapPlay.step(p); }},
                  {"the next level's start card",
                   [&](Platform&) {
                       if (!settled(WindowId::A35_LEVEL_START)) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_basic_02");
                       return true;
                   }},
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
    frames = 0;
    game_run_testing::FrontRoad again;
    game_run_testing::StepScript resumed{
        {"the road", [&](Platform& p) { return again.step(p); }},
        {"the level the campaign stopped at",
         [&](Platform&) {
             if (!settled(WindowId::A35_LEVEL_START)) return false;
             EXPECT_EQ(level::levelContext().levelName, "level_0_basic_02");
             return true;
         }},
    };
    run(
        data,
        [&](Platform& p) {
            if (resumed.step(p)) zest::requestQuit();
        },
        2000);
    EXPECT_TRUE(resumed.done()) << "stopped at " << resumed.where();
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
    playLevel(data,
              {
                  {"one chain starts the clock",
                   [&](Platform& p) {
                       if (!playing()) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_reserve_01");
                       EXPECT_EQ(tasks::panel().slots[0].prizeKind, level::PrizeScore);
                       if (chainsDragged == 0) {
                           playChains(p);
                           return false;
                       }
                       return !drag.running();
                   }},
                  {"nothing more is played: the clock runs out into the failed card",
                   [&](Platform& p) {
                       // Nothing happens meanwhile: twice the step.
                       p.setFixedDelta(0.04f);
                       if (level::G_INTERFACE::state().winRequested) {
                           ADD_FAILURE() << "the level was won";
                           zest::requestQuit();
                       }
                       if (!settled(WindowId::A36_LEVEL_FAILED) ||
                           !shell::takesInput(level_windows::A36_LEVEL_FAILED::dialog()))
                           return false;
                       EXPECT_LE(level::G_INT_TIMER::panel().remaining, 0.0f);
                       EXPECT_FALSE(tasks::panel().slots[0].reached);
                       skip = level_windows::A36_LEVEL_FAILED::skipButton();
                       if (!skip) {
                           ADD_FAILURE() << "the failed card has no skip button";
                           zest::requestQuit();
                           return false;
                       }
                       p.injectMouse(skip->getWorld().x, skip->getWorld().y);
                       return true;
                   }},
                  {"the skip is clicked like a player does",
                   [&](Platform& p) { return clickWhen(p, true); }},
                  {"the map: the level counts as completed",
                   [&](Platform&) {
                       if (!settled(WindowId::A3_MAP)) return false;
                       EXPECT_EQ(playerProfile().skips, 1);
                       EXPECT_EQ(playerProfile().level_common, 5);
                       // The chapter's only reserve level is done: its extra
                       // levels come next.
                       EXPECT_EQ(playerProfile().level_type, 2);
                       EXPECT_EQ(playerProfile().level_reserve, 0);
                       // Outside basic levels the task's people are paid as
                       // score, and a reserve level brings no people: a skip
                       // credits none.
                       EXPECT_EQ(playerProfile().men, 30);
                       return true;
                   }},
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
    playLevel(data,
              {
                  {"some score, far from the task; then the time runs out",
                   [&](Platform&) {
                       if (!playing()) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_reserve_01");
                       // The people prize is a score prize outside basic levels.
                       EXPECT_EQ(tasks::panel().slots[0].prizeKind, level::PrizeScore);
                       EXPECT_EQ(tasks::panel().slots[0].prizeAmount, 1000);
                       score = playerProfile().score;
                       level::G_INT_TIMER::addScore(0, 200, 400, 300);
                       level::G_INTERFACE::state().failureRequested = true;
                       return true;
                   }},
                  {"the failed window's restart, once the window is live",
                   [&](Platform&) {
                       if (!settled(WindowId::A36_LEVEL_FAILED) ||
                           !shell::takesInput(level_windows::A36_LEVEL_FAILED::dialog()))
                           return false;
                       level_windows::A36_LEVEL_FAILED::onRestart();
                       return true;
                   }},
                  {"the level again, nothing of the lost try kept",
                   [&](Platform&) {
                       if (!settled(WindowId::A35_LEVEL_START)) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_reserve_01");
                       EXPECT_EQ(playerProfile().score, score);
                       EXPECT_EQ(level::G_INT_TIMER::panel().levelScore, 0);
                       EXPECT_FALSE(tasks::panel().slots[0].reached);
                       EXPECT_EQ(tasks::panel().counters.score, 0);
                       return true;
                   }},
              },
              3000);
    expectEndReachedCleanly();
}

}  // namespace
}  // namespace shell
