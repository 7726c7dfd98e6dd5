#include "shell/content_errors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game_run_fixture.h"
#include "level/level_context.h"
#include "shell/player_profile.h"
#include "shell/standins_level.h"
#include "support/fake_platform.h"
#include "z_core.h"
#include "z_lua.h"

namespace shell {
namespace {

using game_run_testing::GameRunTest;
using game_run_testing::kOnePlayer;

// A level under way whose totals were kept at its start.
void startLevelTotals() {
    levelStartProfile.score = 100;
    levelStartProfile.gold = 5;
    playerProfile.score = 990;
    playerProfile.gold = 77;
    level::levelContext.progressSaved = true;
}

class RunGuarded : public ::testing::Test {
protected:
    void SetUp() override { clearGameFailure(); }
    void TearDown() override {
        clearGameFailure();
        level::resetLevelContext();
    }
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
    EXPECT_FALSE(level::levelContext.progressSaved);
    EXPECT_EQ(playerProfile.score, 100);
    EXPECT_EQ(playerProfile.gold, 5);

    bool ran = false;
    EXPECT_FALSE(runGuarded("the drawing", [&] { return ran = true; }));
    EXPECT_FALSE(ran);

    clearGameFailure();
    EXPECT_TRUE(runGuarded("the frame", [] { return true; }));
}

// A level file whose `tiles` is a number, met when the first level starts:
// a Critical line, the level rolled back, the player's files saved, the
// engine shut down in order, the player told why, and a failure status
// instead of an abort.
TEST_F(GameRunTest, AWrongTypedTableInALevelEndsTheGameInOrder) {
    const std::string data = contentWith("");
    std::ofstream(content.file("levels/level_0_basic_01.lua"), std::ios::app) << "\ntiles = 7\n";
    writeUserFile("profile_list.lua", kOnePlayer);
    bool started = false;
    game_run_testing::FrontRoad road;  // the way into the level
    ::testing::internal::CaptureStderr();
    const int status = run(data, [&](zest::platform::Platform& p) {
        // After the difficulty chosen has reset the profile for a new game.
        if (!started && isTransitionRunning() &&
            sceneTransition().kind == TransitionKind::MainMenuToLevel) {
            started = true;
            startLevelTotals();
        }
        road.step(p);
    });

    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(started);
    // The player reads why, with the level's file, and what to do
    // (headless: on the error stream).
    EXPECT_NE(told.find("The game had to stop"), std::string::npos) << told;
    EXPECT_NE(told.find("of the file [levels/level_0_basic_01.lua] was played"), std::string::npos)
        << told;
    EXPECT_NE(told.find("Reinstall the game"), std::string::npos) << told;
    EXPECT_LT(frames, 1200);  // ended by the failure, not by the frame limit
    const std::string log = readUserFile("game.log");
    const size_t line = log.find(
        "the frame stopped on broken content: field [yy_0] read from a number value, not from "
        "a table");
    ASSERT_NE(line, std::string::npos) << log;
    const size_t lineStart = log.rfind('\n', line) + 1;  // 0 for the first line
    EXPECT_NE(log.substr(lineStart, line - lineStart).find("Critical"), std::string::npos);
    EXPECT_NE(log.find("average FPS: ", line), std::string::npos);  // the engine shut down
    EXPECT_TRUE(userFileExists("config.lua"));
    EXPECT_TRUE(userFileExists("options.lua"));
    EXPECT_NE(readUserFile("profile_list.lua").find("\"Ann\""), std::string::npos);
    // The level start kept the totals it began with; the roll-back restored them.
    const std::string profile = readUserFile("profile_0.lua");
    EXPECT_NE(profile.find("score = 990;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("gold = 77;"), std::string::npos) << profile;
    EXPECT_FALSE(level::levelContext.progressSaved);
}

}  // namespace
}  // namespace shell
