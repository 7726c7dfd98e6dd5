// The abort question over the in-game menu.
#include "level_windows/a14_abort.h"

#include "game/frontend/questions_fixture.h"
#include "level/level_context.h"
#include "level_windows/a4_ingame.h"
#include "support/temp_dir.h"
#include "z_userdir.h"

namespace level_windows {
namespace {

using frontend::testing_front::QuestionsTest;
using W = shell::WindowId;
using K = shell::TransitionKind;

// The question stands over an open in-game menu in a running level, so the set-up opens the level
// screen first and the menu after it.
class AbortTest : public QuestionsTest {
protected:
    void SetUp() override {
        QuestionsTest::SetUp();
        shell::openWindow(W::LEVEL_SCREEN);
        level::levelContext().levelRunning = true;
        A4_INGAME::open();
        // The menu starts uncovered, so a cover seen in a test comes from the question opening
        // over it.
        shell::setCovered(shell::WindowId::A4_INGAME, false);
    }
    void TearDown() override {
        A4_INGAME::closeNow();
        QuestionsTest::TearDown();
    }
};

TEST_F(AbortTest, YesAsksToLeaveLogsAndRollsTheLevelBackBeforeTheSceneChanges) {
    testing_support::TempDir dir;
    zest::setUserFolder(dir.path());
    shell::debugFlags().is_gamelog = true;
    // The level began with 100 gold and the player now holds 180. Yes has to drop the 80 gained
    // since, so 100 is expected below even with progressSaved set.
    shell::levelStartProfile().gold = 100;
    shell::playerProfile().gold = 180;
    level::levelContext().progressSaved = true;
    A14_ABORT::open();
    EXPECT_TRUE(shell::isCovered(shell::WindowId::A4_INGAME));
    untilLive(A14_ABORT::dialog());
    click(0);
    EXPECT_EQ(shell::sceneTransition().kind, K::AbortedLevelToMainMenu);
    EXPECT_NE(dir.read("gameplay.log").find("\n##### ABORT GAME #####\n"), std::string::npos);
    EXPECT_EQ(shell::playerProfile().gold, 100);
    // Nothing has switched yet: the level and both windows are still up.
    EXPECT_TRUE(shell::isWindowOpen(W::A14_ABORT));
    EXPECT_TRUE(shell::isWindowOpen(W::A4_INGAME));
    EXPECT_TRUE(shell::isWindowOpen(W::LEVEL_SCREEN));
    // The user folder and the log flag are global and outlive the test, so both are put back
    // before the temporary folder goes.
    zest::setUserFolder("");
    shell::debugFlags().is_gamelog = false;
}

TEST_F(AbortTest, NoOrEscapeGiveTheMenuBackAndTheShadowIsDrawnOverIt) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "No");
        A14_ABORT::open();
        // Zeroed after the open, so the count covers just the frames run until the dialog takes
        // input.
        draws["windows_shadow"] = 0;
        untilLive(A14_ABORT::dialog());
        EXPECT_GT(draws["windows_shadow"], 0);  // over the menu, a dialog too
        const int closeSounds = soundsPlayed("win_small_dis");
        if (byEscape)
            pressEscape();
        else
            click(1);
        // The sound belongs to the start of the close: it has already played once before
        // untilClosed runs the rest of the effect.
        EXPECT_EQ(soundsPlayed("win_small_dis"), closeSounds + 1);
        untilClosed(W::A14_ABORT);
        EXPECT_TRUE(shell::isWindowClosed(W::A14_ABORT));
        EXPECT_FALSE(shell::isCovered(shell::WindowId::A4_INGAME));
        EXPECT_TRUE(shell::isModalDialogOpen());  // the menu is still open
        EXPECT_FALSE(shell::isTransitionRunning());
    }
}

}  // namespace
}  // namespace level_windows
