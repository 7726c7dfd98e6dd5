// Windows 18, 41 and 46 have handlers but nothing opens them: the tests
// give them nodes by hand, as an opener would.
#include "frontend/handler_only_windows.h"

#include <cstdlib>

#include "app/window_passes.h"
#include "city_windows/a3_map.h"
#include "frontend/a18_show_again.h"
#include "frontend/a41_map_dialog.h"
#include "frontend/a46_level_dialog.h"
#include "game/shell/dialog_below.h"
#include "level_windows/a4_ingame.h"
#include "questions_fixture.h"
#include "support/run_headless.h"
#include "z_core.h"

namespace frontend {
namespace {

using testing_front::QuestionsTest;
using W = shell::WindowId;
using K = shell::TransitionKind;

// Opened the way the pattern opens a dialog.
void openByHand(shell::Dialog& w, const char* node) {
    // Registered and opened first, then given its nodes. With neither appearing nor closing set
    // and no cover, the dialog can take a key at once, so the tests need not wait for an entrance.
    shell::registerDialog(w);
    shell::openWindow(w.id);
    w.window = shell::createSceneNode(node);
    w.shadow = shell::createSceneNode("windows_shadow");
    w.menu.reset();
    w.appearing = w.closing = false;
    shell::setCovered(w.id, false);
}

TEST_F(QuestionsTest, TheShowAgainWindowClosesSilentlyAndGivesItsScreenBack) {
    struct Case {
        const char* over;
        bool overMenu;
    };
    // The flag picks the screen to give back: the in-level menu when it is true, otherwise the
    // city map, which also starts the transition to the level.
    for (const Case& c : {Case{"the in-game menu", true}, Case{"the city map", false}}) {
        SCOPED_TRACE(c.over);
        // The framework sets the fixture up once per test, but each round needs a clean state.
        // This tears down that set-up first, and the last SetUp here is paired with the
        // framework's own TearDown.
        TearDown();
        testing_support::freshStart();
        SetUp();
        appearFx.insert("a18_win");
        shell::Dialog& w = A18_SHOW_AGAIN::dialog();
        const testing_shell::DialogBelow below;
        openByHand(w, "a18_win");
        A18_SHOW_AGAIN::overMenu() = c.overMenu;
        // Both screens start covered, so the checks at the end show that one was freed and the
        // other left alone.
        shell::setCovered(W::A4_INGAME, true);
        shell::setCovered(W::A3_MAP, true);
        shell::playerProfile().is_show_help = false;
        const int sounds = anySoundPlayed();
        // Escape goes down in one step and up in the next, before the update that acts on it.
        keys({27});
        keys({});
        shell::dialogHandlers(shell::WindowId::A18_SHOW_AGAIN).update();
        EXPECT_TRUE(w.closing);
        EXPECT_EQ(anySoundPlayed(), sounds);
        // A dialog over it holds even its close.
        shell::setCovered(W::A18_SHOW_AGAIN, true);
        // Four frames pass without effect under the cover; the loop below allows the same number
        // once it is lifted, so the difference is the cover alone.
        for (int i = 0; i < 4; ++i) shell::dialogHandlers(shell::WindowId::A18_SHOW_AGAIN).frame();
        EXPECT_TRUE(shell::isWindowOpen(W::A18_SHOW_AGAIN));
        shell::setCovered(W::A18_SHOW_AGAIN, false);
        for (int i = 0; i < 4 && shell::isWindowOpen(W::A18_SHOW_AGAIN); ++i) {
            keys({});
            shell::dialogHandlers(shell::WindowId::A18_SHOW_AGAIN).frame();
        }
        EXPECT_TRUE(shell::isWindowClosed(W::A18_SHOW_AGAIN));
        EXPECT_TRUE(shell::playerProfile().is_show_help);  // no box ticked to stop it
        EXPECT_TRUE(shell::isModalDialogOpen());           // the one below stays
        EXPECT_EQ(shell::isCovered(shell::WindowId::A4_INGAME), !c.overMenu);
        EXPECT_EQ(shell::isCovered(shell::WindowId::A3_MAP), c.overMenu);
        EXPECT_EQ(shell::isTransitionRunning(), !c.overMenu);
        if (!c.overMenu) {
            EXPECT_EQ(shell::sceneTransition().kind, K::MapToLevel);
        }
    }
}

TEST_F(QuestionsTest, TheMapsBuildButtonClosesTheMapDialogOnlyWhenItIsOpen) {
    appearFx.insert("a41_win");
    shell::Dialog& w = A41_MAP_DIALOG::dialog();
    // The dialog is not open yet, so the button must leave its closing flag alone.
    city_windows::A3_MAP::onBuild();
    EXPECT_FALSE(w.closing);
    openByHand(w, "a41_win");
    // The state an opener would leave behind: map covered, city input off. Without it the checks
    // for both being given back would prove nothing.
    shell::setCovered(shell::WindowId::A3_MAP, true);
    city::M_MAP::disableInput();
    city_windows::A3_MAP::onBuild();
    EXPECT_TRUE(w.closing);
    EXPECT_EQ(w.window->getFx()->name(), "a41_win_dis");
    // The limit makes a window that never closes fail the check below instead of hanging the test.
    for (int i = 0; i < 4 && shell::isWindowOpen(W::A41_MAP_DIALOG); ++i) {
        keys({});
        shell::dialogHandlers(shell::WindowId::A41_MAP_DIALOG).frame();
    }
    EXPECT_TRUE(shell::isWindowClosed(W::A41_MAP_DIALOG));
    EXPECT_FALSE(shell::isCovered(shell::WindowId::A3_MAP));
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
}

TEST_F(QuestionsTest, EscapeInTheLevelDialogEndsTheProgram) {
    // The statement runs in a process of its own, so the request to quit cannot reach other tests.
    // The exit code carries the answer out: 0 if quitting was requested, 1 if not.
    EXPECT_EXIT(
        {
            openByHand(A46_LEVEL_DIALOG::dialog(), "a46_win");
            keys({27});
            keys({});
            shell::dialogHandlers(shell::WindowId::A46_LEVEL_DIALOG).update();
            std::exit(zest::quitRequested() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(QuestionsTest, Number19HasStepsThatDoNothing) {
    // Registration comes first, so that the update pass finds steps for number 19 once it is open.
    registerHandlerOnlyWindows();
    shell::openWindow(W::NO_WINDOW_19);
    EXPECT_TRUE(noWindowStep());
    // The pass must report true and go on with this window open, without closing it or asking to
    // quit.
    EXPECT_TRUE(app::updateWindows());
    EXPECT_TRUE(shell::isWindowOpen(W::NO_WINDOW_19));
    EXPECT_FALSE(zest::quitRequested());
}

}  // namespace
}  // namespace frontend
