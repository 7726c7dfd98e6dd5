// The options: every control applies its change at once and only a change,
// the colour depth is announced for the next start, ok and Escape close with
// one log line, and the windows below (the main menu, the in-level menu) are
// held while it is open and given back after.
#include "frontend/a5_options.h"

#include <gtest/gtest.h>

#include "scrolls_fixture.h"
#include "z_config.h"

namespace frontend {
namespace {

using testing_front::ScrollsTest;
using W = shell::WindowId;

// Settings a test wants the controls to start from must be in place before openLive, since the
// controls take their values at the opening. Both helpers wait for a state to be reached and do
// not assert straight after the call, because a window needs frames to come in and to go.
class OptionsTest : public ScrollsTest {
protected:
    void openLive() {
        A5_OPTIONS::open();
        untilLive(A5_OPTIONS::dialog());
    }
    // Ok is pressed by a click at x 100 in the row at y 600; the button for the credits shares
    // that row at x 300.
    void closeByOk() {
        clickAll(100, 600);
        untilShut(W::A5_OPTIONS);
    }
};

TEST_F(OptionsTest, OpeningAndClosingChangesNothingButWritesTheLogLine) {
    // The two volumes differ, 40 and 60, so swapped sliders or swapped fields in the log line
    // would fail.
    shell::gameOptions().soundVolume = 40;
    shell::gameOptions().musicVolume = 60;
    shell::gameOptions().isCursorSystem = false;
    shell::playerProfile().is_show_tips = true;
    zest::engineConfig().fullscreen = false;
    zest::engineConfig().screenBpp = 32;
    // Volumes the sound groups do not hold: any call would show.
    zest::setSoundGroupVolume(0, 7);
    zest::setSoundGroupVolume(1, 9);
    // Nothing is reset between the rounds, so the second one also shows that closing by ok left
    // every control where it was.
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "ok");
        openLive();
        EXPECT_TRUE(shell::isModalDialogOpen());
        EXPECT_EQ(A5_OPTIONS::slider("a5_music")->getValue(), 60);
        EXPECT_EQ(A5_OPTIONS::slider("a5_sound")->getValue(), 40);
        // Item 0 is the system cursor, full screen, 16 bits and tips shown; item 1 is the opposite
        // choice. With the settings above that gives 1, 1, 1 and, for the tips, 0.
        EXPECT_EQ(A5_OPTIONS::list("a5_cursor")->getCurrent(), 1);
        EXPECT_EQ(A5_OPTIONS::list("a5_fullscreen")->getCurrent(), 1);
        EXPECT_EQ(A5_OPTIONS::list("a5_quality")->getCurrent(), 1);
        EXPECT_EQ(A5_OPTIONS::list("a5_tip")->getCurrent(), 0);
        if (byEscape) {
            escapeAll();
            untilShut(W::A5_OPTIONS);
        } else {
            closeByOk();
        }
        EXPECT_FALSE(shell::isWindowOpen(W::A5_OPTIONS));
        EXPECT_FALSE(shell::isModalDialogOpen());
    }
    // Group 0 is the sound and group 1 the music. Had opening or closing applied the options
    // again, these would read 40 and 60.
    EXPECT_EQ(groupVolume(0), 7);
    EXPECT_EQ(groupVolume(1), 9);
    EXPECT_EQ(shell::gameOptions().soundVolume, 40);
    EXPECT_FALSE(shell::gameOptions().isCursorSystem);
    EXPECT_FALSE(zest::engineConfig().fullscreen);
    EXPECT_EQ(zest::engineConfig().screenBpp, 32);
    EXPECT_FALSE(shell::isWindowOpen(W::A11_CONFIRM));
    // Switches are logged as 0 or 1. The whole log is compared, so each of the two rounds must add
    // exactly one line and the opening none.
    const std::string line =
        "++++++++++ OPTIONS: sound vol = 40, music vol = 60, fullscreen = 0, quality = 32, "
        "cursor sys = 0, tips = 1 ++++++++++\n";
    EXPECT_EQ(gameplayLog(), line + line);
}

TEST_F(OptionsTest, AVolumeMovedSetsItsGroupOnlyWhenItChanges) {
    shell::gameOptions().musicVolume = 50;
    shell::gameOptions().soundVolume = 50;
    zest::setSoundGroupVolume(0, 7);
    zest::setSoundGroupVolume(1, 9);
    openLive();
    // The option already holds 50, so this is no change, even though the group itself is at 9: the
    // move is judged by the setting and not by what the group plays.
    A5_OPTIONS::slider("a5_music")->setValue(50);
    EXPECT_EQ(groupVolume(1), 9);
    A5_OPTIONS::slider("a5_music")->setValue(80);
    EXPECT_EQ(groupVolume(1), 80);
    EXPECT_EQ(shell::gameOptions().musicVolume, 80);
    // Moving the music must leave the sound group at its marker value.
    EXPECT_EQ(groupVolume(0), 7);
    A5_OPTIONS::slider("a5_sound")->setValue(20);
    EXPECT_EQ(groupVolume(0), 20);
    EXPECT_EQ(shell::gameOptions().soundVolume, 20);
    // The sound volume has a second home in the engine's settings, and both must follow the
    // slider.
    EXPECT_EQ(zest::engineConfig().soundVolume, 20);
}

TEST_F(OptionsTest, TheSwitchesApplyAtOnceAndOnlyAChange) {
    zest::engineConfig().fullscreen = false;
    shell::gameOptions().isCursorSystem = true;
    shell::playerProfile().is_show_tips = true;
    openLive();
    // The fake window is put in step with the setting by hand, so the first switch starts from
    // windowed on both sides.
    platform->isWindowed = true;
    // The window item while windowed: nothing; full screen switches.
    A5_OPTIONS::list("a5_fullscreen")->select(1);
    EXPECT_FALSE(zest::engineConfig().fullscreen);
    A5_OPTIONS::list("a5_fullscreen")->select(0);
    EXPECT_TRUE(zest::engineConfig().fullscreen);
    EXPECT_FALSE(platform->isWindowed);
    // Full screen chosen while already in full screen must not toggle: a blind switch would bring
    // the window back here.
    A5_OPTIONS::list("a5_fullscreen")->select(0);
    EXPECT_TRUE(zest::engineConfig().fullscreen);
    A5_OPTIONS::list("a5_fullscreen")->select(1);
    EXPECT_TRUE(platform->isWindowed);
    // The game's cursor, remembered in the engine's settings.
    A5_OPTIONS::list("a5_cursor")->select(1);
    EXPECT_FALSE(shell::gameOptions().isCursorSystem);
    // The two flags are opposites: the system cursor off means the custom cursor on.
    EXPECT_TRUE(zest::engineConfig().customCursor);
    A5_OPTIONS::list("a5_tip")->select(1);
    EXPECT_FALSE(shell::playerProfile().is_show_tips);
}

// Full screen chosen where the window system does not carry it out (no
// window manager): the window stays, and the list goes back to say so.
TEST_F(OptionsTest, AFullScreenSwitchNotCarriedOutShowsTheWindowAsItIs) {
    zest::engineConfig().fullscreen = false;
    openLive();
    platform->isWindowed = true;
    // With this set the fake platform keeps isWindowed as it is when asked to switch, so the
    // setting and the list have to follow the window and not the request.
    platform->refusesSwitch = true;
    A5_OPTIONS::list("a5_fullscreen")->select(0);
    EXPECT_TRUE(platform->isWindowed);
    EXPECT_FALSE(zest::engineConfig().fullscreen);
    // The select above put the list on item 0; it must have been moved back to 1 without another
    // click.
    EXPECT_EQ(A5_OPTIONS::list("a5_fullscreen")->getCurrent(), 1);
}

TEST_F(OptionsTest, TheColourDepthIsAnnouncedEachTimeAndEndsWhereItBegan) {
    zest::engineConfig().screenBpp = 32;
    openLive();
    int announced = 0;
    // Starting from 32 bits, item 0 and then item 1 are both changes: 32 to 16, then 16 to 32.
    for (int item : {0, 1}) {
        A5_OPTIONS::list("a5_quality")->select(item);
        EXPECT_EQ(zest::engineConfig().screenBpp, item == 0 ? 16 : 32);
        // An ASSERT, because the steps below work on the notice's own dialog.
        ASSERT_TRUE(shell::isWindowOpen(W::A11_CONFIRM));
        EXPECT_EQ(A11_CONFIRM::kind(), ConfirmKind::RestartNeeded);
        ++announced;
        // The options take no input meanwhile: Escape closes only the notice.
        untilLive(A11_CONFIRM::dialog());
        EXPECT_TRUE(shell::isCovered(W::A5_OPTIONS));
        escapeAll();
        // Checked before the notice has gone, while the key could still have reached the options
        // beneath it.
        EXPECT_FALSE(A5_OPTIONS::dialog().closing);
        untilShut(W::A11_CONFIRM);
        EXPECT_FALSE(shell::isCovered(W::A5_OPTIONS));
    }
    // Going back to the starting depth is announced too: each choice is compared with the one
    // before it, not with the depth at the start.
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(zest::engineConfig().screenBpp, 32);
    // The same item again: nothing.
    A5_OPTIONS::list("a5_quality")->select(1);
    EXPECT_FALSE(shell::isWindowOpen(W::A11_CONFIRM));
}

TEST_F(OptionsTest, OverTheInLevelMenuItHoldsThatMenuAndShowsNoMainMenuPanels) {
    shell::openWindow(W::A4_INGAME);
    shell::playerProfile().is_show_tips = true;
    openLive();
    EXPECT_TRUE(shell::isCovered(W::A4_INGAME));
    A5_OPTIONS::list("a5_tip")->select(1);
    closeByOk();
    EXPECT_FALSE(shell::isCovered(W::A4_INGAME));
    EXPECT_FALSE(shell::playerProfile().is_show_tips);
    EXPECT_FALSE(shell::isWindowOpen(W::A2_MAIN_MENU));
    // Draws are counted by node name, so zero means the main menu's panel was not drawn in any
    // frame of this test.
    EXPECT_EQ(draws["a2_main"], 0);
}

TEST_F(OptionsTest, OverTheMainMenuItsPanelsSlideOutOnceAndBackAtTheClose) {
    A2_MAIN_MENU::open(MenuEntrance::Elsewhere);
    // The menu is covered at first while it comes in. Waiting this out makes the cover checked
    // after onOptions the work of the options.
    passAllUntil([] { return !shell::isCovered(W::A2_MAIN_MENU); }, 5);
    A2_MAIN_MENU::onOptions();
    EXPECT_TRUE(shell::isCovered(W::A2_MAIN_MENU));
    EXPECT_EQ(panelFx(), "a2_hide_main");
    untilLive(A5_OPTIONS::dialog());
    // Still the same effect once the options are live, so the panels have not been sent back in
    // meanwhile.
    EXPECT_EQ(panelFx(), "a2_hide_main");
    closeByOk();
    EXPECT_FALSE(shell::isCovered(W::A2_MAIN_MENU));
    EXPECT_EQ(panelFx(), "a2_show_main");
}

TEST_F(OptionsTest, TheCreditsHoldTheOptionsUntilTheyHaveClosed) {
    openLive();
    clickAll(300, 600);
    ASSERT_TRUE(shell::isWindowOpen(W::A12_CREDITS));
    EXPECT_TRUE(shell::isCovered(W::A5_OPTIONS));
    untilLive(A12_CREDITS::dialog());
    escapeAll();  // closes the credits only
    EXPECT_TRUE(A12_CREDITS::dialog().closing);
    EXPECT_FALSE(A5_OPTIONS::dialog().closing);
    // The credits are already closing here, but the cover is lifted only when they are shut;
    // otherwise one Escape could close both windows.
    EXPECT_TRUE(shell::isCovered(W::A5_OPTIONS));
    untilShut(W::A12_CREDITS);
    EXPECT_FALSE(shell::isCovered(W::A5_OPTIONS));
    EXPECT_TRUE(shell::takesInput(A5_OPTIONS::dialog()));
    // The options are still open, so the modal state must outlast the credits.
    EXPECT_TRUE(shell::isModalDialogOpen());
    closeByOk();
    EXPECT_FALSE(shell::isModalDialogOpen());
}

}  // namespace
}  // namespace frontend
