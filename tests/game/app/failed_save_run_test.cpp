// The running game when its saves fail (a full disk, a folder made
// read-only): the player is told once, on screen, and the game saves again
// at its next chance, saying nothing more once that works.
#include <gtest/gtest.h>

#include <string>

#include "frontend/a48_save_failed.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level_run_fixture.h"
#include "level_windows/a7_level_summary.h"
#include "shell/dialog.h"
#include "summary_click.h"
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
