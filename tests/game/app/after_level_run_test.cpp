// The running game after a won level: the city's profits come block by
// block, a click lets them go and the map counts the people; the mill built
// earlier brings its build message, Play opens it with its own Play button,
// and that one starts the chapter's medallion level.
#include <gtest/gtest.h>

#include <string>

#include "city/map_messages.h"
#include "city_windows/a33_map_result.h"
#include "city_windows/a3_map.h"
#include "city_windows/a40_message.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level_run_fixture.h"
#include "shell/content_folder.h"
#include "shell/dialog.h"
#include "shell/player_profile.h"
#include "step_script.h"
#include "summary_click.h"
#include "z_text_node.h"
#include "z_unicode.h"

namespace shell {
namespace {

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
    // Three levels won, the mill standing.
    std::string built = "is_map_build = { true";
    for (int i = 1; i < kBuildingCount; ++i) built += ",false";
    writeUserFile("profile_0.lua", "is_play = 1;\nlevel_common = 3;\nlevel_basic = 3;\n" + built +
                                       " };\nis_show_tips = false;\n");
    answerCityWindows = false;
    namespace result = city_windows::A33_MAP_RESULT;
    int goldBefore = 0;
    playLevel(zest::platform::currentDir(),
              {
                  {"the fourth level plays: its tasks are done",
                   [&](Platform&) {
                       if (!level::levelContext().levelRunning) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_basic_04");
                       level::G_INTERFACE::state().winRequested = true;
                       return true;
                   }},
                  {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
                  {"the profits, all shown; a click lets them go",
                   [&](Platform& p) {
                       if (!settled(WindowId::A33_MAP_RESULT) ||
                           result::window().stage < city_windows::kMapResultStages)
                           return false;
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
                       if (!settled(WindowId::A3_MAP) || isWindowOpen(WindowId::A33_MAP_RESULT) ||
                           city_windows::A3_MAP::state().postLevelTimer.running)
                           return false;
                       EXPECT_FALSE(isWindowOpen(WindowId::A39_NEW_MAN));  // level 4: none shown
                       EXPECT_EQ(playerProfile().chapter_med[0], 1);
                       EXPECT_TRUE(playerProfile().is_build_msg[0]);
                       EXPECT_TRUE(city::M_MSG::anyActive());
                       return true;
                   }},
                  {"the map's Play", [&](Platform& p) { return mapPlay.step(p); }},
                  {"the message shows the mill and its Play button",
                   [&](Platform& p) {
                       if (!settled(WindowId::A40_MESSAGE) ||
                           !takesInput(city_windows::A40_MESSAGE::dialog()))
                           return false;
                       const city_windows::A40_MESSAGE::MessageWindow& w =
                           city_windows::A40_MESSAGE::window();
                       EXPECT_TRUE(w.beforePlay);
                       EXPECT_EQ(w.contentKey, "med_mill_1");
                       return click.step(p, w.button);
                   }},
                  {"its close starts the medallion level",
                   [&](Platform&) {
                       if (!settled(WindowId::A35_LEVEL_START)) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_med_01");
                       EXPECT_FALSE(isWindowOpen(WindowId::A40_MESSAGE));
                       return true;
                   }},
              },
              4000);
    expectEndReachedCleanly();
}

}  // namespace
}  // namespace shell
