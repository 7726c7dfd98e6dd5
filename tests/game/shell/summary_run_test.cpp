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
using level_windows::SummaryRow;

class SummaryRun : public game_run_testing::LevelRunTest {
protected:
    std::string prepare(const char* profile) {
        EXPECT_FALSE(enterContentFolder().empty());
        writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
        if (profile) writeUserFile("profile_0.lua", profile);
        return zest::platform::currentDir();
    }
    // Once the level plays, it is won.
    void winWhenPlaying(const char* levelName) {
        if (!level::levelContext.levelRunning) return;
        EXPECT_EQ(level::levelContext.levelName, levelName);
        level::G_INTERFACE::state.winRequested = true;
        ++step;
    }
    static bool summaryLive() {
        return settled(WindowId::A7_LEVEL_SUMMARY) && !summary::window().appearing;
    }

    game_run_testing::SummaryOkClick okClick;
};

TEST_F(SummaryRun, AWonLevelRevealsItsRowsAndItsOkButtonLeadsOn) {
    const std::string data = prepare(nullptr);
    bool goldFirst = false;
    run(
        data,
        [&](zest::platform::Platform& p) {
            if (!clickIntoLevel(p)) return;
            switch (step) {
                case 2:
                    winWhenPlaying("level_0_basic_01");
                    break;
                case 3:  // the rows come one by one, the gold first
                    if (!summaryLive()) break;
                    if (summary::rows().node(SummaryRow::GoldNum)->isVisible() &&
                        !summary::rows().node(SummaryRow::LevelResult)->isVisible())
                        goldFirst = true;
                    if (summary::rows().revealDone()) ++step;
                    break;
                case 4:
                    if (okClick.step(p)) ++step;
                    break;
                case 5:
                    if (!settled(WindowId::A3_MAP)) break;
                    EXPECT_FALSE(isWindowOpen(WindowId::A7_LEVEL_SUMMARY));
                    EXPECT_EQ(playerProfile.level_common, 1);
                    finishWhen(true);
                    break;
                default:
                    break;
            }
        },
        3000);
    expectEndReachedCleanly();
    EXPECT_TRUE(goldFirst);
    // Revealed without a click: one click on ok was enough.
    EXPECT_EQ(okClick.clicks, 1);
}

TEST_F(SummaryRun, AWonPuzzleLevelSpinsItsReelsPaysAndThenLeadsOn) {
    const std::string data = prepare(
        "is_play = 1;\nlevel_type = 0;\nlevel_basic = 2;\nlevel_common = 2;\nmax_level = 2;\n");
    int goldBefore = 0;
    run(
        data,
        [&](zest::platform::Platform& p) {
            if (!clickIntoLevel(p)) return;
            switch (step) {
                case 2:
                    winWhenPlaying("level_0_basic_03");
                    break;
                case 3:  // the spin button, clicked like a player does
                    if (!summaryLive() || !summary::twistButton()) break;
                    EXPECT_FALSE(summary::okButton()->isVisible());
                    EXPECT_EQ(playerProfile.level_common, 2);
                    goldBefore = playerProfile.gold;
                    p.injectMouse(summary::twistButton()->getWorld().x,
                                  summary::twistButton()->getWorld().y);
                    ++step;
                    break;
                case 4:
                    if (clickWhen(p, true)) ++step;
                    break;
                case 5:  // the reels spin and pay; the level is completed
                    if (!summary::machine().finished()) break;
                    EXPECT_EQ(playerProfile.level_common, 3);
                    EXPECT_GE(playerProfile.gold, goldBefore);
                    ++step;
                    break;
                case 6:
                    if (okClick.step(p)) ++step;
                    break;
                case 7:
                    if (!settled(WindowId::A3_MAP)) break;
                    finishWhen(true);
                    break;
                default:
                    break;
            }
        },
        4000);
    expectEndReachedCleanly();
}

}  // namespace
}  // namespace shell
