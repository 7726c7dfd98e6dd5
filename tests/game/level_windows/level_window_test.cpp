// What a dialog over a running level adds to the shared steps, shown on the
// in-game menu: the level stands still while it is open and runs again
// however it closes, and the next open starts from a fresh tree.
#include "level_windows/level_window.h"

#include <optional>

#include "game/shell/dialog_below.h"
#include "level_windows/a4_ingame.h"
#include "level_windows_fixture.h"

namespace level_windows {
namespace {

using testing_windows::LevelWindowsTest;
namespace menu = A4_INGAME;

// Runs the in-game menu through its own handlers, frame by frame, on the fixture's fake platform.
// A test opens the menu, steps frames until it takes input or has closed, and compares the window,
// modal and pause flags along the way.
class LevelWindowTest : public LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        // frame() runs a pass only while the window in id is open, so id has to name the menu
        // before any stepping.
        id = shell::WindowId::A4_INGAME;
    }
    const shell::DialogHandlers steps = shell::dialogHandlers(shell::WindowId::A4_INGAME);
    // Stepping gives up after 20 frames and returns that count, so a menu that never goes live
    // cannot hang the test.
    int untilLive() {
        return framesUntil(steps, [] { return shell::takesInput(menu::dialog()); });
    }
    int untilClosed() {
        return framesUntil(steps, [] { return !shell::isWindowOpen(shell::WindowId::A4_INGAME); });
    }
};

TEST_F(LevelWindowTest, AWindowOverAnotherDialogDrawsNoShadowAndLeavesThatOneOpen) {
    for (bool modalBefore : {false, true}) {
        SCOPED_TRACE(modalBefore ? "over another dialog" : "alone");
        // The first round draws the shadow; without zeroing, its count would carry into the
        // second, which expects none.
        for (auto& d : draws) d.second = 0;
        std::optional<testing_shell::DialogBelow> below;
        // Lives to the end of the round, so the other dialog is still there for the modal check
        // after the menu has closed.
        if (modalBefore) below.emplace();
        menu::open();
        EXPECT_TRUE(shell::isModalDialogOpen());
        EXPECT_TRUE(level::levelContext().levelPaused);
        untilLive();
        EXPECT_GT(draws["a4_win"], 0);
        EXPECT_EQ(draws["windows_shadow"] > 0, !modalBefore);
        escape(steps);
        untilClosed();
        EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A4_INGAME));
        EXPECT_EQ(shell::isModalDialogOpen(), modalBefore);
        EXPECT_FALSE(level::levelContext().levelPaused);
    }
}

TEST_F(LevelWindowTest, CloseNowWhileAppearingThenOpenGivesAFreshTreeAndFlags) {
    menu::open();
    // Holding the old window keeps its address from being reused, so the comparison below cannot
    // match by chance.
    const zest::NodePtr first = menu::dialog().window;
    menu::closeNow();
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A4_INGAME));
    EXPECT_FALSE(shell::isModalDialogOpen());
    EXPECT_FALSE(level::levelContext().levelPaused);

    menu::open();
    EXPECT_NE(menu::dialog().window, first);
    EXPECT_TRUE(menu::dialog().appearing);
    EXPECT_FALSE(menu::dialog().closing);
    EXPECT_TRUE(shell::drawsShadow(menu::dialog()));
    // The appear effect lasts 100 ms, two frames of 50 ms, so a menu live at once would give a
    // smaller count.
    EXPECT_EQ(untilLive(), 3);
}

}  // namespace
}  // namespace level_windows
