// The hero wall in the whole game: the main menu's Heroes button puts the
// wall up with its tube, and Escape takes the player back to the menu.
#include <string>

#include "frontend/a2_main_menu.h"
#include "game/app/game_run_fixture.h"
#include "shell/content_folder.h"
#include "shell/window_config.h"
#include "wall/a21_wall.h"
#include "wall/tube_hero.h"
#include "wall/wall_back.h"
#include "z_unicode.h"

namespace shell {
namespace {

using game_run_testing::ButtonClick;
using game_run_testing::FrontRoad;
using game_run_testing::GameRunTest;
using zest::platform::Platform;

// An open window is not enough: the scene change must have ended and the wall must take input, or
// the Escape that follows could come too early.
bool wallReady() {
    return isWindowOpen(WindowId::A21_WALL) && !isTransitionRunning() && wall::wallInputEnabled();
}

TEST_F(GameRunTest, TheHeroesButtonOpensTheWallAndEscapeLeadsBackToTheMenu) {
    const std::string data = enterContentFolder();
    ASSERT_FALSE(data.empty());
    FrontRoad road;
    ButtonClick click;
    // No slot the test expects, so a run that never reaches the wall fails the check on it.
    int selected = -2;
    std::string name, closedName;
    bool tubeShown = false;
    int escapeFrames = 0;
    game_run_testing::StepScript script{
        {"to the main menu",
         [&](Platform& p) {
             // Asked before the road moves: with the menu ready, its next step would put the mouse
             // on Play and go on into a level.
             if (FrontRoad::menuReady()) return true;
             road.step(p);
             return false;
         }},
        {"Heroes",
         [&](Platform& p) { return click.step(p, frontend::A2_MAIN_MENU::button("a2_heroes")); }},
        {"the wall is up",
         [&](Platform&) {
             if (!wallReady()) return false;
             // Copied while the wall is up, since the checks run after the program has ended.
             selected = wall::W_TUBE_HERO::state().selected;
             const zest::TextNodePtr& text = wall::W_BACK::state().nameText;
             name = text ? zest::toNarrow(text->getWideText()) : "";
             closedName = frontText("a21_wall", "tube_hero_slot_close_name");
             tubeShown = wall::tubeDrawn(wall::W_TUBE_HERO::state().slide);
             return true;
         }},
        {"Escape",
         [&](Platform& p) {
             // The first call sees 0 and presses the key, the second sees 1, lets it go and ends
             // the step with the count at 2.
             p.injectKey(27, escapeFrames++ == 0);
             return escapeFrames == 2;
         }},
        {"back in the main menu",
         [&](Platform&) {
             return isWindowOpen(WindowId::A2_MAIN_MENU) && !isTransitionRunning() &&
                    !isWindowOpen(WindowId::A21_WALL);
         }},
    };
    // At 0.02 seconds a frame, 3000 frames give the run 60 seconds of game time.
    EXPECT_TRUE(runScript(data, script, 3000));
    EXPECT_EQ(selected, 0);  // a new player's slots are all locked
    EXPECT_EQ(name, closedName);
    EXPECT_TRUE(tubeShown);
    EXPECT_FALSE(isCovered(WindowId::A2_MAIN_MENU));
}

}  // namespace
}  // namespace shell
