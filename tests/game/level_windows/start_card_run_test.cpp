// The whole game, headless, from the loading screen into the first level:
// the level stands behind its start card, however long the card is shown,
// until the card's ok button is clicked.
#include <gtest/gtest.h>

#include "game/app/game_run_fixture.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "shell/content_folder.h"

namespace shell {
namespace {

using game_run_testing::GameRunTest;
using game_run_testing::kOnePlayer;
using zest::platform::Platform;

constexpr int kCardWaitFrames = 100;  // two seconds of 20 ms frames

TEST_F(GameRunTest, TheLevelStandsUntilTheStartCardsOkButtonIsClicked) {
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", kOnePlayer);
    game_run_testing::LevelEntry entry;
    game_run_testing::StartCardClick okClick;
    const level::LevelContext& c = level::levelContext();
    int liveFrames = 0;
    bool stood = true;
    game_run_testing::StepScript script{
        {"into the level", [&](Platform& p) { return entry.step(p); }},
        {"the card is up: nothing runs behind it",
         [&](Platform&) {
             if (!isWindowOpen(WindowId::A35_LEVEL_START) ||
                 !shell::takesInput(level_windows::A35_LEVEL_START::dialog()))
                 return false;
             stood = stood && c.levelPaused && !c.levelRunning &&
                     !level::G_INTERFACE::state().startPhase;
             return ++liveFrames == kCardWaitFrames;
         }},
        {"the ok button", [&](Platform& p) { return okClick.step(p); }},
        {"the start phase, then play", [&](Platform&) { return c.levelRunning && !c.levelPaused; }},
    };
    EXPECT_TRUE(runScript(zest::platform::currentDir(), script, 2000));
    EXPECT_EQ(liveFrames, kCardWaitFrames);
    EXPECT_TRUE(stood);
    const std::string log = readUserFile("game.log");
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

}  // namespace
}  // namespace shell
