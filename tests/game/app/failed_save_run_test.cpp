// The running game when its saves fail (a full disk, a folder made
// read-only): the player is told once, on screen, and the game saves again
// at its next chance, saying nothing more once that works. Leaving while it
// still fails asks first, and the end of the program always says it.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/a10_exit.h"
#include "frontend/a2_main_menu.h"
#include "frontend/a48_save_failed.h"
#include "frontend/a49_leave_unsaved.h"
#include "frontend/a9_player_list.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level_run_fixture.h"
#include "level_windows/a7_level_summary.h"
#include "shell/content_folder.h"
#include "shell/dialog.h"
#include "shell/node_fx.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/save_data.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "summary_click.h"
#include "support/redirected_stderr.h"
#include "z_safe_file.h"
#include "z_unicode.h"

namespace shell {
namespace {

using game_run_testing::kOnePlayer;

class FailedSaveRun : public game_run_testing::LevelRunTest {
protected:
    void TearDown() override {
        zest::setAtomicWriteFault(false);
        LevelRunTest::TearDown();
    }
    // Counts the notices opened, frame by frame.
    void watchNotice() {
        const bool open = isWindowOpen(WindowId::A48_SAVE_FAILED);
        if (open && !noticeWasOpen) ++notices;
        noticeWasOpen = open;
    }
    int notices = 0;
    bool noticeWasOpen = false;

    // ---- the Players window after a failed save ----------------------------

    // A player who owns every trophy (no award leads through the treasures
    // hall), with a game begun.
    static std::string savedGame(int gold) {
        std::string text = "is_play = 1;\ngold = " + std::to_string(gold) + ";\n";
        text += "is_trophy = { true";
        for (int t = 1; t < kTrophyCount; ++t) text += ",true";
        return text + " };\n";
    }
    static bool listLive() {
        return isWindowOpen(WindowId::A9_PLAYER_LIST) &&
               takesInput(frontend::A9_PLAYER_LIST::dialog()) && !isTransitionRunning();
    }
    static zest::Gui::ButtonPtr listButton(const char* name) {
        return getMenuItem<zest::Gui::Button>(frontend::A9_PLAYER_LIST::dialog().menu, name);
    }
    // The main menu is in, and its Players button answers.
    static bool menuLive() {
        return game_run_testing::FrontRoad::menuReady() &&
               !isWindowOpen(WindowId::A9_PLAYER_LIST) && !isWindowOpen(WindowId::A48_SAVE_FAILED);
    }
    // The steps from the start to the main menu: the level is won while the
    // disk fails, the notice is told and closed, the map is left by Escape.
    void addWinWithTheDiskFailingThenTheMenu(game_run_testing::StepScript& script) {
        const auto noticeLive = [] {
            return isWindowOpen(WindowId::A48_SAVE_FAILED) &&
                   takesInput(frontend::A48_SAVE_FAILED::dialog());
        };
        script
            .then("the disk fails, the level is won",
                  [this](Platform&) {
                      watchNotice();
                      if (!level::levelContext().levelRunning) return false;
                      zest::setAtomicWriteFault(true);
                      level::G_INTERFACE::state().winRequested = true;
                      return true;
                  })
            .then("the notice's Ok",
                  [this, noticeLive](Platform& p) {
                      watchNotice();
                      return noticeOk.step(p, noticeLive() || !noticeOk.idle()
                                                  ? frontend::A48_SAVE_FAILED::okButton()
                                                  : nullptr);
                  })
            .then("the summary's ok button",
                  [this](Platform& p) {
                      watchNotice();
                      return summaryClick.step(p);
                  })
            .then("Escape on the map: the main menu",
                  [this](Platform& p) {
                      watchNotice();
                      return escapeWhen(p, game_run_testing::mapPanelsAnswer());
                  })
            .then("the main menu is in, the profile on disk the one before the level",
                  [this](Platform&) {
                      watchNotice();
                      if (!menuLive()) return false;
                      EXPECT_EQ(readUserFile("profile_0.lua"), annBefore);
                      EXPECT_EQ(playerProfile().max_level, 1);
                      return true;
                  });
    }
    // The main menu's Players button, then, once the list is live, `then`
    // (a click of the list's own) until it is done and the menu is back.
    void addPlayersWindow(game_run_testing::StepScript& script, const std::string& what,
                          std::function<bool(Platform&)> inTheList) {
        script
            .then("Players: " + what,
                  [this](Platform& p) {
                      watchNotice();
                      return menuClick.step(p, menuClick.idle() && !menuLive()
                                                   ? nullptr
                                                   : frontend::A2_MAIN_MENU::button("a2_player"));
                  })
            .then(what,
                  [this, inTheList](Platform& p) {
                      watchNotice();
                      if (!listLive() && listClick.idle()) return false;
                      return inTheList(p);
                  })
            .then("the menu is back after " + what, [this](Platform&) {
                watchNotice();
                return menuLive();
            });
    }
    // A click on the list's button `name`.
    std::function<bool(Platform&)> listButtonClick(const char* name) {
        return [this, name](Platform& p) { return listClick.step(p, listButton(name)); };
    }
    // A click on slot `k`, then on ok.
    std::function<bool(Platform&)> choosePlayer(int k) {
        return [this, k](Platform& p) {
            if (playerList().active_num != k)
                return listClick.step(p, frontend::A9_PLAYER_LIST::slotButton(k)) && false;
            return listClick.step(p, listButton("a9_ok"));
        };
    }
    // The last step: the disk is back, and the game ends, saving.
    void addTheDiskIsBackAndTheGameEnds(game_run_testing::StepScript& script) {
        script.then("the disk is back; the game ends", [this](Platform&) {
            watchNotice();
            zest::setAtomicWriteFault(false);
            return true;
        });
    }

    // ---- leaving while the disk is full -------------------------------------

    static bool leaveQuestionLive() {
        return isWindowOpen(WindowId::A49_LEAVE_UNSAVED) &&
               takesInput(frontend::A49_LEAVE_UNSAVED::dialog());
    }
    static bool quitFading() {
        return isTransitionRunning() && sceneTransition().kind == TransitionKind::Quit;
    }
    // The main menu's Exit, the exit question's Yes: the game saves, which
    // fails, and asks. What the player sees then is checked.
    void addExitYesWhileTheDiskIsFull(game_run_testing::StepScript& script) {
        script
            .then("the main menu's Exit",
                  [this](Platform& p) {
                      watchNotice();
                      return menuClick.step(p, menuClick.idle() && !menuLive()
                                                   ? nullptr
                                                   : frontend::A2_MAIN_MENU::button("a2_exit"));
                  })
            .then("the exit question's Yes",
                  [this](Platform& p) {
                      watchNotice();
                      const Dialog& exit = frontend::A10_EXIT::dialog();
                      const bool live = isWindowOpen(WindowId::A10_EXIT) && takesInput(exit);
                      return answerClick.step(
                          p, answerClick.idle() && !live
                                 ? nullptr
                                 : getMenuItem<zest::Gui::Button>(exit.menu, "a10_yes"));
                  })
            .then("the question before leaving unsaved, over the exit question", [this](Platform&) {
                watchNotice();
                if (!leaveQuestionLive()) return false;
                EXPECT_TRUE(isWindowOpen(WindowId::A10_EXIT));
                EXPECT_FALSE(isTransitionRunning());
                EXPECT_EQ(readUserFile("profile_0.lua"), annBefore);
                const std::string shown =
                    zest::toNarrow(frontend::A49_LEAVE_UNSAVED::folderText()->getWideText());
                EXPECT_NE(shown.find("Tavolia 2"), std::string::npos) << shown;
                return true;
            });
    }
    // A click on the question's button `name`.
    std::function<bool(Platform&)> leaveAnswer(const char* name) {
        return [this, name](Platform& p) {
            watchNotice();
            return answerClick.step(p, answerClick.idle() && !leaveQuestionLive()
                                           ? nullptr
                                           : frontend::A49_LEAVE_UNSAVED::button(name));
        };
    }
    // Won while the disk fails, the notice told, the main menu.
    void startWithAWinWhileTheDiskFails(game_run_testing::StepScript& script) {
        writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
        annBefore = savedGame(700);
        writeUserFile("profile_0.lua", annBefore);
        addWinWithTheDiskFailingThenTheMenu(script);
    }
    // What the run wrote to the error stream about the save at its end.
    static int atExitLines(const std::string& told) {
        int n = 0;
        const std::string line = "Tavolia 2: Your progress could not be saved";
        for (std::size_t at = told.find(line); at != std::string::npos;
             at = told.find(line, at + 1))
            ++n;
        return n;
    }

    // The repro of the fault: won while the disk fails, the Players window
    // left by `button`, the disk back, the game ended.
    void playersWindowAfterAFailedSave(const char* button) {
        writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
        annBefore = savedGame(700);
        writeUserFile("profile_0.lua", annBefore);
        game_run_testing::StepScript script;
        addWinWithTheDiskFailingThenTheMenu(script);
        addPlayersWindow(script, button, listButtonClick(button));
        script.then("the won level is still in the game", [](Platform&) {
            EXPECT_EQ(playerProfile().max_level, 1);
            EXPECT_EQ(playerProfile().level_common, 1);
            return true;
        });
        addTheDiskIsBackAndTheGameEnds(script);
        playLevel(contentWith(""), std::move(script), 6000);
        EXPECT_TRUE(reached) << "stopped at " << stoppedAt();
        EXPECT_EQ(notices, 1);
        const std::string saved = readUserFile("profile_0.lua");
        EXPECT_NE(saved.find("\nmax_level = 1;"), std::string::npos) << saved;
        EXPECT_NE(saved.find("\nlevel_common = 1;"), std::string::npos) << saved;
    }

    // Ann's file as the run starts.
    std::string annBefore;
    game_run_testing::SummaryOkClick summaryClick;
    game_run_testing::ButtonClick noticeOk;
    game_run_testing::ButtonClick menuClick;
    game_run_testing::ButtonClick listClick;
    game_run_testing::ButtonClick answerClick;
};

// The save of a won level fails: the notice comes over the summary once,
// naming the folder, and holds the summary's input until its Ok; the file on
// disk is still the one saved before. With the disk back, the next level's
// save writes both levels' progress without another word.
TEST_F(FailedSaveRun, AFailedSaveIsToldOnceAndTheNextSaveWritesEverythingSilently) {
    // A player who owns every trophy: no award leads through the treasures hall.
    std::string before = "is_play = 1;\ngold = 700;\nis_trophy = { true";
    for (int t = 1; t < kTrophyCount; ++t) before += ",true";
    before += " };\n";
    writeUserFile("profile_list.lua", kOnePlayer);
    writeUserFile("profile_0.lua", before);
    game_run_testing::SummaryOkClick summaryClick;
    game_run_testing::ButtonClick noticeOk;
    game_run_testing::StartCardClick nextCard;
    const auto noticeLive = [] {
        return isWindowOpen(WindowId::A48_SAVE_FAILED) &&
               takesInput(frontend::A48_SAVE_FAILED::dialog());
    };
    playLevel(contentWith(""),
              {
                  {"the disk fails in the middle of the level, which is then won",
                   [&](Platform&) {
                       watchNotice();
                       if (!level::levelContext().levelRunning) return false;
                       zest::setAtomicWriteFault(true);
                       level::G_INTERFACE::state().winRequested = true;
                       return true;
                   }},
                  {"the notice comes over the summary, naming the folder",
                   [&](Platform&) {
                       watchNotice();
                       if (!noticeLive()) return false;
                       EXPECT_TRUE(isWindowOpen(WindowId::A7_LEVEL_SUMMARY));
                       const std::string shown =
                           zest::toNarrow(frontend::A48_SAVE_FAILED::folderText()->getWideText());
                       EXPECT_NE(shown.find("Tavolia 2"), std::string::npos) << shown;
                       EXPECT_EQ(readUserFile("profile_0.lua"), before);
                       return true;
                   }},
                  {"a click on the summary's ok beneath it goes nowhere",
                   [&](Platform& p) {
                       watchNotice();
                       summaryClick.step(p);
                       return summaryClick.clicks > 0;
                   }},
                  {"the notice's Ok",
                   [&](Platform& p) {
                       watchNotice();
                       if (framesInStep() == 1) {
                           EXPECT_FALSE(isTransitionRunning());
                           EXPECT_TRUE(isWindowOpen(WindowId::A7_LEVEL_SUMMARY));
                           EXPECT_FALSE(level_windows::A7_LEVEL_SUMMARY::rows().fastReveal());
                       }
                       return noticeOk.step(p, noticeLive() || !noticeOk.idle()
                                                   ? frontend::A48_SAVE_FAILED::okButton()
                                                   : nullptr);
                   }},
                  {"the summary's ok button",
                   [&](Platform& p) {
                       watchNotice();
                       return summaryClick.step(p);
                   }},
                  {"the map; the disk is back",
                   [&](Platform&) {
                       watchNotice();
                       if (!settled(WindowId::A3_MAP)) return false;
                       EXPECT_EQ(readUserFile("profile_0.lua"), before);
                       zest::setAtomicWriteFault(false);
                       return true;
                   }},
                  {"the map's Play",
                   [&](Platform& p) {
                       watchNotice();
                       return mapPlay.step(p);
                   }},
                  {"the next level's start card",
                   [&](Platform& p) {
                       watchNotice();
                       return nextCard.step(p);
                   }},
                  {"the next level is won",
                   [&](Platform&) {
                       watchNotice();
                       if (!level::levelContext().levelRunning) return false;
                       level::G_INTERFACE::state().winRequested = true;
                       return true;
                   }},
                  {"its summary a while, saved without a word",
                   [&](Platform&) {
                       watchNotice();
                       return isWindowOpen(WindowId::A7_LEVEL_SUMMARY) && framesInStep() > 40;
                   }},
              },
              6000);
    EXPECT_TRUE(reached) << "stopped at " << stoppedAt();
    EXPECT_EQ(notices, 1);
    const std::string saved = readUserFile("profile_0.lua");
    EXPECT_NE(saved.find("\nlevel_common = 2;"), std::string::npos) << saved;
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

// After a save that failed, the Players window and its Ok or Cancel keep the
// game in memory: the player's own file, older than what was won, is not
// read back over it. The game's end, with the disk back, saves the won level.
TEST_F(FailedSaveRun, OkInThePlayersWindowLosesNothingWonWhileSavesFail) {
    playersWindowAfterAFailedSave("a9_ok");
}

TEST_F(FailedSaveRun, CancelInThePlayersWindowLosesNothingWonWhileSavesFail) {
    playersWindowAfterAFailedSave("a9_cancel");
}

// A change of player while saves fail goes ahead at once and loses nothing:
// the leaving player's game waits in memory to be written, choosing that
// player again brings it back (not the older file), and the first save that
// gets through writes it, also when another player is playing by then.
TEST_F(FailedSaveRun, AChangeOfPlayerWhileSavesFailKeepsTheLeavingPlayersGameUntilItIsWritten) {
    writeUserFile("profile_list.lua",
                  "next_uin = 3;\nactive_num = 0;\nis_live = { 1,1,0,0,0,0 };\n"
                  "name = { \"Ann\",\"Bob\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };\n");
    annBefore = "uin = 1;\n" + savedGame(700);
    writeUserFile("profile_0.lua", annBefore);
    const std::string bob = "uin = 2;\n" + savedGame(321);
    writeUserFile("profile_1.lua", bob);
    game_run_testing::StepScript script;
    addWinWithTheDiskFailingThenTheMenu(script);
    addPlayersWindow(script, "Bob, then ok", choosePlayer(1));
    script.then("Bob plays; Ann's game waits", [this](Platform&) {
        EXPECT_EQ(playerProfile().uin, 2);
        EXPECT_EQ(playerProfile().gold, 321);
        EXPECT_EQ(playerProfile().max_level, 0);
        EXPECT_EQ(readUserFile("profile_0.lua"), annBefore);
        EXPECT_TRUE(saveFailing());
        return true;
    });
    addPlayersWindow(script, "Ann again, then ok", choosePlayer(0));
    script.then("Ann's won level is back, not her older file", [](Platform&) {
        EXPECT_EQ(playerProfile().uin, 1);
        EXPECT_EQ(playerProfile().max_level, 1);
        EXPECT_EQ(playerProfile().level_common, 1);
        return true;
    });
    addPlayersWindow(script, "Bob once more, then ok", choosePlayer(1));
    addTheDiskIsBackAndTheGameEnds(script);
    playLevel(contentWith(""), std::move(script), 8000);
    EXPECT_TRUE(reached) << "stopped at " << stoppedAt();
    EXPECT_EQ(notices, 1);
    // Bob's save at the end got through and took Ann's waiting game with it.
    const std::string ann = readUserFile("profile_0.lua");
    EXPECT_NE(ann.find("\nmax_level = 1;"), std::string::npos) << ann;
    EXPECT_EQ(ann.rfind("uin = 1;\n", 0), 0u) << ann;
    const std::string bobSaved = readUserFile("profile_1.lua");
    EXPECT_EQ(bobSaved.rfind("uin = 2;\n", 0), 0u) << bobSaved;
    EXPECT_NE(bobSaved.find("\ngold = 321;"), std::string::npos) << bobSaved;
    EXPECT_NE(readUserFile("profile_list.lua").find("active_num = 1;"), std::string::npos);
}

// The exit after a failed save that was told during play: the game still
// saves as it leaves, and when that fails too it says so and offers to try
// again (the notice does not come a second time). A try while the disk is
// full says it failed again; once there is room, the next writes the won
// level and the game fades out.
TEST_F(FailedSaveRun, TheExitAfterAFailedSaveAsksAndTryAgainWritesTheWonLevelOnceThereIsRoom) {
    game_run_testing::StepScript script;
    startWithAWinWhileTheDiskFails(script);
    addExitYesWhileTheDiskIsFull(script);
    script.then("try again while the disk is still full", leaveAnswer("a49_retry"))
        .then("it says so and stays",
              [this](Platform&) {
                  watchNotice();
                  EXPECT_TRUE(leaveQuestionLive());
                  EXPECT_TRUE(frontend::A49_LEAVE_UNSAVED::stillFailingLine()->isVisible());
                  EXPECT_FALSE(isTransitionRunning());
                  EXPECT_EQ(readUserFile("profile_0.lua"), annBefore);
                  zest::setAtomicWriteFault(false);  // room is made
                  return true;
              })
        .then("try again", leaveAnswer("a49_retry"))
        .then("the won level is on the disk; the game fades out", [this](Platform&) {
            watchNotice();
            EXPECT_FALSE(isWindowOpen(WindowId::A49_LEAVE_UNSAVED));
            EXPECT_TRUE(quitFading());
            const std::string saved = readUserFile("profile_0.lua");
            EXPECT_NE(saved.find("\nmax_level = 1;"), std::string::npos) << saved;
            EXPECT_NE(saved.find("\nlevel_common = 1;"), std::string::npos) << saved;
            return true;
        });
    testing_support::RedirectedStderr stderrOfTheRun;
    playLevel(contentWith(""), std::move(script), 6000);
    EXPECT_EQ(atExitLines(stderrOfTheRun.end()), 0);
    EXPECT_TRUE(reached) << "stopped at " << stoppedAt();
    EXPECT_EQ(notices, 1);
}

// The disk fills at the main menu right after the start, the files on it
// the game's own from its last save: nothing was played since, only the
// time at the menu and the intro skipped are counted. The exit's save fails
// and the question says so (the game is saved, this visit's time is not).
// Each Try again while the disk is still full is told with a count of its
// own, flashed in: two failed tries, two different frames. Once there is
// room the next try writes the visit and the game fades out.
TEST_F(FailedSaveRun, AtTheMenuRightAfterTheStartOnlyTheVisitIsLostAndEachFailedTryIsSeen) {
    namespace leave = frontend::A49_LEAVE_UNSAVED;
    // The shipped content with its art: the frames are read.
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    writeUserFile("profile_0.lua", savedGame(700));
    game_run_testing::MenuRoad menuRoad;
    std::vector<std::uint32_t> seen[2];
    int width = 0, height = 0, drawn = 0;
    const auto texts = [](const std::string& key) { return displayText("a49_leave_unsaved", key); };
    const auto textOf = [](const zest::TextNodePtr& t) { return zest::toNarrow(t->getWideText()); };
    game_run_testing::StepScript script{
        {"to the main menu", [&](Platform& p) { return menuRoad.step(p); }},
        {"the files as the game last saved them",
         [this](Platform&) {
             EXPECT_TRUE(frontend::saveTheGame());
             annBefore = readUserFile("profile_0.lua");
             return true;
         }},
        {"a second at the menu; the disk fills",
         [&script](Platform&) {
             if (script.framesInStep() < 50) return false;
             zest::setAtomicWriteFault(true);
             return true;
         }},
    };
    addExitYesWhileTheDiskIsFull(script);
    script.then("it says that only this visit's time would be lost", [&](Platform&) {
        EXPECT_EQ(frontend::whatIsUnsaved(), frontend::Unsaved::Visit);
        EXPECT_EQ(textOf(leave::titleText()), texts("title_visit"));
        EXPECT_EQ(textOf(leave::unsavedText()), texts("lost_visit"));
        EXPECT_FALSE(texts("title_visit").empty());
        return true;
    });
    for (int k = 0; k < 2; ++k) {
        script.then("try again while the disk is still full", leaveAnswer("a49_retry"))
            .then("the count of tries, flashed in and settled, drawn", [&, k](Platform& p) {
                EXPECT_TRUE(leaveQuestionLive());
                EXPECT_FALSE(isTransitionRunning());
                const zest::TextNodePtr line = leave::stillFailingLine();
                EXPECT_TRUE(line->isVisible());
                if (!isNodeFxFinished(line)) return false;
                if (!drawQuads) {
                    drawQuads = true;
                    drawn = 0;
                    return false;
                }
                if (++drawn < 2) return false;
                EXPECT_EQ(textOf(line), formatText(texts("still_failing"), k + 2));
                EXPECT_TRUE(p.readFrame(seen[k], width, height));
                drawQuads = false;
                return true;
            });
    }
    script
        .then("room is made",
              [](Platform&) {
                  zest::setAtomicWriteFault(false);
                  return true;
              })
        .then("try again", leaveAnswer("a49_retry"))
        .then("the visit is on the disk; the game fades out", [this](Platform&) {
            EXPECT_FALSE(isWindowOpen(WindowId::A49_LEAVE_UNSAVED));
            EXPECT_TRUE(quitFading());
            EXPECT_NE(readUserFile("profile_0.lua"), annBefore);
            return true;
        });
    testing_support::RedirectedStderr stderrOfTheRun;
    EXPECT_TRUE(runScript(zest::platform::currentDir(), script, 6000));
    EXPECT_EQ(atExitLines(stderrOfTheRun.end()), 0);
    ASSERT_EQ(width, 1024);
    ASSERT_EQ(seen[0].size(), seen[1].size());
    // The line's band, under the folder's line and over the buttons: its
    // count is drawn otherwise.
    int differing = 0;
    for (int y = 384 + 60; y < 384 + 85; ++y)
        for (int x = 512 - 250; x < 512 + 250; ++x)
            differing += seen[0][static_cast<size_t>(y) * 1024 + x] !=
                         seen[1][static_cast<size_t>(y) * 1024 + x];
    EXPECT_GT(differing, 20);
}

// Leave anyway: the game fades out without its files, the error stream
// says once which folder could not be written, and the disk keeps the
// game from before the level.
TEST_F(FailedSaveRun, LeaveAnywayEndsTheGameUnsavedAndSaysSoOnTheErrorStream) {
    game_run_testing::StepScript script;
    startWithAWinWhileTheDiskFails(script);
    addExitYesWhileTheDiskIsFull(script);
    script.then("leave anyway", leaveAnswer("a49_leave"))
        .then("the game fades out", [this](Platform&) {
            watchNotice();
            EXPECT_FALSE(isWindowOpen(WindowId::A49_LEAVE_UNSAVED));
            return quitFading();
        });
    testing_support::RedirectedStderr stderrOfTheRun;
    playLevel(contentWith(""), std::move(script), 6000);
    EXPECT_EQ(atExitLines(stderrOfTheRun.end()), 1);
    EXPECT_TRUE(reached) << "stopped at " << stoppedAt();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(readUserFile("profile_0.lua"), annBefore);
}

// The system asks the game to end while the question stands: it ends at
// the next frame, without waiting for an answer, and the error stream says
// that the game could not be saved.
TEST_F(FailedSaveRun, AStopSignalWhileTheQuestionStandsEndsAtOnceAndSaysSoOnTheErrorStream) {
    game_run_testing::StepScript script;
    startWithAWinWhileTheDiskFails(script);
    addExitYesWhileTheDiskIsFull(script);
    int framesAfter = -1;
    script.then("SIGTERM", [&](Platform&) {
        watchNotice();
        if (framesAfter >= 0) {
            ++framesAfter;
            return false;
        }
        framesAfter = 0;
        raise(SIGTERM);
        return false;
    });
    testing_support::RedirectedStderr stderrOfTheRun;
    playLevel(contentWith(""), std::move(script), 6000);
    EXPECT_EQ(atExitLines(stderrOfTheRun.end()), 1);
    ASSERT_GE(framesAfter, 0) << "stopped at " << stoppedAt();
    EXPECT_LE(framesAfter, 1);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(readUserFile("profile_0.lua"), annBefore);
}

}  // namespace
}  // namespace shell
