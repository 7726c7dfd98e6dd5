/*
 * Drives the in-game menu without a screen: the fixture scripts held keys and clicks, and frames
 * run through the dialog handlers of the menu's window. The tests read state that several modules
 * share: open and covered windows, the level's pause flag, the live profile against the one kept
 * from the level's start, and the running scene transition. Input tests first run frames until the
 * dialog takes input. Leaving the level is checked for the rollback that comes with it, and the
 * trip to the treasures for a level that is still paused on return.
 */
#include "level_windows/a4_ingame.h"

#include "field/field_model.h"
#include "frontend/a25_treasures.h"
#include "level/menu_panels.h"
#include "level_windows/a14_abort.h"
#include "level_windows_fixture.h"
#include "support/run_headless.h"

namespace level_windows {
namespace {

using testing_windows::LevelWindowsTest;
namespace menu = A4_INGAME;
using K = shell::TransitionKind;
using W = shell::WindowId;

// The items of the test menus, left to right along y 500.
constexpr float kItemsY = 500;
// The enumerators of Item serve as the index, so their order has to match the order of the items:
// kResume (0) lies at x 100, kOptions (2) at 340 and kRestart (5) at 700.
float itemX(int index) { return 100.f + 120.f * index; }
enum Item { kResume, kAbort, kOptions, kTreasures, kHelp, kRestart };

class InGameMenuTest : public LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        id = W::A4_INGAME;
        shell::openWindow(W::LEVEL_SCREEN);
        level::levelContext().levelRunning = true;
        // A covered menu ignores clicks and Escape, so each test starts with the cover off.
        shell::setCovered(shell::WindowId::A4_INGAME, false);
    }
    void menuFrame() { frame(shell::dialogHandlers(shell::WindowId::A4_INGAME)); }
    // Runs frames after open() until the dialog accepts input; a click or Escape sent right after
    // open() could fall into the appear phase.
    void openLive() {
        menu::open();
        framesUntil(shell::dialogHandlers(shell::WindowId::A4_INGAME),
                    [] { return shell::takesInput(menu::dialog()); });
    }
    void click(Item item) {
        clickAt(itemX(item), kItemsY, shell::dialogHandlers(shell::WindowId::A4_INGAME));
    }
    // The running transition to its end, its curtains taking no time.
    static void finishTransition() {
        // Four steps at most: a transition that does not end fails the checks that follow instead
        // of hanging the run.
        for (int i = 0; i < 4 && shell::isTransitionRunning(); ++i) shell::stepTransition();
    }
};

TEST_F(InGameMenuTest, EscapeOnTheLevelOpensItAndCancelsTheChainBeingDrawn) {
    field::gameField().chainLength = 2;
    // Two key states in a row, 27 held and then nothing held, so the input pass below sees the key
    // as just released.
    keys({27});
    keys({});
    level::G_INT_MENU::input();
    EXPECT_TRUE(shell::isWindowOpen(W::A4_INGAME));
    EXPECT_EQ(field::gameField().chainLength, 0);
    EXPECT_TRUE(level::levelContext().levelPaused);
    EXPECT_TRUE(shell::isModalDialogOpen());
}

TEST_F(InGameMenuTest, EscapeAfterTheAppearClosesItAndTheLevelGoesOn) {
    openLive();
    escape(shell::dialogHandlers(shell::WindowId::A4_INGAME));
    EXPECT_TRUE(menu::dialog().closing);
    // Escape only marks the dialog as closing. The window, the pause and the modal state are let
    // go over later frames, so they are checked once the window is gone.
    framesUntil(shell::dialogHandlers(shell::WindowId::A4_INGAME),
                [] { return !shell::isWindowOpen(W::A4_INGAME); });
    EXPECT_FALSE(shell::isWindowOpen(W::A4_INGAME));
    EXPECT_FALSE(level::levelContext().levelPaused);
    EXPECT_FALSE(shell::isModalDialogOpen());
}

TEST_F(InGameMenuTest, WhileCoveredNeitherEscapeNorClicksReachIt) {
    openLive();
    shell::setCovered(shell::WindowId::A4_INGAME, true);
    // The counts gathered while the menu opened are cleared, so a count above 0 below can only
    // come from frames drawn under the cover.
    for (auto& d : draws) d.second = 0;
    escape(shell::dialogHandlers(shell::WindowId::A4_INGAME));
    click(kResume);
    EXPECT_FALSE(menu::dialog().closing);
    EXPECT_GT(draws["a4_win"], 0);  // still shown
    shell::setCovered(shell::WindowId::A4_INGAME, false);
    click(kResume);
    EXPECT_TRUE(menu::dialog().closing);
}

TEST_F(InGameMenuTest, TheButtonsOpenTheirDialogsOrLeave) {
    struct Case {
        const char* what;
        Item item;
        bool transition;
        // Read only when transition is true; in the other rows the value is a filler.
        K kind;
    };
    const Case cases[] = {
        {"options", kOptions, false, K::FadeInLogos},
        {"help", kHelp, false, K::FadeInLogos},
        {"abort", kAbort, false, K::FadeInLogos},
        {"treasures", kTreasures, true, K::InGameMenuToTreasures},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once before the body, so each pass first tears down
        // the previous state. The last pass is left to the framework's own TearDown.
        TearDown();
        testing_support::freshStart();
        SetUp();
        openLive();
        click(c.item);
        EXPECT_EQ(shell::isTransitionRunning(), c.transition);
        if (c.transition) {
            EXPECT_EQ(shell::sceneTransition().kind, c.kind);
        }
        // Abort asks first, the options and the help open, each over the menu.
        EXPECT_EQ(shell::isWindowOpen(W::A14_ABORT), c.item == kAbort);
        EXPECT_EQ(shell::isWindowOpen(W::A5_OPTIONS), c.item == kOptions);
        EXPECT_EQ(shell::isWindowOpen(W::A44_GAME_HELP), c.item == kHelp);
        if (c.item == kAbort || c.item == kOptions || c.item == kHelp) {
            EXPECT_TRUE(shell::isCovered(shell::WindowId::A4_INGAME));
        }
    }
}

TEST_F(InGameMenuTest, AbortingRollsTheLevelBackFirst) {
    // The profile from the level's start holds 100 and the live one 180. The click on abort must
    // leave 180, since the player may still say no; onYes brings back 100 and starts the way to
    // the main menu.
    shell::levelStartProfile().gold = 100;
    shell::playerProfile().gold = 180;
    level::levelContext().progressSaved = true;
    openLive();
    click(kAbort);
    EXPECT_EQ(shell::playerProfile().gold, 180);  // only asked so far
    level_windows::A14_ABORT::onYes();
    EXPECT_EQ(shell::playerProfile().gold, 100);
    EXPECT_EQ(shell::sceneTransition().kind, K::AbortedLevelToMainMenu);
}

TEST_F(InGameMenuTest, RestartIsOnlyInPuzzleLevelsAndRollsBackFirst) {
    struct Case {
        const char* mode;
        bool restarts;
    };
    // The same click in both modes: in a normal level the score stays 90 and no transition starts,
    // in a puzzle level the score returns to 10 and RestartLevel runs.
    for (const Case& c : {Case{"normal", false}, Case{"puzzle", true}}) {
        SCOPED_TRACE(c.mode);
        TearDown();
        testing_support::freshStart();
        SetUp();
        level::levelContext().levelModeName = c.mode;
        shell::levelStartProfile().score = 10;
        shell::playerProfile().score = 90;
        level::levelContext().progressSaved = true;
        openLive();
        click(kRestart);
        EXPECT_EQ(shell::isTransitionRunning(), c.restarts);
        EXPECT_EQ(shell::playerProfile().score, c.restarts ? 10 : 90);
        if (c.restarts) {
            EXPECT_EQ(shell::sceneTransition().kind, K::RestartLevel);
        }
    }
}

TEST_F(InGameMenuTest, ARestartWhileASceneChangeRunsRollsNothingBack) {
    level::levelContext().levelModeName = "puzzle";
    shell::levelStartProfile().score = 10;
    shell::playerProfile().score = 90;
    level::levelContext().progressSaved = true;
    openLive();
    // With a transition already running the restart cannot start its own, so a rollback here would
    // lose the 90 points without restarting anything. onRestart is called directly, so the result
    // does not depend on whether a click would get through.
    shell::requestTransition(K::TreasuresToInGameMenu);
    menu::onRestart();
    EXPECT_EQ(shell::playerProfile().score, 90);
    EXPECT_TRUE(level::levelContext().progressSaved);
}

TEST_F(InGameMenuTest, AfterTheTreasuresHallTheLevelIsStillPausedUnderTheLiveMenu) {
    openLive();
    click(kTreasures);
    finishTransition();
    EXPECT_FALSE(shell::isWindowOpen(W::A4_INGAME));
    EXPECT_FALSE(shell::isWindowOpen(W::LEVEL_SCREEN));
    EXPECT_TRUE(shell::isWindowOpen(W::A25_TREASURES));
    EXPECT_EQ(frontend::A25_TREASURES::HallEntry(), frontend::HallEntrance::InGameMenu);

    keys({27});
    keys({});
    frontend::A25_TREASURES::update();
    EXPECT_EQ(shell::sceneTransition().kind, K::TreasuresToInGameMenu);
    finishTransition();
    EXPECT_FALSE(shell::isWindowOpen(W::A25_TREASURES));
    EXPECT_TRUE(shell::isWindowOpen(W::LEVEL_SCREEN));
    EXPECT_TRUE(shell::isWindowOpen(W::A4_INGAME));
    EXPECT_TRUE(level::levelContext().levelPaused);
    EXPECT_TRUE(shell::isModalDialogOpen());
    // No frames are run after the return: the menu has to take input at once, unlike after a
    // normal open().
    EXPECT_TRUE(shell::takesInput(menu::dialog()));
    click(kResume);
    EXPECT_TRUE(menu::dialog().closing);
}

}  // namespace
}  // namespace level_windows
