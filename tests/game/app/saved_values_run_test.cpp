// The running game with profiles a careless modder or a long life left:
// campaign values outside the campaign still lead Continue into a level, and
// totals at the limit of their type stay there through a won level.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/timer_panel.h"
#include "level_run_fixture.h"
#include "shell/player_profile.h"
#include "summary_click.h"

namespace shell {
namespace {

using game_run_testing::kOnePlayer;

class SavedValuesRun : public game_run_testing::LevelRunTest {
protected:
    // Runs the front road (Play, continue, the map) until the level screen
    // opens; the level's name, or "" when none opened.
    std::string continueIntoALevel(const std::string& data) {
        frames = 0;
        game_run_testing::FrontRoad road;
        std::string entered;
        run(data, [&](zest::platform::Platform& p) {
            if (entered.empty() && road.step(p)) {
                entered = level::levelContext().levelName;
                zest::requestQuit();
            }
        });
        return entered;
    }
};

// Each campaign value outside the campaign is read as the nearest valid one,
// named once in game.log with the file, and Continue enters a level.
TEST_F(SavedValuesRun, ContinueEntersALevelWhateverCampaignValuesTheProfileHeld) {
    struct Case {
        const char* profile;
        const char* field;
        const char* level;
    };
    const Case cases[] = {
        {"chapter = 99;", "chapter (0..7) 99 read as 7", "level_7_basic_01"},
        {"chapter = -1; level_basic = 99;", "level_basic (0..3) 99 read as 3", "level_0_basic_04"},
        {"level_type = 7; dif = 7;", "level_type (0..2) 7 read as 2",
         "level_extra_bonus_chapter0_01"},
        {"level_type = 1; level_reserve = -5;", "level_reserve (0..0) -5 read as 0",
         "level_0_reserve_01"},
    };
    const std::string data = contentWith("");
    writeUserFile("profile_list.lua", kOnePlayer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        writeUserFile("profile_0.lua", std::string("is_play = 1;\n") + c.profile + "\n");
        const size_t logBefore = readUserFile("game.log").size();
        EXPECT_EQ(continueIntoALevel(data), c.level);
        const std::string log = readUserFile("game.log").substr(logBefore);
        EXPECT_EQ(log.find("Critical"), std::string::npos) << log;
        const std::string line = "profile_0.lua] holds values read other than as written";
        const size_t at = log.find(line);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "logged once per file";
        EXPECT_NE(log.find(c.field, at), std::string::npos) << log;
        // The level entered is the one the file now names.
        EXPECT_EQ(readUserFile("profile_0.lua").find(" 99;"), std::string::npos);
    }
}

// Gold, score and the statistics at the largest value they hold, and the
// play time at the largest of its 64 bits: a won level keeps them there (no
// wrap into the negative, nothing the sanitizers report), and the file keeps
// them for the next start.
TEST_F(SavedValuesRun, TotalsAtTheirLimitsStayThereThroughAWonLevel) {
    const std::string top = std::to_string(std::numeric_limits<int>::max());
    const std::string topTime = std::to_string(std::numeric_limits<std::int64_t>::max());
    writeUserFile("profile_list.lua", kOnePlayer);
    // Every building built: the map spends nothing of the gold.
    std::string built = "is_map_build = { true";
    for (int b = 1; b < kBuildingCount; ++b) built += ",true";
    writeUserFile("profile_0.lua", "is_play = 1;\ngold = " + top + ";\nscore = " + top +
                                       ";\nstat_gold = " + top + ";\nstat_chains = " + top +
                                       ";\nstat_playtime = " + topTime + ";\n" + built + " };\n");
    game_run_testing::SummaryOkClick okClick;
    playLevel(contentWith(""),
              {
                  {"the level earns score and gold, and is won",
                   [&](Platform&) {
                       if (!level::levelContext().levelRunning) return false;
                       level::G_INT_TIMER::panel().levelScore = 1000;
                       level::G_INT_TIMER::panel().levelGold = 500;
                       level::G_INTERFACE::state().winRequested = true;
                       return true;
                   }},
                  {"the summary's ok button", [&](Platform& p) { return okClick.step(p); }},
                  {"the map", [&](Platform&) { return settled(WindowId::A3_MAP); }},
              },
              4000);
    EXPECT_TRUE(reached) << "stopped at " << stoppedAt();
    const PlayerProfile& p = playerProfile();
    EXPECT_EQ(p.gold, std::numeric_limits<int>::max());
    EXPECT_EQ(p.score, std::numeric_limits<int>::max());
    EXPECT_EQ(p.stat_gold, std::numeric_limits<int>::max());
    EXPECT_EQ(p.stat_playtime, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(p.level_common, 1);
    const std::string saved = readUserFile("profile_0.lua");
    for (const std::string& line :
         {"\ngold = " + top + ";", "\nscore = " + top + ";", "\nstat_playtime = " + topTime + ";"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace shell
