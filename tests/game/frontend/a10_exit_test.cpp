/*
 * Checks the exit question asked over the main menu, from its appearance to the answer. Opening it
 * covers the menu and slides the panels out; input counts only once the appear has ended. No and
 * Escape start a close, whose end uncovers the menu and brings the panels back, while closeNow
 * skips that last action. Yes starts the quit transition and leaves the dialog open beneath it.
 * The hint is compared with the one in the quit confirmation for the same start conditions.
 */
#include "frontend/a10_exit.h"

#include "frontend/a22_quit_confirm.h"
#include "frontend_fixture.h"
#include "shell/transitions.h"

namespace frontend {
namespace {

using testing_front::FrontendTest;
using W = shell::WindowId;

// Where the tests click and hover. An x of 600 at the same height lies on neither button.
constexpr float kExitYesX = 100, kExitNoX = 300, kButtonsY = 300;

// The main menu is opened first because the question is asked from it, and several tests check the
// menu's cover and panels afterwards.
class ExitTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        A2_MAIN_MENU::open(MenuEntrance::Loading);
    }
};

TEST_F(ExitTest, EscapeAndClicksWhileAppearingDoNothing) {
    platform->frameDelta = 0.01f;  // the appear takes ten frames
    A2_MAIN_MENU::onExit();
    id = W::A10_EXIT;
    escapeExit();
    clickExit(kExitNoX, kButtonsY);
    clickExit(kExitYesX, kButtonsY);
    EXPECT_TRUE(A10_EXIT::dialog().appearing);
    EXPECT_FALSE(A10_EXIT::dialog().closing);
    EXPECT_FALSE(shell::isTransitionRunning());
    // The first answer after the appear is taken.
    framesUntil(shell::dialogHandlers(shell::WindowId::A10_EXIT),
                [] { return shell::takesInput(A10_EXIT::dialog()); });
    escapeExit();
    EXPECT_TRUE(A10_EXIT::dialog().closing);
}

TEST_F(ExitTest, ASecondAnswerWhileClosingChangesNothingAndTheCloseEndRunsOnce) {
    openExitLive();
    escapeExit();
    ASSERT_TRUE(A10_EXIT::dialog().closing);
    // Kept to compare by identity: if a second answer started the close again, the window would
    // carry a new effect object, and the close would run longer.
    const zest::FxPtr closeFx = A10_EXIT::dialog().window->getFx();
    escapeExit();
    clickExit(kExitNoX, kButtonsY);
    EXPECT_EQ(A10_EXIT::dialog().window->getFx(), closeFx);
    exitFramesUntilClosed();
    EXPECT_TRUE(shell::isWindowClosed(W::A10_EXIT));
    EXPECT_FALSE(shell::isModalDialogOpen());
    EXPECT_FALSE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
}

TEST_F(ExitTest, CloseNowRunsNoAfterCloseAction) {
    // The dialog is torn down once while still appearing and once with its close already begun;
    // the after-close action must stay out in both.
    for (bool closingFirst : {false, true}) {
        SCOPED_TRACE(closingFirst ? "closing" : "appearing");
        A2_MAIN_MENU::onExit();
        if (closingFirst) A10_EXIT::beginClose();
        A10_EXIT::closeNow();
        EXPECT_TRUE(shell::isWindowClosed(W::A10_EXIT));
        EXPECT_FALSE(shell::isModalDialogOpen());
        EXPECT_FALSE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
        // The panels were not called back: they still slide out.
        EXPECT_EQ(panelFx(), "a2_hide_main");
    }
}

TEST_F(ExitTest, AWindowNodeWithoutAnEffectOpensAndCloses) {
    // Without an appear effect there is nothing to wait for, so the dialog must take input after a
    // single frame instead of waiting for an end that never comes.
    appearFx.erase("a10_win");
    A2_MAIN_MENU::onExit();
    id = W::A10_EXIT;
    exitFrame();
    EXPECT_TRUE(shell::takesInput(A10_EXIT::dialog()));
    escapeExit();
    EXPECT_LE(exitFramesUntilClosed(), 3);  // its close effect, then closed
    EXPECT_TRUE(shell::isWindowClosed(W::A10_EXIT));
}

TEST_F(ExitTest, TheFigureFollowsTheMouseOverYesAndNo) {
    openExitLive();
    struct Case {
        float x;
        const char* shown;
    };
    // The buttons learn where they are in their first frame of input.
    keys({});
    exitFrame();
    // Straight from one button onto the other as well.
    const Case cases[] = {{kExitYesX, "a10_zeus_yes"}, {600, "a10_zeus_normal"},
                          {kExitNoX, "a10_zeus_no"},   {kExitYesX, "a10_zeus_yes"},
                          {kExitNoX, "a10_zeus_no"},   {600, "a10_zeus_normal"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        platform->mouseX = c.x;
        platform->mouseY = kButtonsY;
        keys({});
        exitFrame();
        // All three figures are checked each time, so that one left visible from the previous
        // button fails as well as one that is not shown.
        for (const char* figure : {"a10_zeus_normal", "a10_zeus_yes", "a10_zeus_no"})
            EXPECT_EQ(shown(figure), std::string(figure) == c.shown) << figure;
    }
}

TEST_F(ExitTest, YesQuitsThroughTheFadeWithTheQuestionStillDrawn) {
    openExitLive();
    clickExit(kExitYesX, kButtonsY);
    EXPECT_TRUE(shell::isTransitionBusy());
    EXPECT_EQ(shell::sceneTransition().kind, shell::TransitionKind::Quit);
    // Draw counts add up over frames, so a count that rises in the next frame proves that the
    // window is still being drawn during the fade.
    const int drawn = draws["a10_win"];
    exitFrame();
    EXPECT_TRUE(shell::isWindowOpen(W::A10_EXIT));
    EXPECT_GT(draws["a10_win"], drawn);
}

TEST_F(ExitTest, NoAndEscapeBringThePanelsBackAndTheMenuTakesInputAgain) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "No");
        openExitLive();
        EXPECT_TRUE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
        EXPECT_EQ(panelFx(), "a2_hide_main");
        if (byEscape)
            escapeExit();
        else
            clickExit(kExitNoX, kButtonsY);
        exitFramesUntilClosed();
        EXPECT_TRUE(shell::isWindowClosed(W::A10_EXIT));
        EXPECT_FALSE(shell::isCovered(shell::WindowId::A2_MAIN_MENU));
        EXPECT_FALSE(shell::isModalDialogOpen());
        // The show effect comes from the after-close action, so it also tells a finished close
        // from closeNow, which leaves the hide effect on the panels.
        EXPECT_EQ(panelFx(), "a2_show_main");
        // Escape in the menu asks again.
        keys({27});
        keys({});
        menuFrame();
        EXPECT_TRUE(shell::isWindowOpen(W::A10_EXIT));
        // The second pass has to start without a dialog, so the question that Escape has just
        // opened is removed at once.
        A10_EXIT::closeNow();
    }
}

// The line under the question says what leaving keeps: the city, where a
// player's game is saved as the game ends; else what is true of this start,
// a folder that cannot be written outweighing a missing player. The quit
// confirmation stands on the same plate and says the same.
TEST_F(ExitTest, TheHintSaysWhatLeavingKeepsAtThisStart) {
    useTexts(
        "texts.a10_exit = { hint_kept = 'kept', hint_no_player = 'no player', "
        "hint_unsaved = 'unsaved' }");
    struct Case {
        const char* start;
        bool folderWritable;
        int activePlayer;
        const char* hint;
    };
    // The last row settles the order of the two conditions: with no player and no writable folder
    // the hint is "unsaved", not "no player". An active player of -1 means none, and 0 is already
    // a valid one.
    const Case cases[] = {
        {"a player, a folder", true, 0, "kept"},
        {"no player yet", true, -1, "no player"},
        {"a folder that cannot be written", false, 0, "unsaved"},
        {"neither", false, -1, "unsaved"},
    };
    const auto quitHandlers = shell::dialogHandlers(W::A22_QUIT_CONFIRM);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        zest::setUserFolder(c.folderWritable ? userDir.path() : "");
        shell::playerList().active_num = c.activePlayer;
        // The dialog is opened anew for each case, after the folder and player are set, so its
        // hint is checked against this start and not the previous one.
        openExitLive();
        ASSERT_TRUE(A10_EXIT::hint());
        EXPECT_EQ(textOf(A10_EXIT::hint()), c.hint);
        EXPECT_EQ(A10_EXIT::hint()->getParent(), A10_EXIT::dialog().window.get());
        // The question is gone before the quit confirmation opens, so only one of the two dialogs
        // is up at a time.
        A10_EXIT::closeNow();

        ASSERT_TRUE(A22_QUIT_CONFIRM::open());
        ASSERT_TRUE(A22_QUIT_CONFIRM::hint());
        EXPECT_EQ(textOf(A22_QUIT_CONFIRM::hint()), c.hint);
        id = W::A22_QUIT_CONFIRM;
        // The appear is waited out before closing, and the close is run to its end, so the next
        // case begins with both dialogs closed.
        framesUntil(quitHandlers, [] { return shell::takesInput(A22_QUIT_CONFIRM::dialog()); });
        A22_QUIT_CONFIRM::beginClose();
        framesUntil(quitHandlers, [] { return shell::isWindowClosed(W::A22_QUIT_CONFIRM); });
        ASSERT_TRUE(shell::isWindowClosed(W::A22_QUIT_CONFIRM));
    }
}

}  // namespace
}  // namespace frontend
