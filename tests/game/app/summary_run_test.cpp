// The running game, driven frame by frame with the mouse, through the
// summary of a won level: the rows of a normal level reveal one by one and
// its ok button leads on to the map; a won puzzle level spins its three
// reels, pays, and only then lets its ok button lead on.
#include <gtest/gtest.h>

#include <string>

#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level_run_fixture.h"
#include "level_windows/a7_level_summary.h"
#include "shell/content_folder.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "summary_click.h"

namespace shell {
namespace {

namespace summary = level_windows::A7_LEVEL_SUMMARY;
using game_run_testing::StepScript;
using level_windows::SummaryRow;

class SummaryRun : public game_run_testing::LevelRunTest {
protected:
    // Enters the content folder first, so the current directory returned at the end is the data
    // path that playLevel gets. The player list is written either way; with a null profile no
    // profile_0.lua is written and the player starts with default values, at level_0_basic_01.
    std::string prepare(const char* profile) {
        EXPECT_FALSE(enterContentFolder().empty());
        writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
        if (profile) writeUserFile("profile_0.lua", profile);
        return zest::platform::currentDir();
    }
    // Once the level plays, it is won.
    static StepScript::Named winWhenPlaying(const char* levelName) {
        // Answers false each frame until the level runs, then checks the name and asks for the win
        // once, since a step that answers true is not called again.
        return {"the level plays: it is won", [levelName](Platform&) {
                    if (!level::levelContext().levelRunning) return false;
                    EXPECT_EQ(level::levelContext().levelName, levelName);
                    level::G_INTERFACE::state().winRequested = true;
                    return true;
                }};
    }
    // An open summary is not enough: while it is still appearing, its rows and buttons are not yet
    // judged or clicked.
    static bool summaryLive() {
        return settled(WindowId::A7_LEVEL_SUMMARY) && !summary::dialog().appearing;
    }

    game_run_testing::SummaryOkClick okClick;
};

TEST_F(SummaryRun, AWonLevelRevealsItsRowsAndItsOkButtonLeadsOn) {
    bool goldFirst = false;
    playLevel(prepare(nullptr),
              {
                  winWhenPlaying("level_0_basic_01"),
                  {"the rows come one by one, the gold first",
                   [&](Platform&) {
                       if (!summaryLive()) return false;
                       // This state lasts only while the reveal is under way, so it is looked for
                       // in each frame and remembered. Rows shown all at once would leave
                       // goldFirst false. The step injects no input, so the reveal has to finish
                       // without a click.
                       if (summary::rows().node(SummaryRow::GoldNum)->isVisible() &&
                           !summary::rows().node(SummaryRow::LevelResult)->isVisible())
                           goldFirst = true;
                       return summary::rows().revealDone();
                   }},
                  {"the ok button", [&](Platform& p) { return okClick.step(p); }},
                  {"the map",
                   [&](Platform&) {
                       if (!settled(WindowId::A3_MAP)) return false;
                       EXPECT_FALSE(isWindowOpen(WindowId::A7_LEVEL_SUMMARY));
                       EXPECT_EQ(playerProfile().level_common, 1);
                       return true;
                   }},
              },
              3000);
    expectEndReachedCleanly();
    EXPECT_TRUE(goldFirst);
    // Revealed without a click: one click on ok was enough.
    EXPECT_EQ(okClick.clicks, 1);
}

TEST_F(SummaryRun, AWonPuzzleLevelSpinsItsReelsPaysAndThenLeadsOn) {
    int goldBefore = 0;
    // The profile counts basic levels from 0 and level names count from 1, so level_basic = 2
    // enters level_0_basic_03.
    playLevel(prepare("is_play = 1;\nlevel_type = 0;\nlevel_basic = 2;\nlevel_common = 2;\n"
                      "max_level = 2;\n"),
              {
                  winWhenPlaying("level_0_basic_03"),
                  {"the spin button, clicked like a player does",
                   [&](Platform& p) {
                       // The twist button can still be null in a live summary, so the step waits
                       // for it before reading its place.
                       if (!summaryLive() || !summary::twistButton()) return false;
                       EXPECT_FALSE(summary::okButton()->isVisible());
                       // Winning alone does not complete a puzzle level: level_common stays 2 here
                       // and becomes 3 once the reels have finished.
                       EXPECT_EQ(playerProfile().level_common, 2);
                       // Read before the click, so that the later comparison covers the whole
                       // spin. That comparison also accepts a spin that leaves the gold unchanged.
                       goldBefore = playerProfile().gold;
                       // Only the mouse moves in this frame; the next step clicks from the
                       // following frame on, with the pointer already over the button.
                       p.injectMouse(summary::twistButton()->getWorld().x,
                                     summary::twistButton()->getWorld().y);
                       return true;
                   }},
                  {"the click", [&](Platform& p) { return clickWhen(p, true); }},
                  {"the reels spin and pay; the level is completed",
                   [&](Platform&) {
                       if (!summary::machine().finished()) return false;
                       EXPECT_EQ(playerProfile().level_common, 3);
                       EXPECT_GE(playerProfile().gold, goldBefore);
                       return true;
                   }},
                  {"the ok button", [&](Platform& p) { return okClick.step(p); }},
                  {"the map", [&](Platform&) { return settled(WindowId::A3_MAP); }},
              },
              4000);
    expectEndReachedCleanly();
}

}  // namespace
}  // namespace shell
