// The whole game, headless, from the loading screen into the first level:
// the level stands behind its start card, however long the card is shown,
// until the card's ok button is clicked.
#include <gtest/gtest.h>

#include "game/shell/game_run_fixture.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "shell/content_folder.h"

namespace shell {
namespace {

using game_run_testing::GameRunTest;
using game_run_testing::kOnePlayer;

constexpr int kWaitFrames = 100;  // two seconds of 20 ms frames

TEST_F(GameRunTest, TheLevelStandsUntilTheStartCardsOkButtonIsClicked) {
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", kOnePlayer);
    const std::string data = zest::platform::currentDir();
    game_run_testing::FrontRoad road;
    game_run_testing::StartCardClick okClick;
    int step = 0, liveFrames = 0;
    bool stood = true, played = false;
    run(
        data,
        [&](zest::platform::Platform& p) {
            const level::LevelContext& c = level::levelContext;
            switch (step) {
                case 0:  // the loading has ended: a key leads into the level
                    if (road.step(p)) ++step;
                    break;
                case 1:  // the card is up: nothing runs behind it
                    if (!isWindowOpen(WindowId::A35_LEVEL_START) ||
                        !level_windows::isLive(level_windows::A35_LEVEL_START::window()))
                        break;
                    stood = stood && c.levelPaused && !c.levelRunning &&
                            !level::G_INTERFACE::state.startPhase;
                    if (++liveFrames == kWaitFrames) ++step;
                    break;
                case 2:
                    if (okClick.step(p)) ++step;
                    break;
                case 3:  // the start phase, then play
                    if (c.levelRunning && !c.levelPaused) {
                        played = true;
                        zest::requestQuit();
                    }
                    break;
                default:
                    break;
            }
        },
        2000);
    EXPECT_EQ(liveFrames, kWaitFrames);
    EXPECT_TRUE(stood);
    EXPECT_TRUE(played) << "stopped at step " << step;
    const std::string log = readUserFile("game.log");
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

}  // namespace
}  // namespace shell
