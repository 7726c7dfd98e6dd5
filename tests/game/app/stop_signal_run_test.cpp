// The system asks the running game to end (a logout, a service stop, Ctrl-C
// in a terminal): the game ends at once, as a quit does, instead of asking.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "level/level_context.h"
#include "level_run_fixture.h"
#include "shell/player_profile.h"

namespace shell {
namespace {

using game_run_testing::kOnePlayer;
namespace fs = std::filesystem;

class StopSignalRun : public game_run_testing::LevelRunTest {};

// SIGTERM in the middle of a level: the loop ends at the next frame, the
// quit question never opens, the profile is on disk well within two seconds
// of the signal (timed to the save: the freeing after it is what a loaded or
// sanitized run stretches), the engine shuts down in order, and the profile
// is the one a quit leaves: the unfinished level's gold back at its start,
// the play time kept.
TEST_F(StopSignalRun, SigtermInALevelEndsTheGameWithinTwoSecondsSavingWhatAQuitSaves) {
    writeUserFile("profile_list.lua", kOnePlayer);
    writeUserFile("profile_0.lua", "is_play = 1;\ngold = 700;\nstat_playtime = 5000;\n");
    fs::file_time_type sent;
    int framesAfter = 0;
    bool askedToQuit = false;
    playLevel(contentWith(""),
              {
                  {"the level earns gold, then the system asks the game to end",
                   [&](Platform&) {
                       askedToQuit = askedToQuit || isWindowOpen(WindowId::A22_QUIT_CONFIRM);
                       if (sent != fs::file_time_type()) {
                           ++framesAfter;
                           return false;
                       }
                       if (!level::levelContext().levelRunning) return false;
                       playerProfile().gold += 500;
                       sent = fs::file_time_type::clock::now();
                       raise(SIGTERM);
                       return false;
                   }},
              },
              4000);
    ASSERT_NE(sent, fs::file_time_type()) << "stopped at " << stoppedAt();
    EXPECT_LE(framesAfter, 1);
    const fs::file_time_type written =
        fs::last_write_time(home.file(game_run_testing::kUserDir + "/profile_0.lua"));
    EXPECT_LT(written - sent, std::chrono::seconds(2));
    EXPECT_FALSE(askedToQuit);
    const std::string saved = readUserFile("profile_0.lua");
    EXPECT_NE(saved.find("\ngold = 700;"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\nstat_playtime = 5000;"), std::string::npos) << "the play time went on";
    EXPECT_NE(readUserFile("game.log").find("average FPS"), std::string::npos)
        << "the engine shut down in order";
}

}  // namespace
}  // namespace shell
