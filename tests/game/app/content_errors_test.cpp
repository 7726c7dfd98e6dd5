#include "shell/content_errors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game_run_fixture.h"
#include "level/level_context.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "support/fake_platform.h"
#include "z_core.h"
#include "z_lua.h"

namespace shell {
namespace {

using game_run_testing::GameRunTest;
using game_run_testing::kOnePlayer;

// A level under way whose totals were kept at its start.
void startLevelTotals() {
    levelStartProfile().score = 100;
    levelStartProfile().gold = 5;
    playerProfile().score = 990;
    playerProfile().gold = 77;
    level::levelContext().progressSaved = true;
}

class RunGuarded : public ::testing::Test {
protected:
    testing_support::ScopedFakePlatform platform;
};

TEST_F(RunGuarded, AStepThatRunsGivesItsOwnAnswer) {
    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(runGuarded("the frame", [answer] { return answer; }), answer);
        EXPECT_FALSE(gameFailed());
        EXPECT_FALSE(zest::quitRequested());
    }
}

// The binding's error: a Critical line with its message, the unfinished level
// rolled back, the program asked to end, and no step runs after it.
TEST_F(RunGuarded, BrokenContentEndsTheGameInOrder) {
    startLevelTotals();
    EXPECT_FALSE(runGuarded("the frame", []() -> bool {
        throw zest::Lua::Error("field [yy_0] read from a number value, not from a table");
    }));
    EXPECT_TRUE(platform->logged(
        "the frame stopped on broken content: field [yy_0] read from a number value, not from "
        "a table"));
    EXPECT_TRUE(platform->logged("Critical"));
    EXPECT_TRUE(zest::quitRequested());
    EXPECT_TRUE(gameFailed());
    EXPECT_FALSE(level::levelContext().progressSaved);
    EXPECT_EQ(playerProfile().score, 100);
    EXPECT_EQ(playerProfile().gold, 5);

    bool ran = false;
    EXPECT_FALSE(runGuarded("the drawing", [&] { return ran = true; }));
    EXPECT_FALSE(ran);

    clearGameFailure();
    EXPECT_TRUE(runGuarded("the frame", [] { return true; }));
}

// A level file whose `tiles` is a number, met when the first level starts:
// the game stops as on any broken content. A Critical line names the level
// and what broke, the player reads it, the level is not entered, and the
// totals the level start found are what is saved.
TEST_F(GameRunTest, AWrongTypedTableInALevelStopsTheGameNamingTheLevel) {
    const std::string data = contentWith("");
    std::ofstream(content.file("levels/level_0_basic_01.lua"), std::ios::app) << "\ntiles = 7\n";
    writeUserFile("profile_list.lua", kOnePlayer);
    bool started = false;
    // On the way into the level, after the new game's profile.
    game_run_testing::LevelEntry entry;
    entry.prepare = [&](PlayerProfile&) {
        started = true;
        startLevelTotals();
    };
    ::testing::internal::CaptureStderr();
    const int status = run(data, [&](zest::platform::Platform& p) { entry.step(p); });
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_TRUE(started);
    EXPECT_TRUE(gameFailed());
    EXPECT_FALSE(isWindowOpen(WindowId::LEVEL_SCREEN));
    const std::string broke =
        "level [level_0_basic_01] cannot be entered: field [yy_0] read from a number value, not "
        "from a table";
    // What the player reads (headless: on the error stream).
    EXPECT_NE(err.find("Tavolia 2: The game had to stop"), std::string::npos) << err;
    EXPECT_NE(err.find(broke), std::string::npos) << err;
    const std::string log = readUserFile("game.log");
    const size_t line = log.find(broke);
    ASSERT_NE(line, std::string::npos) << log;
    const size_t lineStart = log.rfind('\n', line) + 1;  // 0 for the first line
    EXPECT_NE(log.substr(lineStart, line - lineStart).find("Critical"), std::string::npos);
    EXPECT_NE(log.find("average FPS: ", line), std::string::npos);  // the engine shut down
    // The level start kept the totals it began with; taking it down restored them.
    const std::string profile = readUserFile("profile_0.lua");
    EXPECT_NE(profile.find("score = 990;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("gold = 77;"), std::string::npos) << profile;
    EXPECT_FALSE(level::levelContext().progressSaved);
}

}  // namespace
}  // namespace shell
