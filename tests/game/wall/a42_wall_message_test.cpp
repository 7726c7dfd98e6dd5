// The wall's question window: abandoning a game at once or not at all, the
// wallpaper set only after a yes and only once the window has closed, the
// report that tells how it went, and the shadow the report shares with the
// question.
#include "wall/a42_wall_message.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "game/shell/dialog_below.h"
#include "game/wall/wall_fixture.h"
#include "platform/system.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "z_userdir.h"

namespace wall {
namespace {

using testing_wall::WallTest;
using W = shell::WindowId;

// The window's close takes two 50 ms frames; a stand-in for the desktop's
// settings program on PATH notes its arguments (or there is none).
class WallMessageTest : public WallTest {
protected:
    // PATH is cut down to the test's own bin folder, so a settings program installed on the
    // machine cannot be found and a test that installs none really runs without one. The old value
    // is copied into a string first, because setenv may invalidate the pointer that getenv
    // returned.
    void SetUp() override {
        WallTest::SetUp();
        useTexts("FX.win_dis_angle = { stopflags = 1, lifetime = 100 }");
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (home.path() + "/bin").c_str(), 1);
        zest::setUserFolder(home.path());
        picture = home.write("athena.png", "stand-in");
        useTexts("TEXTURES = TEXTURES or {}; TEXTURES.wallpaper_preview_athena = { file = '" +
                 picture + "', id = 800 }");
        // The current hooks are read, one is replaced and the whole set is written back, so the
        // hooks that WallTest put in place stay as they are.
        WallHooks h = wallHooks();
        h.reportWallpaperUnavailable = [](bool pictureKept) {
            ++unavailableReports();
            reportedPictureKept() = pictureKept;
        };
        setWallHooks(h);
        // The counter is a function-local static and outlives the fixture object, so each test has
        // to zero it. The reported flag is not reset; it means something only after a report has
        // been counted.
        unavailableReports() = 0;
        desktop_ = std::make_unique<testing_support::ScopedEnv>("XDG_CURRENT_DESKTOP", "GNOME");
    }
    // Undoes SetUp from the end backwards. The desktop variable is held by a pointer so that it
    // can be given back here, before the base class takes its own part down.
    void TearDown() override {
        desktop_.reset();
        ::setenv("PATH", oldPath_.c_str(), 1);
        zest::setUserFolder("");
        WallTest::TearDown();
    }
    // A static function rather than a member, because the hook's lambda captures nothing and so
    // has no fixture object to write to.
    static int& unavailableReports() {
        static int n = 0;
        return n;
    }
    static bool& reportedPictureKept() {
        static bool kept = false;
        return kept;
    }
    // Writes a small shell script that appends each argument to the calls file on a line of its
    // own and then exits with the given code. A key followed by its value therefore shows up as
    // two neighbouring lines, which the placement check relies on.
    void installSettingsProgram(int exitCode) {
        const std::string p =
            home.write("bin/gsettings",
                       "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + home.path() +
                           "/calls'; done\nexit " + std::to_string(exitCode) + "\n");
        ::chmod(p.c_str(), 0755);
    }
    bool bitmapWritten() const { return zest::platform::fileExists(home.file("tavo.bmp")); }
    // Empty when the script has not run since the file was last removed, so comparing with ""
    // checks that the settings program was not started.
    std::string calls() const {
        return zest::platform::fileExists(home.file("calls")) ? home.read("calls") : "";
    }
    // The wall on athena's finished picture, the question asked and live.
    void askWallpaper() {
        openWall({0, 3, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
        idleFrame();
        clickSlot(1);
        clickWall(300, 700);
        // A fatal assertion leaves just this helper, not the test that called it, and it needs a
        // void return type.
        ASSERT_TRUE(asks(WallMessageSetWallpaper));
        wallFramesUntil([] { return shell::takesInput(A42_WALL_MESSAGE::dialog()); });
    }
    // Returns the number of frames run until the window was gone; the 10 bounds the wait. With the
    // 100 ms effect the count is 3: two frames of 50 ms and the one that ends the close.
    int untilClosed() {
        return wallFramesUntil([] { return !shell::isWindowOpen(W::A42_WALL_MESSAGE); }, 10);
    }

    testing_support::TempDir home;
    std::string picture;

private:
    std::string oldPath_;
    std::unique_ptr<testing_support::ScopedEnv> desktop_;
};

// The answer acts in two steps. The tubes swap and the game stops within the yes itself, while the
// wall's input stays off, first for the closing window and then for the abort's own pause, so both
// waits are checked one after the other.
TEST_F(WallMessageTest, YesAbandonsThePuzzleAtOnceAndTheWallWaitsForTheCloseAndThePause) {
    openWall({0, 1, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
    idleFrame();
    clickWall(600, 650);  // Play
    wallFramesUntil([] { return W_GAME_PUZZLE::state().playing; }, 100);
    escapeWall();
    ASSERT_TRUE(asks(WallMessageAbortPuzzle));
    EXPECT_TRUE(wallMessageOpen());
    EXPECT_TRUE(shell::isModalDialogOpen());
    wallFramesUntil([] { return shell::takesInput(A42_WALL_MESSAGE::dialog()); });
    answer(true);
    // The game's tube goes out and the hero tube comes in at once.
    EXPECT_TRUE(W_TUBE_PUZZLE::state().slide.hiding);
    EXPECT_FALSE(W_TUBE_HERO::state().slide.hiding);
    EXPECT_FALSE(W_GAME_PUZZLE::state().playing);
    EXPECT_FALSE(wallInputEnabled());
    EXPECT_TRUE(wallMessageOpen());  // still closing
    EXPECT_EQ(untilClosed(), 3);     // the effect's two frames and the end
    EXPECT_FALSE(wallMessageOpen());
    EXPECT_FALSE(shell::isModalDialogOpen());
    EXPECT_FALSE(wallInputEnabled());  // the abort's pause
    wallFramesUntil([] { return wallInputEnabled(); });
    EXPECT_TRUE(wallInputEnabled());
}

// The help's charge tells whether the puzzle was really held. It is read when the question
// appears, must be the same once the window has gone, and must grow again with the next frame. The
// loading time is set very high so that the charge still has room to grow at the end.
TEST_F(WallMessageTest, NoAndEscapeLeaveThePuzzleWhereItWasAndItsHelpChargesAgain) {
    useTables("a21_wall.puzzle_help_loading_time = 100000");
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "no");
        startAfresh();
        useTexts("FX.win_dis_angle = { stopflags = 1, lifetime = 100 }");
        useTables("a21_wall.puzzle_help_loading_time = 100000");
        openWall({0, 1, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
        idleFrame();
        clickWall(600, 650);
        wallFramesUntil([] { return W_GAME_PUZZLE::state().playing; }, 100);
        clickWall(150, 650);  // the tube's back button
        ASSERT_TRUE(asks(WallMessageAbortPuzzle));
        const int charged = W_TUBE_PUZZLE::state().helpElapsed;
        wallFramesUntil([] { return shell::takesInput(A42_WALL_MESSAGE::dialog()); });
        if (byEscape)
            escapeWall();
        else
            answer(false);
        // Escape has to count as a no, so both passes expect the same answer.
        EXPECT_FALSE(A42_WALL_MESSAGE::answeredYes());
        untilClosed();
        EXPECT_EQ(W_TUBE_PUZZLE::state().helpElapsed, charged);
        EXPECT_TRUE(W_GAME_PUZZLE::state().playing);
        EXPECT_FALSE(wallMessageOpen());
        idleFrame();
        EXPECT_GT(W_TUBE_PUZZLE::state().helpElapsed, charged);
    }
}

TEST_F(WallMessageTest, YesWritesTheBitmapAfterTheCloseSetsTheChosenPlacementAndReports) {
    installSettingsProgram(0);
    // moveList says whether the placement list is clicked before the question is asked. Without
    // the click the setting must be "stretched", and one click turns it into "centered".
    struct Case {
        const char* what;
        bool moveList;
        const char* placement;
    };
    for (const Case& c :
         {Case{"the list untouched", false, "stretched"}, Case{"centred", true, "centered"}}) {
        SCOPED_TRACE(c.what);
        // Both files from the pass before are removed below. The script appends, so an old calls
        // file would still hold the first pass's placement, and an old bitmap would make the check
        // during the close fail.
        startAfresh();
        useTexts("FX.win_dis_angle = { stopflags = 1, lifetime = 100 }");
        ::unlink(home.file("calls").c_str());
        ::unlink(home.file("tavo.bmp").c_str());
        openWall({0, 3, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
        idleFrame();
        clickSlot(1);
        if (c.moveList) clickWall(560, 700);
        clickWall(300, 700);
        ASSERT_TRUE(asks(WallMessageSetWallpaper));
        wallFramesUntil([] { return shell::takesInput(A42_WALL_MESSAGE::dialog()); });
        answer(true);
        // One frame of the two that the effect needs, so the window is still closing when the
        // bitmap is looked for.
        idleFrame();
        EXPECT_FALSE(bitmapWritten());  // the close effect still runs
        // The report uses the same window as the question, so an open window does not tell the two
        // apart; the kind does.
        wallFramesUntil([] { return A42_WALL_MESSAGE::kind() == WallMessageWallpaperSet; });
        EXPECT_TRUE(bitmapWritten());
        EXPECT_NE(calls().find(std::string("picture-options\n") + c.placement + "\n"),
                  std::string::npos)
            << calls();
        EXPECT_NE(calls().find("file://" + home.file("tavo.bmp")), std::string::npos);
        EXPECT_TRUE(asks(WallMessageWallpaperSet));
        EXPECT_TRUE(wallMessageOpen());
        EXPECT_EQ(unavailableReports(), 0);
        // Its ok (or Escape) only closes it.
        wallFramesUntil([] { return shell::takesInput(A42_WALL_MESSAGE::dialog()); });
        escapeWall();
        untilClosed();
        EXPECT_FALSE(wallMessageOpen());
        EXPECT_FALSE(shell::isWindowOpen(W::A42_WALL_MESSAGE));
    }
}

TEST_F(WallMessageTest, AWallpaperNotSetIsReportedAsSuchAndNeverAsSet) {
    struct Case {
        const char* what;
        int program;  // -1: no program
        const char* texture;
        bool written;
        const char* desktop;
        bool pictureKept;  // the report says where the picture is
    };
    // The picture counts as kept where the bitmap was written and no settings program ran. When
    // the program runs and fails, the bitmap is on disk as well, yet the report must say false, so
    // written and pictureKept differ in that row.
    const Case cases[] = {
        {"a desktop without the setting", -1, nullptr, true, "GNOME", true},
        {"a desktop that keeps its own wallpaper", 0, nullptr, true, "KDE", true},
        {"no desktop named", 0, nullptr, true, nullptr, true},
        {"a failing setting", 1, nullptr, true, "GNOME", false},
        {"no picture for the hero", 0, "TEXTURES.wallpaper_preview_athena = nil", false, "GNOME",
         false},
        {"a picture entry without a file", 0, "TEXTURES.wallpaper_preview_athena = { id = 800 }",
         false, "GNOME", false},
        {"a picture file missing", 0,
         "TEXTURES.wallpaper_preview_athena = { file = 'no/such.png', id = 800 }", false, "GNOME",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        // Overrides the fixture's GNOME for this pass and gives it back at the end of the pass.
        // The null pointer stands for no desktop named.
        testing_support::ScopedEnv desktop("XDG_CURRENT_DESKTOP", c.desktop);
        ::unlink(home.file("calls").c_str());
        // The bitmap and the program are removed as well, so that -1 means no program whatever
        // case ran before, and a bitmap found at the end was written in this pass.
        useTexts("FX.win_dis_angle = { stopflags = 1, lifetime = 100 }");
        ::unlink(home.file("bin/gsettings").c_str());
        ::unlink(home.file("tavo.bmp").c_str());
        if (c.program >= 0) installSettingsProgram(c.program);
        if (c.texture) useTexts(c.texture);
        unavailableReports() = 0;
        askWallpaper();
        answer(true);
        untilClosed();
        EXPECT_EQ(unavailableReports(), 1);
        EXPECT_EQ(reportedPictureKept(), c.pictureKept);
        EXPECT_FALSE(shell::isWindowOpen(W::A42_WALL_MESSAGE));
        EXPECT_EQ(bitmapWritten(), c.written);
        // Where the desktop keeps its own wallpaper it is not even asked.
        if (c.desktop && std::string(c.desktop) == "KDE") {
            EXPECT_EQ(calls(), "");
        }
        // Three cases replace athena's entry with nothing or with a broken one. The good entry is
        // put back so that the next case starts with a usable picture.
        useTexts("TEXTURES.wallpaper_preview_athena = { file = '" + picture + "', id = 800 }");
    }
}

TEST_F(WallMessageTest, NoOrEscapeToTheWallpaperWritesNothing) {
    installSettingsProgram(0);
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "no");
        startAfresh();
        askWallpaper();
        if (byEscape)
            escapeWall();
        else
            answer(false);
        untilClosed();
        // The bitmap is written after the close, so one more frame is run to let a late write show
        // itself before the checks.
        idleFrame();
        EXPECT_FALSE(bitmapWritten());
        EXPECT_EQ(calls(), "");
        EXPECT_FALSE(shell::isWindowOpen(W::A42_WALL_MESSAGE));
        EXPECT_EQ(unavailableReports(), 0);
    }
}

// The question and its report must agree on the shadow: one per frame over the wall alone, none
// when another dialog already lies below. The draw counter is a running total, so the test
// compares its value before and after a single frame.
TEST_F(WallMessageTest, TheReportDrawsItsShadowExactlyWhenTheQuestionDid) {
    installSettingsProgram(0);
    for (bool otherDialogOpen : {false, true}) {
        SCOPED_TRACE(otherDialogOpen ? "over another dialog" : "over the wall alone");
        startAfresh();
        useTexts("FX.win_dis_angle = { stopflags = 1, lifetime = 100 }");
        openWall({0, 3, 0, 0, 0, 0, 0, 0}, WallEntrance::MainMenu);
        idleFrame();
        clickSlot(1);
        // Made after the wall is set up and before the question is asked, so that it lies under
        // the question. It lives to the end of the pass, which is why a modal dialog is still open
        // in the last check.
        std::optional<testing_shell::DialogBelow> below;
        if (otherDialogOpen) below.emplace();
        clickWall(300, 700);
        ASSERT_TRUE(asks(WallMessageSetWallpaper));
        wallFramesUntil([] { return shell::takesInput(A42_WALL_MESSAGE::dialog()); });
        const int shadows = draws["windows_shadow"];
        idleFrame();
        EXPECT_EQ(draws["windows_shadow"] - shadows, otherDialogOpen ? 0 : 1);
        answer(true);
        wallFramesUntil([] { return A42_WALL_MESSAGE::kind() == WallMessageWallpaperSet; });
        ASSERT_TRUE(asks(WallMessageWallpaperSet));
        EXPECT_EQ(shell::standsOverAnother(A42_WALL_MESSAGE::dialog()), otherDialogOpen);
        const int before = draws["windows_shadow"];
        idleFrame();
        EXPECT_EQ(draws["windows_shadow"] - before, otherDialogOpen ? 0 : 1);
        escapeWall();
        untilClosed();
        EXPECT_EQ(shell::isModalDialogOpen(), otherDialogOpen);
    }
}

}  // namespace
}  // namespace wall
