/*
 * Checks what happens when the game is asked to close: over some windows it quits at once, over
 * others a question opens first. The first tests open the question directly or through
 * app::onCloseRequest and look at the quit flag, the modal flag and the windows below. The last
 * one runs the whole game with a script of steps, from the close request to the yes button, and
 * then reads the saved profile.
 */
#include "frontend/a22_quit_confirm.h"

#include <cstdlib>

#include "app/entry.h"
#include "game/app/game_run_fixture.h"
#include "questions_fixture.h"
#include "shell/player_list.h"
#include "z_core.h"
#include "z_input.h"

namespace frontend {
namespace {

using testing_front::QuestionsTest;
using W = shell::WindowId;

constexpr float kQuitYesX = 100, kQuitNoX = 300, kExitButtonsY = 300;

// Nothing lowers the engine's quit flag once it is raised, so each case runs
// in a child process and reports through its exit code.
TEST_F(QuestionsTest, OverTheLoadingTheComicsOrTheExitQuestionTheGameQuitsWithoutAsking) {
    struct Case {
        W below;
        bool quits;
    };
    const Case cases[] = {{W::A13_LOADING, true},   {W::A23_COMICS, true},
                          {W::A10_EXIT, true},      {W::A2_MAIN_MENU, false},
                          {W::LEVEL_SCREEN, false}, {W::A15_CONTINUE, false}};
    for (const Case& c : cases) {
        // The block runs in the child only, so neither the opened window nor the raised quit flag
        // reaches the next case. The parent sees just the exit code, which is why the checks are
        // folded into one bool. For A13_LOADING it needs the quit flag up, no question and no
        // modal dialog; for A2_MAIN_MENU it needs the reverse. open() must return true either way.
        EXPECT_EXIT(
            {
                shell::openWindow(c.below);
                const bool ok = A22_QUIT_CONFIRM::open() && zest::quitRequested() == c.quits &&
                                shell::isWindowOpen(W::A22_QUIT_CONFIRM) == !c.quits &&
                                shell::isModalDialogOpen() == !c.quits;
                std::exit(ok ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << "window " << shell::windowNumber(c.below);
    }
}

TEST_F(QuestionsTest, TheQuitQuestionDarkensOnlyTheBareMenu) {
    struct Case {
        const char* below;
        bool overDialog;
    };
    for (const Case& c : {Case{"the main menu", false}, Case{"the continue question", true}}) {
        SCOPED_TRACE(c.below);
        A2_MAIN_MENU::open(MenuEntrance::Loading);
        if (c.overDialog) A15_CONTINUE::open(ContinueForm::Continue);
        // Taken before the question opens, since the value differs with what lies below and only a
        // change would be wrong.
        const bool covered = shell::isCovered(shell::WindowId::A2_MAIN_MENU);
        A22_QUIT_CONFIRM::open();
        // Zeroed right before a single render call, so the count is the shadows of one frame: one
        // over the bare menu, none over another dialog.
        draws["windows_shadow"] = 0;
        shell::dialogHandlers(shell::WindowId::A22_QUIT_CONFIRM).render();
        EXPECT_EQ(draws["windows_shadow"], c.overDialog ? 0 : 1);
        EXPECT_EQ(shell::isCovered(shell::WindowId::A2_MAIN_MENU),
                  covered);  // no cover byte of its own
        // No gives the game back as it was.
        id = W::A22_QUIT_CONFIRM;
        // The click has to wait until the dialog takes input, and the closing needs further frames
        // before the window counts as closed.
        framesUntil(shell::dialogHandlers(shell::WindowId::A22_QUIT_CONFIRM),
                    [] { return shell::takesInput(A22_QUIT_CONFIRM::dialog()); });
        clickAt(kQuitNoX, kExitButtonsY, shell::dialogHandlers(shell::WindowId::A22_QUIT_CONFIRM));
        framesUntil(shell::dialogHandlers(shell::WindowId::A22_QUIT_CONFIRM),
                    [] { return shell::isWindowClosed(W::A22_QUIT_CONFIRM); });
        EXPECT_TRUE(shell::isWindowClosed(W::A22_QUIT_CONFIRM));
        EXPECT_EQ(shell::isModalDialogOpen(), c.overDialog);
        EXPECT_FALSE(zest::quitRequested());
        A15_CONTINUE::closeNow();
    }
}

// A false from onCloseRequest keeps the game running while the question is asked, and a true lets
// it end. The second request returns true although nobody has answered.
TEST_F(QuestionsTest, ASecondCloseRequestWhileItAsksLetsTheGameEnd) {
    A2_MAIN_MENU::open(MenuEntrance::Loading);
    EXPECT_FALSE(app::onCloseRequest());
    EXPECT_TRUE(shell::isWindowOpen(W::A22_QUIT_CONFIRM));
    EXPECT_TRUE(app::onCloseRequest());
    EXPECT_TRUE(shell::isWindowOpen(W::A22_QUIT_CONFIRM));  // the first never closes
}

using shell::game_run_testing::GameRunTest;
using shell::game_run_testing::kOnePlayer;
using zest::platform::Platform;

// Closing the game window in a level and answering yes: the level's gains
// are dropped and the totals it started with are what the player keeps.
TEST_F(GameRunTest, YesOnTheQuitQuestionDuringALevelSavesTheLevelStartTotals) {
    const std::string data = contentWith("");
    writeUserFile("profile_list.lua", kOnePlayer);
    int askedAt = -1;
    const shell::Dialog& w = A22_QUIT_CONFIRM::dialog();
    // Looked up anew at each call and tested for null before use, as the step may run before the
    // button can be found.
    auto yes = [&w] { return shell::getMenuItem<zest::Gui::Button>(w.menu, "a10_yes"); };
    shell::game_run_testing::StepScript script{
        {"a level with gains; the window is closed",
         [&](Platform& p) {
             if (!loadingDone()) return false;
             A13_LOADING::closeNow();
             shell::openWindow(W::LEVEL_SCREEN);
             // The running totals (990 and 77) differ from the level start ones (100 and 5), so
             // the saved file shows which pair was written.
             shell::playerProfile().score = 990;
             shell::playerProfile().gold = 77;
             shell::levelStartProfile().score = 100;
             shell::levelStartProfile().gold = 5;
             level::levelContext().progressSaved = true;
             askedAt = frames;
             p.injectCloseRequest();
             return true;
         }},
        {"the question's yes button",
         [&](Platform& p) {
             if (!shell::isWindowOpen(W::A22_QUIT_CONFIRM) || !shell::takesInput(w) || !yes())
                 return false;
             // The mouse is moved in one step and the button pressed and released in two more, so
             // that the game meets them one after the other.
             p.injectMouse(yes()->getWorld().x, yes()->getWorld().y);
             return true;
         }},
        {"pressed",
         [&](Platform& p) {
             p.injectKey(zest::kLeftButton, true);
             return true;
         }},
        {"let go",
         [&](Platform& p) {
             p.injectKey(zest::kLeftButton, false);
             return true;
         }},
    };
    // The answer ends the game by itself.
    run(data, [&](Platform& p) { script.step(p); });
    EXPECT_TRUE(script.done()) << "stopped at " << script.where();
    // The run must end soon after the request: if it was made in frame 12, the game is over before
    // frame 72.
    EXPECT_LT(frames, askedAt + 60);
    const std::string profile = readUserFile("profile_0.lua");
    // The semicolon belongs to the search, as without it a saved score of 1000 would match too.
    EXPECT_NE(profile.find("score = 100;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("gold = 5;"), std::string::npos) << profile;
}

}  // namespace
}  // namespace frontend
