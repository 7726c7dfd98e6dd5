// The running game, driven frame by frame with the mouse, along the road from
// a won level to the next one: the level is entered from the main menu and
// started, a win is forced, the summary card's click leads back to the city
// map, and the map card's click enters the level the campaign position names;
// neither the win nor a failure asks for content that is not there.
#include <gtest/gtest.h>

#include <string>

#include "city/building_slots.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level_run_fixture.h"
#include "shell/content_errors.h"
#include "shell/content_folder.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "summary_click.h"

namespace shell {
namespace {

using game_run_testing::kOnePlayer;

// A run from the shipped content with one player, driven by clicks.
class LevelEndRun : public game_run_testing::LevelRunTest {
protected:
    game_run_testing::SummaryOkClick summaryClick;
    int menuFrames = 0;
    std::string prepare() {
        EXPECT_FALSE(enterContentFolder().empty());
        writeUserFile("profile_list.lua", kOnePlayer);
        return zest::platform::currentDir();
    }
};

TEST_F(LevelEndRun, AWonLevelLeadsByTheMapIntoTheNextLevel) {
    const std::string data = prepare();
    run(
        data,
        [&](zest::platform::Platform& p) {
            if (!clickIntoLevel(p)) return;
            switch (step) {
                case 2:  // the level plays: its tasks are done
                    if (level::levelContext.levelRunning) {
                        EXPECT_EQ(level::levelContext.levelName, "level_0_basic_01");
                        level::G_INTERFACE::state.winRequested = true;
                        ++step;
                    }
                    break;
                case 3:  // the summary: its ok button leads on to the map
                    if (summaryClick.step(p)) ++step;
                    break;
                case 4:  // the map, the level left behind; the campaign moved on
                    if (!pressed && !settled(WindowId::A3_MAP)) break;
                    if (!pressed) {
                        EXPECT_TRUE(isWindowOpen(WindowId::M_MAP));
                        EXPECT_FALSE(isWindowOpen(WindowId::LEVEL_SCREEN));
                        EXPECT_FALSE(isWindowOpen(WindowId::A7_LEVEL_SUMMARY));
                        // The map bought the chapter's first offered building.
                        EXPECT_TRUE(playerProfile.is_map_build[0]);
                        EXPECT_TRUE(city::buildingSlot(0).isBuilt);
                        playerProfile.level_basic = 1;
                    }
                    if (clickWhen(p, true)) ++step;
                    break;
                case 5:  // the next level waits behind its start card
                    if (settled(WindowId::A35_LEVEL_START)) {
                        EXPECT_EQ(level::levelContext.levelName, "level_0_basic_02");
                        EXPECT_TRUE(isWindowOpen(WindowId::LEVEL_SCREEN));
                        EXPECT_FALSE(isWindowOpen(WindowId::A3_MAP));
                        EXPECT_FALSE(isWindowOpen(WindowId::M_MAP));
                        reached = true;
                        zest::requestQuit();
                    }
                    break;
                default:
                    break;
            }
        },
        3000);
    expectEndReachedCleanly();
}

// The demo content ends with chapter 0: once its medallion level is won, the
// campaign asks for the next chapter's first level, which is not there. The
// game says so in its log and brings the player back to the main menu, the
// won level kept in the profile on disk.
TEST_F(LevelEndRun, TheDemoChaptersLastLevelLeadsBackToTheMainMenu) {
    const std::string data = prepare();
    writeUserFile("profile_0.lua", "is_play = 1;\nchapter_med = { 1,0,0,0,0 };\n");
    run(
        data,
        [&](zest::platform::Platform& p) {
            // The level's end and the way back are long: a larger step, and
            // only every tenth frame drawn.
            p.setFixedDelta(0.05f);
            drawQuads = frames % 10 == 0;
            if (!clickIntoLevel(p)) return;
            switch (step) {
                case 2:  // the chapter's last level plays: its tasks are done
                    if (level::levelContext.levelRunning) {
                        EXPECT_EQ(level::levelContext.levelName, "level_0_med_01");
                        level::G_INTERFACE::state.winRequested = true;
                        ++step;
                    }
                    break;
                case 3:  // the summary's ok button leads on, by the hero wall, to the map
                    if (summaryClick.step(p)) ++step;
                    break;
                case 4:  // the map's card asks for the next level
                    if (!pressed && !settled(WindowId::A3_MAP)) break;
                    if (clickWhen(p, true)) ++step;
                    break;
                case 5:  // there is none: the main menu over the city
                    if (settled(WindowId::A2_MAIN_MENU)) {
                        EXPECT_TRUE(isWindowOpen(WindowId::M_MAP));
                        EXPECT_FALSE(isWindowOpen(WindowId::LEVEL_SCREEN));
                        EXPECT_FALSE(isWindowOpen(WindowId::A35_LEVEL_START));
                        EXPECT_FALSE(isWindowOpen(WindowId::A3_MAP));
                        ++step;
                    }
                    break;
                case 6:  // and the game goes on there
                    finishWhen(frames > 0 && settled(WindowId::A2_MAIN_MENU) && ++menuFrames > 50);
                    break;
                default:
                    break;
            }
        },
        4000);
    EXPECT_TRUE(reached) << "stopped at step " << step;
    EXPECT_FALSE(gameFailed());
    const std::string profile = readUserFile("profile_0.lua");
    EXPECT_NE(profile.find("chapter = 1;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("chapter_med = { 0,0,0,0,0 };"), std::string::npos) << profile;
    const std::string log = readUserFile("game.log");
    const size_t line = log.find("Critical  | level [level_1_basic_01] has no entry in [");
    EXPECT_NE(line, std::string::npos) << log;
    EXPECT_EQ(log.find("Critical", line + 1), std::string::npos) << log;  // the only one
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

TEST_F(LevelEndRun, AFailedLevelShowsItsSequenceWithNothingMissing) {
    const std::string data = prepare();
    run(
        data,
        [&](zest::platform::Platform& p) {
            if (!clickIntoLevel(p)) return;
            switch (step) {
                case 2:  // the level plays: its time runs out
                    if (level::levelContext.levelRunning) {
                        level::G_INTERFACE::state.failureRequested = true;
                        ++step;
                    }
                    break;
                case 3:
                    finishWhen(isWindowOpen(WindowId::A36_LEVEL_FAILED));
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
