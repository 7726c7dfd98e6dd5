// Windows 18, 41 and 46 have handlers but nothing opens them: the tests
// give them nodes by hand, as an opener would.
#include "frontend/handler_only_windows.h"

#include <cstdlib>

#include "app/window_passes.h"
#include "frontend/a18_show_again.h"
#include "frontend/a41_window.h"
#include "frontend/a46_window.h"
#include "level_windows/a4_ingame.h"
#include "questions_fixture.h"
#include "z_core.h"

namespace frontend {
namespace {

using testing_front::QuestionsTest;
using W = shell::WindowId;
using K = shell::TransitionKind;

// Opened the way the pattern opens a dialog, over another one.
void openByHand(WindowModule& w, const char* node) {
    shell::openWindow(w.id);
    w.window = shell::createSceneNode(node);
    w.shadow = shell::createSceneNode("windows_shadow");
    w.menu.reset();
    w.appearing = w.closing = w.busy = false;
    w.savedModal = true;
    shell::modalFlag() = true;
}

TEST_F(QuestionsTest, TheShowAgainWindowClosesSilentlyAndGivesItsScreenBack) {
    struct Case {
        const char* over;
        bool overMenu;
    };
    for (const Case& c : {Case{"the in-game menu", true}, Case{"the city map", false}}) {
        SCOPED_TRACE(c.over);
        shell::resetTransition();
        appearFx.insert("a18_win");
        WindowModule& w = A18_SHOW_AGAIN::window();
        openByHand(w, "a18_win");
        A18_SHOW_AGAIN::overMenu() = c.overMenu;
        level_windows::ingameMenuCovered() = city_windows::mapCovered() = true;
        shell::playerProfile().is_show_help = false;
        const int sounds = anySoundPlayed();
        keys({27});
        keys({});
        A18_SHOW_AGAIN::update();
        EXPECT_TRUE(w.closing);
        EXPECT_EQ(anySoundPlayed(), sounds);
        // A dialog over it holds even its close.
        w.busy = true;
        for (int i = 0; i < 4; ++i) A18_SHOW_AGAIN::frame();
        EXPECT_TRUE(shell::isWindowOpen(W::A18_SHOW_AGAIN));
        w.busy = false;
        for (int i = 0; i < 4 && shell::isWindowOpen(W::A18_SHOW_AGAIN); ++i) {
            keys({});
            A18_SHOW_AGAIN::frame();
        }
        EXPECT_TRUE(shell::isWindowClosed(W::A18_SHOW_AGAIN));
        EXPECT_TRUE(shell::playerProfile().is_show_help);  // no box ticked to stop it
        EXPECT_TRUE(shell::modalFlag());
        EXPECT_EQ(level_windows::ingameMenuCovered(), !c.overMenu);
        EXPECT_EQ(city_windows::mapCovered(), c.overMenu);
        EXPECT_EQ(shell::isTransitionRunning(), !c.overMenu);
        if (!c.overMenu) {
            EXPECT_EQ(shell::sceneTransition().kind, K::MapToLevel);
        }
    }
}

TEST_F(QuestionsTest, TheMapsBuildButtonClosesWindow41OnlyWhenItIsOpen) {
    appearFx.insert("a41_win");
    WindowModule& w = A41_WINDOW::window();
    city_windows::A3_MAP::onBuild();
    EXPECT_FALSE(w.closing);
    openByHand(w, "a41_win");
    city_windows::mapCovered() = true;
    city::M_MAP::disableInput();
    city_windows::A3_MAP::onBuild();
    EXPECT_TRUE(w.closing);
    EXPECT_EQ(w.window->getFx()->name(), "a41_win_dis");
    for (int i = 0; i < 4 && shell::isWindowOpen(W::A41_WINDOW); ++i) {
        keys({});
        A41_WINDOW::frame();
    }
    EXPECT_TRUE(shell::isWindowClosed(W::A41_WINDOW));
    EXPECT_FALSE(city_windows::mapCovered());
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
}

TEST_F(QuestionsTest, EscapeInWindow46EndsTheProgram) {
    EXPECT_EXIT(
        {
            openByHand(A46_WINDOW::window(), "a46_win");
            keys({27});
            keys({});
            A46_WINDOW::update();
            std::exit(zest::quitRequested() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(QuestionsTest, Window19HasStepsThatDoNothing) {
    registerHandlerOnlyWindows();
    shell::openWindow(W::EMPTY_WINDOW);
    EXPECT_TRUE(noWindowStep());
    EXPECT_TRUE(app::updateWindows());
    EXPECT_TRUE(shell::isWindowOpen(W::EMPTY_WINDOW));
    EXPECT_FALSE(zest::quitRequested());
}

}  // namespace
}  // namespace frontend
