// The running game after a won medallion level of a later chapter: the
// medallion's finale, the summary's ok, and the hero wall comes up on the
// slot the chapter opens; leaving it, the map's Play starts the next chapter's
// first level, or after the last chapter's the final comics play.
#include <gtest/gtest.h>

#include <string>

#include "frontend/a23_comics.h"
#include "game/shell/field_chains.h"
#include "level/level_context.h"
#include "level/medallion_panel.h"
#include "level_run_fixture.h"
#include "shell/content_folder.h"
#include "shell/player_profile.h"
#include "step_script.h"
#include "summary_click.h"
#include "wall/a21_wall.h"
#include "z_unicode.h"

namespace shell {
namespace {

struct Case {
    int chapter;
    const char* title;
    bool last;
};

class MedallionToWallRun : public game_run_testing::LevelRunTest {
protected:
    game_run_testing::SummaryOkClick summaryClick;
    void playMedallion(const Case& c);
};

// Plays the chapter's medallion level from a profile that has it handed
// out, through its finale and summary onto the wall.
void MedallionToWallRun::playMedallion(const Case& c) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string folder = zest::platform::currentDir();
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    // The chapter's medallion level handed out by its build message.
    writeUserFile("profile_0.lua", "is_play = 1;\nchapter = " + std::to_string(c.chapter) +
                                       ";\nlevel_common = 2;\nlevel_type = 1;\n"
                                       "chapter_med = { 1, 0, 0, 0, 0 };\n"
                                       "is_show_tips = false;\n");
    const std::string level = "level_" + std::to_string(c.chapter) + "_med_01";
    game_run_testing::ChainDrag drag;
    int waited = 0, escapes = 0;
    std::string finaleTitle;
    int openSlot = wall::kNoWallSlot;
    bool gameEnding = false;
    std::string nextLevel;
    game_run_testing::StepScript script{
        {"the medallion level plays and the field has come to rest",
         [&](Platform&) {
             if (!level::levelContext().levelRunning || !game_run_testing::fieldAtRest())
                 return false;
             EXPECT_EQ(level::levelContext().levelName, level);
             // The three chips under the piece, top to bottom.
             drag.start({{8, 2}, {8, 3}, {8, 4}});
             return true;
         }},
        {"the chips under the piece dragged", [&](Platform& p) { return drag.step(p); }},
        {"the piece is collected; the win's count and the finale, hurried by clicks",
         [&](Platform& p) {
             if (isWindowOpen(WindowId::A7_LEVEL_SUMMARY)) return true;
             const level::G_MED::Panel& m = level::G_MED::panel();
             if (m.finale && m.titleCompleteText)
                 finaleTitle = zest::toNarrow(m.titleCompleteText->getWideText());
             if (++waited % 40 == 0 || pressed) clickWhen(p, true);
             return false;
         }},
        {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
        {"the wall is up on the chapter's slot",
         [&](Platform&) {
             if (!settled(WindowId::A21_WALL)) return false;
             openSlot = wall::wallShared().openSlot;
             gameEnding = playerProfile().is_game_ending;
             return true;
         }},
    };
    script.then("once the slot has opened, Escape leaves the wall", [&](Platform& p) {
        if (escapes == 0 && !wall::wallInputEnabled()) return false;
        p.injectKey(kEscapeKey, escapes++ == 0);
        return escapes == 2;
    });
    if (c.last) {
        script.then("the final comics", [&](Platform&) {
            return settled(WindowId::A23_COMICS) &&
                   frontend::A23_COMICS::state().scriptName == "final";
        });
    } else {
        script.then(
            "the map's Play starts the next chapter's first level (a trophy leads "
            "to the hall and back first)",
            [&](Platform& p) {
                if (goOnThroughTheCity(p)) return false;
                if (!settled(WindowId::A35_LEVEL_START)) return false;
                nextLevel = level::levelContext().levelName;
                return true;
            });
    }
    playLevel(folder, std::move(script), 8000);
    expectEndReachedCleanly();
    EXPECT_EQ(finaleTitle, c.title);
    EXPECT_EQ(openSlot, c.chapter);
    EXPECT_EQ(gameEnding, c.last);
    const PlayerProfile& p = playerProfile();
    EXPECT_NE(p.heroinfo_state[c.chapter], 0);
    EXPECT_EQ(p.chapter_med[0], 0);
    if (!c.last) {
        EXPECT_EQ(p.chapter, c.chapter + 1);
        EXPECT_EQ(nextLevel, "level_" + std::to_string(c.chapter + 1) + "_basic_01");
    }
}

TEST_F(MedallionToWallRun, AMiddleChaptersMedallionOpensItsSlotAndTheNextChapterFollows) {
    playMedallion({2, "The Medallion of Poseidon", false});
}

TEST_F(MedallionToWallRun, TheLastChaptersMedallionEndsTheCampaignAndTheWallLeadsToTheFinale) {
    playMedallion({7, "Your Medallion", true});
}

}  // namespace
}  // namespace shell
