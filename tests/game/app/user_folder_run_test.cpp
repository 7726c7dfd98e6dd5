// The game started on a user folder a hostile user or a broken disk left:
// FIFOs at the names of the files it reads, links at the names of the files
// it writes, logs grown large. It starts, plays and ends, reads no special
// file, writes nothing outside the folder, and keeps each log to one earlier
// generation.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_run_fixture.h"
#include "support/planted.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using game_run_testing::kOnePlayer;
using game_run_testing::kUserDir;
using testing_support::Planted;

class UserFolderRun : public game_run_testing::GameRunTest {
protected:
    std::string userFile(const std::string& name) { return home.file(kUserDir + "/" + name); }
    std::string outside() { return home.file("outside"); }
};

constexpr int kScreenshotKey = 113;

TEST_F(UserFolderRun, SpecialFilesAtTheFilesNamesNeitherHoldTheStartNorAreWrittenThrough) {
    const std::string data = contentWith("debug.is_gamelog = true");
    writeUserFile("profile_list.lua", kOnePlayer);
    configLua.clear();
    const char* const fifos[] = {"config.lua", "options.lua", "profile_0.lua"};
    std::vector<std::unique_ptr<testing_support::FifoWatchdog>> watchdogs;
    for (const char* name : fifos) {
        testing_support::plant(Planted::Fifo, userFile(name), outside());
        watchdogs.push_back(std::make_unique<testing_support::FifoWatchdog>(userFile(name), 20000));
    }
    testing_support::plant(Planted::LinkToOutsideFile, userFile("game.log"), outside());
    testing_support::plant(Planted::LinkToOutsideFile, userFile("gameplay.log"), outside());
    testing_support::plant(Planted::LinkToNowhere, userFile("shot001.png"), outside());

    int pressed = 0;
    ::testing::internal::CaptureStderr();
    const int status = run(data, [&](zest::platform::Platform& p) {
        if (!loadingDone()) return;
        // The screenshot key, pressed and released, then the end.
        if (pressed == 0) p.injectKey(kScreenshotKey, true);
        if (pressed == 1) p.injectKey(kScreenshotKey, false);
        if (++pressed == 4) zest::requestQuit();
    });
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    for (auto& w : watchdogs) EXPECT_FALSE(w->fired()) << "the start waited on a FIFO";
    EXPECT_EQ(pressed, 4) << "the loading never ended";

    // Each FIFO was read as a damaged file, kept aside, and the file written
    // afresh at the end.
    for (const char* name : fifos) {
        SCOPED_TRACE(name);
        struct stat st {};
        ASSERT_EQ(::lstat(userFile(std::string(name) + ".damaged-1").c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        ASSERT_EQ(::lstat(userFile(name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
    }
    // The logs' links were moved aside with a word on stderr, and new logs
    // begun; the shot passed over the link to nowhere.
    EXPECT_TRUE(testing_support::outsideUntouched(outside()));
    EXPECT_NE(told.find(userFile("game.log") + " was a symbolic link"), std::string::npos) << told;
    EXPECT_NE(readUserFile("game.log").find("========== session "), std::string::npos);
    EXPECT_NE(readUserFile("game.log").find("a FIFO, not a regular file"), std::string::npos);
    EXPECT_NE(readUserFile("gameplay.log").find("START GAME"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(userFile("game.log.damaged-1")));
    EXPECT_TRUE(fs::is_symlink(userFile("gameplay.log.damaged-1")));
    EXPECT_TRUE(fs::is_symlink(userFile("shot001.png")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(userFile("shot002.png"))));
}

// Logs over their size at the start are kept as the earlier generation; the
// run writes new ones. An older generation is replaced, not added to.
TEST_F(UserFolderRun, LogsGrownLargeAreKeptAsOneEarlierGenerationAtTheStart) {
    const std::string data = contentWith("debug.is_gamelog = true");
    const std::string large(2 * 1024 * 1024, 'x');
    writeUserFile("game.log", large);
    writeUserFile("game.log.1", "an older generation");
    writeUserFile("gameplay.log", large);
    run(data, [](zest::platform::Platform&) { zest::requestQuit(); });
    EXPECT_EQ(fs::file_size(userFile("game.log.1")), large.size());
    EXPECT_EQ(fs::file_size(userFile("gameplay.log.1")), large.size());
    EXPECT_EQ(readUserFile("game.log").rfind("========== session ", 0), 0u);
    EXPECT_LT(fs::file_size(userFile("game.log")), 64u * 1024u);
    EXPECT_EQ(readUserFile("gameplay.log").rfind("\n\n\nSTART GAME", 0), 0u);
}

}  // namespace
}  // namespace shell
