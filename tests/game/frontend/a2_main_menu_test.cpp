/*
 * Drives the main menu through its buttons, Escape, the mouse and idle frames, and checks what it
 * opens, hides or starts. Tests set the player, profile and options first, since A2_MAIN_MENU
 * reads this shared state when it opens or when Play is pressed. Results are then read from the
 * open windows, the running scene transition, the panel effect and the covered flag. That flag
 * links the tests: a window over the menu sets it, and while it is set the menu ignores Escape.
 */
#include "frontend/a2_main_menu.h"

#include <lua.hpp>

#include "city/city_hooks.h"
#include "city/city_scene.h"
#include "frontend/a11_confirm.h"
#include "frontend/a15_continue.h"
#include "frontend/a16_player_name.h"
#include "frontend/a9_player_list.h"
#include "frontend_fixture.h"
#include "game/shell/hover_fixture.h"
#include "game/shell/open_windows.h"
#include "shell/intersect_areas.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "support/run_headless.h"
#include "support/temp_dir.h"

namespace frontend {
namespace {

using testing_front::FrontendTest;
using W = shell::WindowId;
using K = shell::TransitionKind;

class MainMenuTest : public FrontendTest {
protected:
    // Frames with no key until `ms` of frame time have passed.
    void runFor(int ms) {
        // Time is counted as 50 ms a frame and a remainder is rounded up: 400 gives eight frames,
        // 50 gives one, 0 gives none.
        for (int t = 0; t < ms; t += 50) {
            keys({});
            menuFrame();
        }
    }
};

TEST_F(MainMenuTest, PlayRoutesByThePlayerAndTheCampaign) {
    struct Case {
        const char* state;
        bool ending, player, playing, won;
        W opened;  // the window Play opens, or NONE when a transition is asked for
    };
    // The flags overlap on purpose, to pin which check comes first. An ended campaign wins over a
    // missing player, a missing player wins over a campaign in progress, and a won flag without a
    // campaign still leads to the difficulty window.
    const Case cases[] = {
        {"campaign ended, no player", true, false, false, false, W::NONE},
        {"no player", false, false, true, false, W::A9_PLAYER_LIST},
        {"no campaign", false, true, false, true, W::A20_DIFFICULTY},
        {"a campaign", false, true, true, false, W::A15_CONTINUE},
        {"a won campaign", false, true, true, true, W::A15_CONTINUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Every case needs a fresh game, because windows and transitions outlast a pass. The test
        // framework also runs SetUp before the body and TearDown after it, so both have to bear
        // running twice in a row.
        testing_support::freshStart();
        SetUp();
        // -1 means that no player is active; 0 picks the first slot.
        shell::playerList().active_num = c.player ? 0 : -1;
        A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
        // Without a player the menu opens this list by itself. It is closed here so that finding
        // it open later proves that Play opened it, and so that the snapshot below holds no list.
        shell::closeWindow(W::A9_PLAYER_LIST);
        const std::vector<int> before = testing_shell::openWindows();
        shell::playerProfile().is_game_ending = c.ending;
        shell::playerProfile().is_play = c.playing;
        shell::playerProfile().is_game_win = c.won;
        // Any value but 0 would do: it shows whether onPlay reset the mode or, on the way to the
        // final comic, left it alone.
        shell::gameOptions().gameMode = 3;
        A2_MAIN_MENU::onPlay();
        if (c.opened != W::NONE) {
            EXPECT_TRUE(shell::isWindowOpen(c.opened));
            EXPECT_TRUE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
            if (c.opened == W::A9_PLAYER_LIST) {
                EXPECT_TRUE(A9_PLAYER_LIST::fromPlay());
            }
            EXPECT_EQ(shell::gameOptions().gameMode, 0);
            EXPECT_FALSE(shell::isTransitionRunning());
            // The continue question asks for a new lap once the campaign is won.
            if (c.opened == W::A15_CONTINUE) {
                EXPECT_EQ(A15_CONTINUE::newLap(), c.won);
            }
        } else {
            // Comparing the whole set of windows catches any window opened by mistake, not just
            // the ones named in the table.
            EXPECT_EQ(testing_shell::openWindows(), before);
            EXPECT_EQ(shell::sceneTransition().kind, K::MainMenuToFinalComic);
            EXPECT_EQ(shell::gameOptions().gameMode, 3);  // kept
        }
        TearDown();
    }
}

TEST_F(MainMenuTest, AChosenDifficultyStartsTheLevelAndClosesTheContinueQuestion) {
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    A15_CONTINUE::open(ContinueForm::Continue);
    // Both questions are stacked over the menu, so one startPlay has to close the two of them and
    // uncover the menu.
    A11_CONFIRM::open(ConfirmKind::NewGame, 0);
    A2_MAIN_MENU::startPlay(PlayStep::Start);
    EXPECT_TRUE(shell::isWindowClosed(W::A11_CONFIRM));
    EXPECT_TRUE(shell::isWindowClosed(W::A15_CONTINUE));
    EXPECT_FALSE(shell::isModalDialogOpen());
    EXPECT_FALSE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
    EXPECT_EQ(shell::sceneTransition().kind, K::MainMenuToLevel);
    // Any other step starts nothing.
    TearDown();
    // The first half left a transition running, which would make the last check fail whatever the
    // second startPlay did.
    testing_support::freshStart();
    SetUp();
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    A2_MAIN_MENU::startPlay(static_cast<PlayStep>(2));
    EXPECT_FALSE(shell::isTransitionRunning());
}

TEST_F(MainMenuTest, WithoutAPlayerTheListOpensAndGivesTheMenuBackWithThePlayerLine) {
    useTexts("texts.a16_player_add = { player_default = 'Player' }");
    // The new player's city is not built here.
    for (int o = 0; o < static_cast<int>(city::CityObject::Count); ++o)
        city::M_MAP::hooks(static_cast<city::CityObject>(o)).resetForProfile = [] {};
    shell::playerList() = shell::PlayerList();
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    EXPECT_EQ(textOf(A2_MAIN_MENU::playerLine()), "Make a player");
    EXPECT_TRUE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
    EXPECT_EQ(panelFx(), "a2_hide_main");
    // The list asks for a name at once; the default one is taken.
    ASSERT_TRUE(shell::isWindowOpen(W::A16_PLAYER_NAME));
    A16_PLAYER_NAME::close(false);
    // The limit of 20 frames turns a list that never closes into a failed check below instead of
    // an endless loop.
    for (int i = 0; i < 20 && shell::isWindowOpen(W::A9_PLAYER_LIST); ++i) {
        keys({});
        // Both windows run their frame step before either is drawn, the list ahead of the name
        // window in each round.
        for (auto step : {shell::dialogHandlers(shell::WindowId::A9_PLAYER_LIST).frame,
                          shell::dialogHandlers(shell::WindowId::A16_PLAYER_NAME).frame,
                          shell::dialogHandlers(shell::WindowId::A9_PLAYER_LIST).render,
                          shell::dialogHandlers(shell::WindowId::A16_PLAYER_NAME).render})
            step();
    }
    EXPECT_TRUE(shell::isWindowClosed(W::A9_PLAYER_LIST));
    EXPECT_FALSE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
    EXPECT_EQ(panelFx(), "a2_show_main");
    EXPECT_EQ(textOf(A2_MAIN_MENU::playerLine()), "Hello Player");
    // The menu opened the list here, not Play, so making the player leads back to the menu and not
    // on to a new game.
    EXPECT_FALSE(shell::isWindowOpen(W::A20_DIFFICULTY));  // no game started
}

TEST_F(MainMenuTest, TheGreetingSetsNoSecondMarkAfterANameThatEndsInOne) {
    useTexts("texts.a2_mainmenu.player_change = 'Welcome, %1%!'");
    // The name fills %1% and brings its own exclamation mark, so plain substitution would give
    // "Welcome, Ann 3x!!".
    shell::playerList().name[0] = "Ann 3x!";
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    EXPECT_EQ(textOf(A2_MAIN_MENU::playerLine()), "Welcome, Ann 3x!");
}

TEST_F(MainMenuTest, TheHighlightIsRenewedOnlyWhileNoCampaignRuns) {
    for (bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "a campaign" : "none");
        shell::playerProfile().is_play = playing;
        A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
        // Kept to compare identity later: a renewed highlight is a different node, not the same
        // one changed.
        const zest::NodePtr first = A2_MAIN_MENU::highlightHolder()->getChild(0);
        EXPECT_EQ(first->isVisible(), !playing);
        runFor(400);  // two blink pauses
        const zest::NodePtr now = A2_MAIN_MENU::highlightHolder()->getChild(0);
        // The new node replaces the old one; without the removal the holder would gain a child at
        // each renewal.
        EXPECT_EQ(A2_MAIN_MENU::highlightHolder()->getChildCount(), 1);
        EXPECT_EQ(now != first, !playing);
        EXPECT_EQ(now->isVisible(), !playing);
    }
}

TEST_F(MainMenuTest, EscapeOpensTheExitQuestionUnlessSomethingCoversTheMenu) {
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    shell::setCovered(shell::WindowId::A2_MAIN_MENU, true);
    // 27 is Escape. It goes down and comes up again before the menu's single frame, so that frame
    // meets a finished key press.
    keys({27});
    keys({});
    menuFrame();
    EXPECT_TRUE(shell::isWindowClosed(W::A10_EXIT));
    shell::setCovered(shell::WindowId::A2_MAIN_MENU, false);
    keys({27});
    keys({});
    menuFrame();
    EXPECT_TRUE(shell::isWindowOpen(W::A10_EXIT));
    EXPECT_TRUE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
    EXPECT_EQ(panelFx(), "a2_hide_main");
    A10_EXIT::closeNow();
}

TEST_F(MainMenuTest, TheCityBehindLosesTheMouseUnderTheMenuAndGetsItBack) {
    testing_support::TempDir dir;
    dir.write("intersects.lua",
              "a2_mainmenu = { all_interface = { nr = 1, sx = 0, sy = 0, "
              "rect = { {0, 0, 200, 200} } } }");
    hover_testing::useHoverAreas(dir.path() + "/");
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    // All three points lie inside the 200 by 200 area, and each gets one frame for the menu to
    // notice the mouse.
    for (float x : {50.f, 60.f, 70.f}) {
        platform->mouseX = x;
        platform->mouseY = 50;
        runFor(50);
    }
    EXPECT_FALSE(city::M_MAP::state().inputEnabled);
    EXPECT_TRUE(A2_MAIN_MENU::mapInputHeld());
    // A window over the menu that gives the city its input back as it opens
    // (the view does) leaves the menu's hold as it was; back on the menu, the
    // city still does not answer the mouse on its panels, which it asks the
    // menu about itself.
    shell::setCovered(W::A2_MAIN_MENU, true);
    city::M_MAP::enableInput();
    EXPECT_FALSE(city::pointerOnPanel()) << "what covers the menu holds the mouse itself";
    shell::setCovered(W::A2_MAIN_MENU, false);
    // The mouse has not moved since 70, 50, so one uncovered frame is enough for the panel to
    // count as pointed at again.
    runFor(50);
    EXPECT_TRUE(A2_MAIN_MENU::mapInputHeld());
    EXPECT_TRUE(city::pointerOnPanel());
    // Both points are right of the area's edge at 200, so the menu lets go and the city's input
    // returns.
    for (float x : {500.f, 600.f}) {
        platform->mouseX = x;
        runFor(50);
    }
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
    EXPECT_FALSE(A2_MAIN_MENU::mapInputHeld());
    EXPECT_FALSE(city::pointerOnPanel());
    // The order matters: the areas are loaded again after the test's folder is dropped, so later
    // tests do not hit-test against this one's rectangle.
    hover_testing::clearSharedConfigDir();
    shell::loadIntersectAreas();
}

TEST_F(MainMenuTest, OptionsHideThePanelsAndHoldTheMenu) {
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    A2_MAIN_MENU::onOptions();
    EXPECT_TRUE(shell::isWindowOpen(shell::WindowId::A5_OPTIONS));
    EXPECT_TRUE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
    EXPECT_EQ(panelFx(), "a2_hide_main");
}

}  // namespace
}  // namespace frontend
