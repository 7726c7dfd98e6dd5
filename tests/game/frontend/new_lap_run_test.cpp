// The campaign's end played through the shipped content: the final comics,
// then Play offers a new lap, which counts itself.
#include <string>

#include "frontend/a23_comics.h"
#include "frontend/a2_main_menu.h"
#include "game/app/game_run_fixture.h"
#include "shell/content_folder.h"
#include "shell/player_profile.h"

namespace shell {
namespace {

using game_run_testing::FrontRoad;
using zest::platform::Platform;

class NewLapRun : public game_run_testing::GameRunTest {};

// The player reached the end: Play shows the final comics (skipped by
// Escape once they allow it); back in the menu Play asks for a new lap,
// taken through the new-game question and the first difficulty. The new
// lap's first level starts with `lap` 1, and the game's end saves it.
TEST_F(NewLapRun, TheNewLapAfterTheFinalComicsCountsItself) {
    const std::string data = enterContentFolder();
    ASSERT_FALSE(data.empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    writeUserFile("profile_0.lua", "is_play = 1;\nis_game_ending = 1;\nchapter = 3;\n");
    FrontRoad toTheMenu, intoTheNewLap;
    game_run_testing::ButtonClick play;
    bool escapeDown = false;
    game_run_testing::StepScript script{
        {"the main menu",
         [&](Platform& p) {
             if (FrontRoad::menuReady()) return true;
             toTheMenu.step(p);
             return false;
         }},
        {"Play: the final comics",
         [&](Platform& p) { return play.step(p, frontend::A2_MAIN_MENU::button("a2_play")); }},
        {"the comics skipped",
         [&](Platform& p) {
             if (escapeDown) {
                 p.injectKey(27, false);
                 return true;
             }
             if (isTransitionRunning() || !isWindowOpen(WindowId::A23_COMICS) ||
                 !frontend::A23_COMICS::state().skipShown)
                 return false;
             p.injectKey(27, true);
             escapeDown = true;
             return false;
         }},
        {"back in the menu, the campaign won",
         [&](Platform&) {
             if (!FrontRoad::menuReady()) return false;
             EXPECT_TRUE(playerProfile().is_game_win);
             EXPECT_EQ(playerProfile().lap, 0);
             return true;
         }},
        {"Play, a new lap, yes, the first difficulty: the level",
         [&](Platform& p) { return intoTheNewLap.step(p); }},
        {"the new lap's first level",
         [&](Platform&) {
             EXPECT_EQ(playerProfile().lap, 1);
             EXPECT_FALSE(playerProfile().is_game_win);
             EXPECT_EQ(playerProfile().chapter, 0);
             return true;
         }},
    };
    EXPECT_TRUE(runScript(data, script, 3000));
    const std::string saved = readUserFile("profile_0.lua");
    EXPECT_NE(saved.find("\nlap = 1;\n"), std::string::npos) << saved;
}

}  // namespace
}  // namespace shell
