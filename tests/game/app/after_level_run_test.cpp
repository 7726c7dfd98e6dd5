// The running game after a won level: the city's profits come block by
// block, a click lets them go and the map counts the people; the mill built
// earlier brings its build message, Play opens it with its own Play button,
// and that one starts the chapter's medallion level.
#include <gtest/gtest.h>

#include <string>

#include "city/city_economy.h"
#include "city/map_messages.h"
#include "city_windows/a33_map_result.h"
#include "city_windows/a34_people.h"
#include "city_windows/a39_new_man.h"
#include "city_windows/a3_map.h"
#include "city_windows/a40_message.h"
#include "city_windows/a45_new_status.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level_run_fixture.h"
#include "map_play_click.h"
#include "shell/content_folder.h"
#include "shell/dialog.h"
#include "shell/player_profile.h"
#include "step_script.h"
#include "summary_click.h"
#include "z_text_node.h"
#include "z_unicode.h"

namespace shell {
namespace {

// Runs the game through a list of named steps. A step that returns false is tried again later, and
// one that returns true hands over to the next, so each step first waits for its window or state
// and only then checks or clicks. The click helpers are members because a click spreads over
// several tries and has to remember how far it got.
class AfterLevelRun : public game_run_testing::LevelRunTest {
protected:
    game_run_testing::SummaryOkClick summaryClick;
    game_run_testing::ButtonClick click;
    static std::string textOf(const zest::TextNodePtr& n) {
        return n ? zest::toNarrow(n->getWideText()) : std::string("<none>");
    }
};

TEST_F(AfterLevelRun, TheProfitsThenTheMapThenTheMillsMessageLeadsIntoTheMedallionLevel) {
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    // Five levels won, the mill standing, the fourth basic level to play:
    // the count of levels won, not which, brings the chapter's build
    // message after its sixth.
    std::string built = "is_map_build = { true";
    // The literal supplies the first entry and the loop the other kBuildingCount - 1, so the list
    // has one entry for each building; a count of 3 would give "true,false,false".
    for (int i = 1; i < kBuildingCount; ++i) built += ",false";
    writeUserFile("profile_0.lua", "is_play = 1;\nlevel_common = 5;\nlevel_basic = 3;\n" + built +
                                       " };\nis_show_tips = false;\n");
    // The steps below click the city's windows themselves, and a window answered for them would be
    // gone before it could be checked.
    answerCityWindows = false;
    namespace result = city_windows::A33_MAP_RESULT;
    // Serves as a once-only flag, not as an amount: 0 until the profit texts have been compared,
    // then 1.
    int goldBefore = 0;
    playLevel(zest::platform::currentDir(),
              {
                  {"the sixth level plays: its tasks are done",
                   [&](Platform&) {
                       if (!level::levelContext().levelRunning) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_basic_04");
                       // The win is requested through the interface's state instead of by playing,
                       // and only once the level is running and its name has been checked.
                       level::G_INTERFACE::state().winRequested = true;
                       return true;
                   }},
                  {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
                  {"the profits, all shown; a click lets them go",
                   [&](Platform& p) {
                       // The texts are complete only when the last stage has been reached, so an
                       // earlier look would compare unfinished profits.
                       if (!settled(WindowId::A33_MAP_RESULT) ||
                           result::window().stage < city_windows::kMapResultStages)
                           return false;
                       // The click below can take several tries, and each one runs this step from
                       // the top. The flag keeps the comparison, and the check that the map is
                       // still closed, to the first of them.
                       if (goldBefore == 0) {
                           goldBefore = 1;
                           const city_windows::MapResult& m = city_windows::mapResult();
                           for (int r = 0; r < 3; ++r)
                               EXPECT_EQ(textOf(result::window().texts[r]),
                                         result::profitText(m.profit[r]));
                           EXPECT_FALSE(isWindowOpen(WindowId::A3_MAP));
                       }
                       return clickWhen(p, true);
                   }},
                  {"the map counts the people; the mill's build message waits",
                   [&](Platform&) {
                       // Waits until the map has settled, the result window has gone and the count
                       // has ended, so the checks below see the state after the level's people
                       // were counted.
                       if (!settled(WindowId::A3_MAP) || isWindowOpen(WindowId::A33_MAP_RESULT) ||
                           city_windows::A3_MAP::state().postLevelTimer.running)
                           return false;
                       EXPECT_FALSE(isWindowOpen(WindowId::A39_NEW_MAN));  // level 6: none shown
                       // These three together say that the build message is due but not yet shown:
                       // the chapter's medallion entry is 1, the mill's message flag is set and a
                       // message is active. Play in the next step has to bring it up.
                       EXPECT_EQ(playerProfile().chapter_med[0], 1);
                       EXPECT_TRUE(playerProfile().is_build_msg[0]);
                       EXPECT_TRUE(city::M_MSG::anyActive());
                       return true;
                   }},
                  {"the map's Play", [&](Platform& p) { return mapPlay.step(p); }},
                  {"the message shows the mill and its Play button",
                   [&](Platform& p) {
                       // Both conditions are needed before the click: the window has to be in
                       // place and its dialog ready to take input.
                       if (!settled(WindowId::A40_MESSAGE) ||
                           !takesInput(city_windows::A40_MESSAGE::dialog()))
                           return false;
                       const city_windows::A40_MESSAGE::MessageWindow& w =
                           city_windows::A40_MESSAGE::window();
                       // This flag marks the message as one that came between Play and the level,
                       // which is why its own button leads on to the start window two checks
                       // later.
                       EXPECT_TRUE(w.beforePlay);
                       EXPECT_EQ(w.contentKey, "med_mill_1");
                       return click.step(p, w.button);
                   }},
                  {"its close starts the medallion level",
                   [&](Platform&) {
                       if (!settled(WindowId::A35_LEVEL_START)) return false;
                       // Play leads to the medallion level here, not to the fifth basic one,
                       // although four basic levels are now won.
                       EXPECT_EQ(level::levelContext().levelName, "level_0_med_01");
                       EXPECT_FALSE(isWindowOpen(WindowId::A40_MESSAGE));
                       return true;
                   }},
              },
              4000);
    // Checks inside a step count for nothing if the run stops before reaching it, so each test
    // ends by asking whether the script got to its end.
    expectEndReachedCleanly();
}

// A new player's first won level counts its people on the way to the map as
// every later one does: the new people's window names them, its close
// refreshes the city, and the map's up panel, the castle's people window and
// the profile then say the same number. The campaign's first level rolls no
// profits, so no result window comes before.
TEST_F(AfterLevelRun, TheFirstWonLevelsPeopleAreCountedAlikeOnTheMapInTheCastleAndTheProfile) {
    ASSERT_FALSE(enterContentFolder().empty());
    // Only the list of players is written and no profile_0.lua, so the player starts without
    // progress and the first basic level comes up.
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    answerCityWindows = false;
    namespace map = city_windows::A3_MAP;
    game_run_testing::AfterLevelClick answer;
    game_run_testing::MapSteady steady;
    // A reference to the live profile, so every later use of pr.men reads the current number; the
    // value from before the win therefore has to be copied into menBefore.
    const PlayerProfile& pr = playerProfile();
    int menBefore = 0;
    int castleClick = 0;
    playLevel(
        zest::platform::currentDir(),
        {
            {"the campaign's first level plays: its tasks are done",
             [&](Platform&) {
                 if (!level::levelContext().levelRunning) return false;
                 EXPECT_EQ(level::levelContext().levelName, "level_0_basic_01");
                 menBefore = pr.men;
                 level::G_INTERFACE::state().winRequested = true;
                 return true;
             }},
            {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
            {"the new people's window names the level's people",
             [&](Platform&) {
                 // Stands before the wait so that it is checked on every try, and a result window
                 // that showed up only briefly would still fail the test.
                 EXPECT_FALSE(isWindowOpen(WindowId::A33_MAP_RESULT));
                 if (!settled(WindowId::A39_NEW_MAN) ||
                     !takesInput(city_windows::A39_NEW_MAN::dialog()))
                     return false;
                 const int men = level::levelContext().levelMen;
                 EXPECT_GT(men, 0);
                 // The profile already holds the new people while the window is open, though the
                 // map has not begun to count them, as the stopped timer below shows.
                 EXPECT_EQ(pr.men, menBefore + men);
                 EXPECT_NE(
                     textOf(city_windows::A39_NEW_MAN::window().number).find(std::to_string(men)),
                     std::string::npos);
                 EXPECT_FALSE(map::state().postLevelTimer.running);
                 return true;
             }},
            {"a click closes it: the city is refreshed with them",
             [&](Platform& p) {
                 // Keeps clicking while the window is open. The checks below run on the first try
                 // that finds it closed, which matters because both timers must still be seen
                 // running.
                 if (isWindowOpen(WindowId::A39_NEW_MAN)) {
                     answer.step(p);
                     return false;
                 }
                 EXPECT_EQ(city::cityEconomy().population, pr.men);
                 EXPECT_TRUE(map::state().postLevelTimer.running);
                 EXPECT_TRUE(map::state().infoTextTiming.running);
                 return true;
             }},
            {"once the count is done the up panel shows the profile's people",
             [&](Platform&) {
                 // steady() comes first in the condition so that it is called on every try,
                 // whether or not the text is still counting.
                 if (!steady() || map::state().infoTextTiming.running) return false;
                 EXPECT_EQ(map::state().shownPeople, pr.men);
                 EXPECT_EQ(textOf(map::state().nodes.upMen), std::to_string(pr.men));
                 return true;
             }},
            {"a click on the castle",
             [&](Platform& p) {
                 // On the hill, clear of the panels and the hall's roof.
                 if (castleClick == 0) p.injectMouse(515.0f, 625.0f);
                 // One input event for each try: the move at 0, the press at 1 and the release at
                 // 2. The counter is raised on return, so the third try makes it 3 and ends the
                 // step.
                 if (castleClick == 1) p.injectKey(zest::kLeftButton, true);
                 if (castleClick == 2) p.injectKey(zest::kLeftButton, false);
                 return ++castleClick > 2;
             }},
            {"the castle's people window says the same",
             [&](Platform&) {
                 if (!settled(WindowId::A34_PEOPLE) ||
                     !takesInput(city_windows::A34_PEOPLE::dialog()))
                     return false;
                 // The whole text is compared here, since this field holds nothing but the number,
                 // unlike the new people's window, where the number is only searched for.
                 EXPECT_EQ(textOf(city_windows::A34_PEOPLE::window().present),
                           std::to_string(pr.men));
                 return true;
             }},
        },
        4000);
    expectEndReachedCleanly();
    // The saved file has to agree as well. The semicolon closes the number, so 3 would not be
    // found in a saved 30.
    EXPECT_NE(readUserFile("profile_0.lua").find("men = " + std::to_string(pr.men) + ";"),
              std::string::npos);
}

// A click on the sky while the map counts the level's people ends the wait
// with the count partway up; the new town status the people reached still
// comes, and the player keeps it. Three levels won and a city of 38: the
// fourth brings 3, the next status needs 40, and the castle's next part 45,
// so no festival comes first.
TEST_F(AfterLevelRun, AClickDuringThePeopleCountStillBringsTheNewStatusTheyReached) {
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    writeUserFile("profile_0.lua",
                  "is_play = 1;\nlevel_common = 3;\nlevel_basic = 3;\nmen = 38;\n"
                  "castle_upgrade = 1;\ncastle_name = { \"keep_1\" };\nis_show_tips = false;\n" +
                      game_run_testing::firstPeopleTrophyOwned());
    answerCityWindows = false;
    namespace map = city_windows::A3_MAP;
    namespace status = city_windows::A45_NEW_STATUS;
    game_run_testing::AfterLevelClick answer;
    // -1 means that the click has not been started, a value no count of people can have.
    int shownAtTheClick = -1;
    playLevel(zest::platform::currentDir(),
              {
                  winOnceRunning("the fourth level plays: its tasks are done"),
                  {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
                  {"the profits are let go; the map counts the people: a click on the sky",
                   [&](Platform& p) {
                       // The profits window may still cover the map, so it is answered first, and
                       // the step goes on only after it has closed.
                       if (isWindowOpen(WindowId::A33_MAP_RESULT)) {
                           answer.step(p);
                           return false;
                       }
                       const map::MapState& s = map::state();
                       // The running timer is required only on the first try, when the number
                       // shown is noted and the mouse moved. Later tries skip this block, because
                       // the click itself ends the count and waiting for the timer again would
                       // hold the step forever.
                       if (shownAtTheClick < 0) {
                           if (!settled(WindowId::A3_MAP) || !s.postLevelTimer.running)
                               return false;
                           shownAtTheClick = s.shownPeople;
                           p.injectMouse(512.0f, 20.0f);
                       }
                       return clickWhen(p, true);
                   }},
                  {"the new status comes",
                   [&](Platform& p) {
                       // The display was still short of the 40 that the new status needs, so the
                       // status cannot have come from the number shown.
                       EXPECT_LT(shownAtTheClick, 40);
                       EXPECT_FALSE(map::state().postLevelTimer.running);
                       if (!settled(WindowId::A45_NEW_STATUS) || !takesInput(status::dialog()))
                           return false;
                       // 38 people and the level's 3 make 41, although the display never got
                       // there: the status depends on the city's real population. The profile
                       // already holds the new status before ok is clicked, and the level's
                       // messages are still pending while this window is open.
                       EXPECT_EQ(city::cityEconomy().population, 41);
                       EXPECT_EQ(playerProfile().town_status, 1);
                       EXPECT_TRUE(map::levelMessagesPending());
                       return click.step(p, status::window().ok);
                   }},
                  {"its ok gives the map back, with the level's messages",
                   [&](Platform&) {
                       // Once the window has closed nothing more may be pending, or another
                       // message would still come between the player and the map.
                       if (isWindowOpen(WindowId::A45_NEW_STATUS)) return false;
                       EXPECT_FALSE(map::levelMessagesPending());
                       EXPECT_EQ(playerProfile().town_status, 1);
                       return true;
                   }},
              },
              4000);
    expectEndReachedCleanly();
    // Looks in the saved file too, since the checks above only saw the profile in memory.
    EXPECT_NE(readUserFile("profile_0.lua").find("town_status = 1;"), std::string::npos);
}

}  // namespace
}  // namespace shell
