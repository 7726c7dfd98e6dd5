// The running game after a won medallion level of a later chapter: the
// medallion's finale, the summary's ok, and the hero wall comes up on the
// slot the chapter opens; leaving it, the map's Play starts the next chapter's
// first level, or after the last chapter's the final comics play. The wall's
// tip of the opened hero comes on the first click on the new game's Play,
// also with a tip of another screen waiting in the queue, and Play answers
// once it is read.
#include <gtest/gtest.h>

#include <string>

#include "frontend/a23_comics.h"
#include "game/shell/field_chains.h"
#include "level/level_context.h"
#include "level/medallion_panel.h"
#include "level_run_fixture.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/content_folder.h"
#include "shell/player_profile.h"
#include "step_script.h"
#include "summary_click.h"
#include "wall/a21_wall.h"
#include "wall/game_closed.h"
#include "wall/game_puzzle.h"
#include "wall/tube_hero.h"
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
    game_run_testing::ChainDrag drag;
    int waited = 0;
    std::string finaleTitle;

    void playMedallion(const Case& c);
    // From a profile that has the chapter's medallion level handed out by its
    // build message: the level played through its finale (whose title goes
    // to `finaleTitle`) and its summary's ok, the steps a script starts with.
    game_run_testing::StepScript throughTheMedallionLevel(int chapter, bool tips);
};

game_run_testing::StepScript MedallionToWallRun::throughTheMedallionLevel(int chapter, bool tips) {
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    writeUserFile("profile_0.lua", "is_play = 1;\nchapter = " + std::to_string(chapter) +
                                       ";\nlevel_common = 2;\nlevel_type = 1;\n"
                                       "chapter_med = { 1, 0, 0, 0, 0 };\n"
                                       "is_show_tips = " +
                                       (tips ? "true" : "false") + ";\n");
    const std::string level = "level_" + std::to_string(chapter) + "_med_01";
    return {
        {"the medallion level plays and the field has come to rest",
         [this, level](Platform&) {
             if (!level::levelContext().levelRunning || !game_run_testing::fieldAtRest())
                 return false;
             EXPECT_EQ(level::levelContext().levelName, level);
             // The three chips under the piece, top to bottom.
             drag.start({{8, 2}, {8, 3}, {8, 4}});
             return true;
         }},
        {"the chips under the piece dragged", [this](Platform& p) { return drag.step(p); }},
        {"the piece is collected; the win's count and the finale, hurried by clicks",
         [this](Platform& p) {
             if (isWindowOpen(WindowId::A7_LEVEL_SUMMARY)) return true;
             const level::G_MED::Panel& m = level::G_MED::panel();
             if (m.finale && m.titleCompleteText)
                 finaleTitle = zest::toNarrow(m.titleCompleteText->getWideText());
             if (++waited % 40 == 0 || pressed) clickWhen(p, true);
             return false;
         }},
        {"the summary's ok button", [this](Platform& p) { return summaryClick.step(p); }},
    };
}

// Plays the chapter's medallion level through its finale and summary onto
// the wall, and leaves the wall.
void MedallionToWallRun::playMedallion(const Case& c) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string folder = zest::platform::currentDir();
    int escapes = 0;
    int openSlot = wall::kNoWallSlot;
    bool gameEnding = false;
    std::string nextLevel;
    game_run_testing::StepScript script = throughTheMedallionLevel(c.chapter, false);
    script.then("the wall is up on the chapter's slot", [&](Platform&) {
        if (!settled(WindowId::A21_WALL)) return false;
        openSlot = wall::wallShared().openSlot;
        gameEnding = playerProfile().is_game_ending;
        return true;
    });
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

// A tip of the city map still waits in the queue (queued as the map was
// left, it shows when the map is back): the wall shows its own tip past it.
// The first click on Play brings the tip on at once, and once it is read
// Play starts the puzzle; the map's tip keeps its place.
TEST_F(MedallionToWallRun, TheWallsTipComesPastAMapTipAndPlayAnswersOnceItIsRead) {
    namespace lw = level_windows;
    constexpr int kAthenaSlot = 1;
    constexpr int kMapTip = 90;  // the build reminder: offered whatever the campaign
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string folder = zest::platform::currentDir();
    const int wallTip = wall::heroTipOfSlot(kAthenaSlot);
    const auto playButton = [] { return wall::W_GAME_PUZZLE::state().playButton; };
    const auto puzzleStarted = [] {
        return wall::W_GAME_PUZZLE::state().startTimer.running ||
               wall::W_GAME_PUZZLE::state().playing;
    };
    bool tipBroughtOn = false, startedByTheFirstClick = true;
    game_run_testing::ButtonClick playClick;
    int escapes = 0;
    game_run_testing::StepScript script = throughTheMedallionLevel(kAthenaSlot, true);
    script
        .then("the wall is up; a tip of the map waits",
              [&](Platform&) {
                  if (!settled(WindowId::A21_WALL)) return false;
                  dismissTips = false;
                  lw::TipManager::offerTip(kMapTip, lw::TipContextCityMap);
                  EXPECT_TRUE(lw::TipManager::hasPendingTip(lw::TipContextCityMap));
                  return true;
              })
        .then("the opening ends on the puzzle's Play, the wall's tip due",
              [&](Platform& p) {
                  if (wall::W_GAME_CLOSED::state().opening || !wall::wallInputEnabled() ||
                      !wall::W_GAME_PUZZLE::state().shown || !playButton())
                      return false;
                  EXPECT_TRUE(lw::TipManager::hasPendingTip(lw::TipContextHeroWall));
                  const zest::NodeData& at = playButton()->getWorld();
                  p.injectMouse(at.x, at.y);
                  return true;
              })
        .then("Play pressed",
              [&](Platform& p) {
                  p.injectKey(zest::kLeftButton, true);
                  return true;
              })
        .then("Play let go: the wall's tip has come",
              [&](Platform& p) {
                  p.injectKey(zest::kLeftButton, false);
                  tipBroughtOn = lw::isTipShowing(wallTip);
                  startedByTheFirstClick = puzzleStarted();
                  return true;
              })
        .then("the tip read and closed with Escape",
              [&](Platform& p) {
                  if (escapes == 0 &&
                      !(lw::isTipShowing(wallTip) && shell::takesInput(lw::A8_TIPS::dialog())))
                      return false;
                  if (escapes < 2) p.injectKey(kEscapeKey, escapes++ == 0);
                  return escapes == 2 && !lw::isTipWindowOpen();
              })
        .then("Play clicked again", [&](Platform& p) { return playClick.step(p, playButton()); })
        .then("the puzzle starts", [&](Platform&) { return puzzleStarted(); });
    playLevel(folder, std::move(script), 8000);
    expectEndReachedCleanly();
    EXPECT_TRUE(tipBroughtOn);
    EXPECT_FALSE(startedByTheFirstClick);
    EXPECT_FALSE(playerProfile().is_tip[static_cast<std::size_t>(wallTip)]);
    EXPECT_TRUE(lw::TipManager::hasPendingTip(lw::TipContextCityMap));
    EXPECT_EQ(finaleTitle, "The Medallion of Athena");
}

}  // namespace
}  // namespace shell
