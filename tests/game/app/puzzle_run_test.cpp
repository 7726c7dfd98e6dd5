// The picture puzzle in the whole game: a player whose second slot offers
// the puzzle goes from the main menu's Heroes to that puzzle, presses Play,
// waits for the help's charge, lets it solve the puzzle, and finds the
// opened picture with the hero tube back.
#include <string>

#include "frontend/a2_main_menu.h"
#include "game/app/game_run_fixture.h"
#include "shell/player_profile.h"
#include "wall/a21_wall.h"
#include "wall/game_puzzle.h"
#include "wall/pic_open.h"
#include "wall/tube_hero.h"
#include "wall/tube_puzzle.h"

namespace shell {
namespace {

using game_run_testing::ButtonClick;
using game_run_testing::FrontRoad;
using game_run_testing::GameRunTest;
using zest::platform::Platform;

bool wallTakesInput() {
    return isWindowOpen(WindowId::A21_WALL) && !isTransitionRunning() && wall::wallInputEnabled();
}

TEST_F(GameRunTest, APuzzleSlotIsPlayedToItsOpenedPictureWithTheHelp) {
    // The help charged in two seconds instead of twenty.
    const std::string data = contentWith("a21_wall.puzzle_help_loading_time = 2000");
    FrontRoad road;
    ButtonClick click;
    int selected = -1;
    bool puzzleShown = false, tubeOut = false;
    game_run_testing::StepScript script{
        {"to the main menu",
         [&](Platform& p) {
             if (FrontRoad::menuReady()) return true;
             road.step(p);
             return false;
         }},
        {"slot 1 offers its puzzle",
         [&](Platform&) {
             playerProfile().heroinfo_state[1] = wall::WallSlotPuzzle;
             return true;
         }},
        {"Heroes",
         [&](Platform& p) { return click.step(p, frontend::A2_MAIN_MENU::button("a2_heroes")); }},
        {"the puzzle is up",
         [&](Platform&) {
             if (!wallTakesInput()) return false;
             selected = wall::W_TUBE_HERO::state().selected;
             puzzleShown = wall::W_GAME_PUZZLE::isShown();
             return true;
         }},
        {"Play",
         [&](Platform& p) { return click.step(p, wall::W_GAME_PUZZLE::state().playButton); }},
        {"the help is charged",
         [&](Platform&) {
             if (!wall::W_GAME_PUZZLE::state().playing || !wall::wallInputEnabled() ||
                 !wall::W_TUBE_PUZZLE::state().helpReady)
                 return false;
             tubeOut = wall::tubeTakesInput(wall::W_TUBE_PUZZLE::state().slide);
             return true;
         }},
        {"the help",
         [&](Platform& p) { return click.step(p, wall::W_TUBE_PUZZLE::state().helpButton); }},
        {"the opened picture",
         [&](Platform&) {
             return wallTakesInput() && wall::W_PIC_OPEN::isShown() &&
                    wall::tubeTakesInput(wall::W_TUBE_HERO::state().slide);
         }},
    };
    EXPECT_TRUE(runScript(data, script, 4000));
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(puzzleShown);
    EXPECT_TRUE(tubeOut);
    EXPECT_EQ(playerProfile().heroinfo_state[1], wall::WallSlotCompleted);
    EXPECT_EQ(wall::W_PIC_OPEN::state().heroName, "athena");
    EXPECT_FALSE(wall::W_GAME_PUZZLE::isShown());
}

}  // namespace
}  // namespace shell
