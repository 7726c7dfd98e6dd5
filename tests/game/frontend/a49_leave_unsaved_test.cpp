// Leaving the game while its files cannot be written: the save comes first,
// and when it fails the question before leaving unsaved.
#include "frontend/a49_leave_unsaved.h"

#include <cstdio>

#include "app/entry.h"
#include "frontend/a22_quit_confirm.h"
#include "frontend/high_scores.h"
#include "frontend_fixture.h"
#include "shell/player_profile.h"
#include "shell/save_data.h"
#include "shell/transitions.h"
#include "z_config.h"
#include "z_core.h"
#include "z_fx.h"
#include "z_safe_file.h"

namespace frontend {
namespace {

using testing_front::FrontendTest;
using W = shell::WindowId;

constexpr float kYesOfExitX = 100, kYesOfExitY = 300;
constexpr float kTryAgainX = 100, kLeaveAnywayX = 300, kAnswersY = 500;

class LeaveUnsavedTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        useTexts(R"(
local function button(name, x)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = 500, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("a49_retry", 100)
button("a49_leave", 300)
GUI.a49_leave_unsaved = { type = 6, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                          "a49_retry", "a49_leave" }
FX.a49_still_failing_app = { stopflags = 1, lifetime = 100 }
texts.a49_leave_unsaved = { still_failing = "Tried %1% times." }
for _, kind in ipairs({ "game", "players", "settings", "visit" }) do
    texts.a49_leave_unsaved["title_" .. kind] = kind .. " title"
    texts.a49_leave_unsaved["lost_" .. kind] = kind .. " lost"
end
)");
        appearFx.insert("a49_win");
        // What is on the disk before: the game's gold is not.
        userDir.write("profile_0.lua", "gold = 1;\n");
        shell::playerProfile().gold = 4321;
        A2_MAIN_MENU::open(MenuEntrance::Loading);
    }
    void TearDown() override {
        zest::setAtomicWriteFault(false);
        FrontendTest::TearDown();
    }

    static const shell::DialogHandlers& handlers() {
        static const shell::DialogHandlers h = shell::dialogHandlers(W::A49_LEAVE_UNSAVED);
        return h;
    }
    // The exit question's Yes with the disk failing: the question comes.
    void exitYesWhileSavesFail() {
        openExitLive();
        zest::setAtomicWriteFault(true);
        clickExit(kYesOfExitX, kYesOfExitY);
        ASSERT_TRUE(shell::isWindowOpen(W::A49_LEAVE_UNSAVED));
        id = W::A49_LEAVE_UNSAVED;
        framesUntil(handlers(), [] { return shell::takesInput(A49_LEAVE_UNSAVED::dialog()); });
    }
    bool profileSaved() {
        return userDir.read("profile_0.lua").find("\ngold = 4321;") != std::string::npos;
    }
    static bool quitFading() {
        return shell::isTransitionRunning() &&
               shell::sceneTransition().kind == shell::TransitionKind::Quit;
    }
    // A change since the files were written, and the kind leaving after it
    // would lose ("" for nothing).
    struct Change {
        const char* what;
        void (*apply)();
        const char* kind;
    };
    // The exit question's Yes with the disk failing: the game leaves without
    // asking when nothing would be lost, else the question says what.
    void expectLeavingToSay(const char* kind) {
        openExitLive();
        zest::setAtomicWriteFault(true);
        clickExit(kYesOfExitX, kYesOfExitY);
        if (*kind == '\0') {
            EXPECT_FALSE(shell::isWindowOpen(W::A49_LEAVE_UNSAVED));
            EXPECT_TRUE(quitFading());
            EXPECT_EQ(whatIsUnsaved(), Unsaved::Nothing);
            return;
        }
        ASSERT_TRUE(shell::isWindowOpen(W::A49_LEAVE_UNSAVED));
        EXPECT_EQ(textOf(A49_LEAVE_UNSAVED::titleText()), std::string(kind) + " title");
        EXPECT_EQ(textOf(A49_LEAVE_UNSAVED::unsavedText()), std::string(kind) + " lost");
    }
};

TEST_F(LeaveUnsavedTest, TheExitQuestionsYesSavesTheGameBeforeItFadesOut) {
    openExitLive();
    clickExit(kYesOfExitX, kYesOfExitY);
    EXPECT_TRUE(quitFading());
    EXPECT_TRUE(profileSaved());
    EXPECT_FALSE(shell::isWindowOpen(W::A49_LEAVE_UNSAVED));
}

// The question holds the exit until it is answered: Escape does nothing, a
// try again while the disk still fails says so and stays, each such try with
// a count of its own flashed in anew, and the failed save's own notice never
// comes besides.
TEST_F(LeaveUnsavedTest, WhileTheSaveFailsTheExitWaitsOnTheQuestionAndEachTryIsToldAnew) {
    exitYesWhileSavesFail();
    EXPECT_FALSE(shell::isTransitionRunning());
    EXPECT_FALSE(shell::saveFailureToTell());
    EXPECT_EQ(textOf(A49_LEAVE_UNSAVED::folderText()), userDir.path());
    EXPECT_FALSE(A49_LEAVE_UNSAVED::stillFailingLine()->isVisible());
    escape(handlers());
    EXPECT_FALSE(A49_LEAVE_UNSAVED::dialog().closing);
    for (const char* told : {"Tried 2 times.", "Tried 3 times."}) {
        SCOPED_TRACE(told);
        clickAt(kTryAgainX, kAnswersY, handlers());
        EXPECT_TRUE(shell::isWindowOpen(W::A49_LEAVE_UNSAVED));
        EXPECT_TRUE(shell::takesInput(A49_LEAVE_UNSAVED::dialog()));
        const zest::TextNodePtr line = A49_LEAVE_UNSAVED::stillFailingLine();
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(textOf(line), told);
        const zest::FxPtr flash = line->getFx();
        ASSERT_TRUE(flash);
        EXPECT_EQ(flash->name(), "a49_still_failing_app");
        EXPECT_FALSE(flash->isFinished());
        EXPECT_FALSE(shell::isTransitionRunning());
        EXPECT_FALSE(shell::saveFailureToTell());
        EXPECT_FALSE(profileSaved());
    }
}

// The question's words follow what would be lost, judged against what the
// last save put on the disk: the game played, the list of players, the
// settings, or only this visit's time played; a try that saves a part of it
// tells what is left. When the disk holds all that failed already, nothing
// is lost and the game leaves without asking.
TEST_F(LeaveUnsavedTest, TheWordsSayWhatWouldBeLostAndNothingLostAsksNothing) {
    const Change cases[] = {
        {"a level's gold", [] { shell::playerProfile().gold += 100; }, "game"},
        {"another player", [] { shell::playerList().name[1] = "Bob"; }, "players"},
        {"the music's volume",
         [] {
             shell::gameOptions().musicVolume = 7;
             shell::playerProfile().stat_playtime += 1000;
         },
         "settings"},
        {"the time played at the menu, an intro skipped",
         [] {
             shell::playerProfile().stat_playtime += 1000;
             shell::playerProfile().intro_reel_skip += 1;
         },
         "visit"},
        {"nothing", [] {}, ""},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        // The files as the last save left them.
        ASSERT_TRUE(saveTheGame());
        c.apply();
        expectLeavingToSay(c.kind);
    }
}

// At a first start none of the files is on the disk. One that still holds
// what the game started with loses nothing the player made, as the next start
// makes it again: leaving so asks nothing. A change made since is named as
// when the file is on the disk.
TEST_F(LeaveUnsavedTest, AFileNotOnTheDiskAtTheStartLosesNothingWhileItHoldsWhatItStartedWith) {
    const Change cases[] = {
        {"nothing", [] {}, ""},
        {"a player named",
         [] {
             shell::playerList().is_live[2] = true;
             shell::playerList().name[2] = "Bob";
         },
         "players"},
        {"the music's volume", [] { shell::gameOptions().musicVolume = 7; }, "settings"},
        {"the screen's colours", [] { zest::engineConfig().screenBpp = 16; }, "settings"},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        ASSERT_EQ(std::remove(userDir.file("profile_0.lua").c_str()), 0);
        shell::setDefaultPlayerList();  // no player yet
        noteFilesAtStart();
        c.apply();
        expectLeavingToSay(c.kind);
        EXPECT_TRUE(shell::saveFailing());
    }
}

// What one waiting file would lose, by the lines that differ from the file
// on the disk.
TEST_F(LeaveUnsavedTest, WhatAFileThatWaitsWouldLoseGoesByItsChangedLines) {
    const std::string profile = shell::profileFilePath(0);
    const std::string saved =
        "gold = 1;\nstat_playtime = 10;\nintro_reel_skip = 0;\n"
        "options_sound_volume = 50;\n";
    const std::string played =
        "gold = 2;\nstat_playtime = 10;\nintro_reel_skip = 0;\n"
        "options_sound_volume = 50;\n";
    const std::string visited =
        "gold = 1;\nstat_playtime = 99;\nintro_reel_skip = 1;\n"
        "options_sound_volume = 50;\n";
    const std::string quieter =
        "gold = 1;\nstat_playtime = 99;\nintro_reel_skip = 0;\n"
        "options_sound_volume = 5;\n";
    const std::string tipsOn = saved + "is_show_tips = 1;\n";
    const std::string tipsOff = visited + "is_show_tips = 0;\n";
    const std::string a = "a = 1;\n", b = "a = 2;\n";
    struct Case {
        const char* what;
        std::string path, text;
        const std::string* onDisk;
        Unsaved lost;
    };
    const Case cases[] = {
        {"a profile as saved", profile, saved, &saved, Unsaved::Nothing},
        {"a profile played", profile, played, &saved, Unsaved::Game},
        {"a profile visited", profile, visited, &saved, Unsaved::Visit},
        {"a profile's volume", profile, quieter, &saved, Unsaved::Settings},
        {"a profile's tips switched off", profile, tipsOff, &tipsOn, Unsaved::Settings},
        {"a profile with none on the disk", profile, saved, nullptr, Unsaved::Game},
        {"a profile's line gone", profile, visited.substr(visited.find('\n') + 1), &visited,
         Unsaved::Game},
        {"another player's profile", shell::profileFilePath(5), visited, &saved, Unsaved::Visit},
        {"the options", shell::optionsFilePath(), b, &a, Unsaved::Settings},
        {"the screen's settings", zest::configFilePath(), b, &a, Unsaved::Settings},
        {"the players", shell::playerListFilePath(), b, &a, Unsaved::Players},
        {"the high scores", userDir.path() + "/" + kHighScoresFile, b, &a, Unsaved::Game},
        {"the high scores as saved", userDir.path() + "/" + kHighScoresFile, a, &a,
         Unsaved::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(unsavedIn(c.path, c.text, c.onDisk), c.lost);
    }
}

// Both answers end the game the way it was leaving; only Leave anyway
// leaves the files unwritten.
TEST_F(LeaveUnsavedTest, TryAgainOnceThereIsRoomSavesAndLeavesLeaveAnywayLeavesUnsaved) {
    struct Case {
        const char* answer;
        float x;
        bool saved;
    };
    for (const Case& c :
         {Case{"try again", kTryAgainX, true}, Case{"leave anyway", kLeaveAnywayX, false}}) {
        SCOPED_TRACE(c.answer);
        startAfresh();
        exitYesWhileSavesFail();
        if (c.saved) zest::setAtomicWriteFault(false);
        clickAt(c.x, kAnswersY, handlers());
        EXPECT_TRUE(shell::isWindowClosed(W::A49_LEAVE_UNSAVED));
        EXPECT_TRUE(quitFading());
        EXPECT_EQ(profileSaved(), c.saved);
        EXPECT_EQ(shell::saveFailing(), !c.saved);
        EXPECT_EQ(A49_LEAVE_UNSAVED::leftUnsaved(), !c.saved);
        EXPECT_TRUE(shell::isWindowOpen(W::A10_EXIT));  // drawn under the fade
        EXPECT_FALSE(zest::quitRequested());
    }
}

// Closing the window while the quit confirmation asks: the game saves
// first. Asked again while the question stands, it goes at once.
TEST_F(LeaveUnsavedTest, ACloseRequestAsksFirstWhenTheSaveFailsThenLeavesAtOnce) {
    zest::setAtomicWriteFault(true);
    EXPECT_FALSE(app::onCloseRequest());
    ASSERT_TRUE(shell::isWindowOpen(W::A22_QUIT_CONFIRM));
    EXPECT_FALSE(app::onCloseRequest());
    EXPECT_TRUE(shell::isWindowOpen(W::A49_LEAVE_UNSAVED));
    EXPECT_FALSE(zest::quitRequested());
    EXPECT_TRUE(app::onCloseRequest());
    EXPECT_TRUE(A49_LEAVE_UNSAVED::leftUnsaved());
    EXPECT_FALSE(profileSaved());
}

// The quit confirmation's Yes and a close request over the comics or the
// exit question leave at once; when their save fails they ask first, and
// Leave anyway then ends the program at the end of the frame.
TEST_F(LeaveUnsavedTest, TheWaysOutThatEndAtOnceAskFirstWhenTheSaveFails) {
    struct Case {
        const char* road;
        void (*leave)();
    };
    const Case cases[] = {
        {"the quit confirmation's yes",
         [] {
             A22_QUIT_CONFIRM::open();
             A22_QUIT_CONFIRM::onYes();
         }},
        {"a close request over the comics",
         [] {
             shell::openWindow(W::A23_COMICS);
             A22_QUIT_CONFIRM::open();
         }},
        {"a close request over the exit question",
         [] {
             A10_EXIT::open();
             A22_QUIT_CONFIRM::open();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // The road before saved the game: the disk holds the older one again.
        userDir.write("profile_0.lua", "gold = 1;\n");
        EXPECT_EXIT(
            {
                zest::setAtomicWriteFault(true);
                c.leave();
                bool ok = shell::isWindowOpen(W::A49_LEAVE_UNSAVED) && !zest::quitRequested();
                A49_LEAVE_UNSAVED::onLeave();
                ok = ok && zest::quitRequested() && !shell::isTransitionRunning();
                std::exit(ok ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        EXPECT_EXIT(
            {
                c.leave();
                std::exit(zest::quitRequested() && profileSaved() &&
                                  !shell::isWindowOpen(W::A49_LEAVE_UNSAVED)
                              ? 0
                              : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
}  // namespace frontend
