// The user's folders a test run guards (tests/support/user_folders_guard.h).
#include "support/user_folders_guard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/system.h"

namespace {

namespace fs = std::filesystem;
using testing_support::takeUserFolderLeftovers;

// Each test finds the four folders empty and the run's own; what it leaves
// there is named and removed.
TEST(UserFoldersGuard, ATestFindsTheUserFoldersEmptyAndWhatItLeavesIsNamedAndRemoved) {
    std::set<std::string> folders;
    for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "HOME", "TMPDIR"}) {
        SCOPED_TRACE(variable);
        const char* folder = std::getenv(variable);
        ASSERT_NE(folder, nullptr);
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_TRUE(fs::is_empty(folder));
        folders.insert(folder);
    }
    EXPECT_EQ(folders.size(), 4u);

    // As the engine leaves them: a lock in the runtime folder, the player's
    // folder in the data home.
    zest::platform::InstanceLock lock;
    ASSERT_TRUE(lock.acquire("guard test"));
    lock.release();
    fs::create_directories(std::string(std::getenv("XDG_DATA_HOME")) + "/Maker/Game");
    std::ofstream(std::string(std::getenv("XDG_DATA_HOME")) + "/Maker/Game/game.log") << "x";
    EXPECT_EQ(takeUserFolderLeftovers(),
              (std::vector<std::string>{
                  "XDG_RUNTIME_DIR: guard_test-" + std::to_string(::getuid()) + ".lock",
                  "XDG_DATA_HOME: Maker"}));
    EXPECT_TRUE(fs::is_empty(std::getenv("XDG_RUNTIME_DIR")));
    EXPECT_TRUE(fs::is_empty(std::getenv("XDG_DATA_HOME")));
    EXPECT_TRUE(takeUserFolderLeftovers().empty());
}

}  // namespace
