#include "z_userdir.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_core.h"

namespace zest {
namespace {

using testing_support::TempDir;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

class UserFolder : public ::testing::Test {
protected:
    ~UserFolder() override { setUserFolder(""); }
    TempDir dir;
};

TEST_F(UserFolder, EmptyUntilChosen) { EXPECT_EQ(userFolder(), ""); }

TEST_F(UserFolder, DataHomeThenMakerThenGameName) {
    ScopedEnv xdg("XDG_DATA_HOME", dir.path() + "/data home");
    const std::string expected = dir.path() + "/data home/Quorvelware/Tavolia 2";
    EXPECT_EQ(chooseUserFolder(false, "Quorvelware", "Tavolia 2"), expected);
    EXPECT_EQ(userFolder(), expected);
    EXPECT_TRUE(platform::fileExists(expected));
    // Chosen again over existing folders: the same.
    EXPECT_EQ(chooseUserFolder(false, "Quorvelware", "Tavolia 2"), expected);
}

TEST_F(UserFolder, FallsBackToHomeWhenDataHomeIsUnset) {
    ScopedEnv xdg("XDG_DATA_HOME", "");
    ScopedEnv home("HOME", dir.path());
    EXPECT_EQ(chooseUserFolder(false, "Quorvelware", "G"),
              dir.path() + "/.local/share/Quorvelware/G");
}

TEST_F(UserFolder, LocalFolderWhenNothingCanBeMade) {
    const std::string blocker = dir.write("file", "not a folder");
    ScopedEnv xdg("XDG_DATA_HOME", blocker);
    EXPECT_EQ(chooseUserFolder(false, "Quorvelware", "Tavolia 2"), "./userdata");

    ScopedEnv xdg2("XDG_DATA_HOME", dir.path());
    dir.write("Quorvelware/Tavolia 2", "a file where the folder should be");
    EXPECT_EQ(chooseUserFolder(false, "Quorvelware", "Tavolia 2"), "./userdata");
}

TEST_F(UserFolder, LocalModeIsUsedAsItIsAndNotCreated) {
    ScopedEnv xdg("XDG_DATA_HOME", dir.path());
    const std::string before = platform::currentDir();
    ASSERT_TRUE(platform::changeDir(dir.path()));
    EXPECT_EQ(chooseUserFolder(true, "Quorvelware", "Tavolia 2"), "./userdata");
    EXPECT_FALSE(platform::fileExists("./userdata"));
    EXPECT_FALSE(platform::fileExists(dir.path() + "/Quorvelware"));
    ASSERT_TRUE(platform::changeDir(before));
}

TEST_F(UserFolder, WithoutAMakerTheGameFolderSitsInTheDataHome) {
    ScopedEnv xdg("XDG_DATA_HOME", dir.path());
    EXPECT_EQ(chooseUserFolder(false, "", "G"), dir.path() + "/G");
}

TEST(Screenshot, GoesThroughThePlatform) {
    setPlatformInterface(nullptr);
    EXPECT_FALSE(saveScreenshot("shot.png"));
    testing_support::ScopedFakePlatform platform;
    TempDir dir;
    EXPECT_TRUE(saveScreenshot(dir.file("named.png")));
    ASSERT_EQ(platform->snapshots.size(), 1u);
    EXPECT_EQ(platform->snapshots[0], dir.file("named.png"));
}

TEST(Screenshot, TheScreenshotKeyWritesNumberedShotsIntoTheUserFolder) {
    testing_support::ScopedFakePlatform platform;
    TempDir dir;
    const std::string before = platform::currentDir();
    ASSERT_TRUE(platform::changeDir(dir.path()));  // stands for the content folder
    setUserFolder(dir.file("user"));
    ASSERT_TRUE(platform::makeDirs(dir.file("user")));
    dir.write("user/shot001.png", "taken");
    EXPECT_TRUE(saveScreenshot(""));
    EXPECT_TRUE(saveScreenshot(""));
    EXPECT_EQ(platform->snapshots, (std::vector<std::string>{dir.file("user/shot002.png"),
                                                             dir.file("user/shot003.png")}));
    EXPECT_EQ(dir.read("user/shot001.png"), "taken");
    EXPECT_FALSE(platform::fileExists(dir.file("shot001.png")));

    // No user folder chosen yet: nothing is written anywhere.
    setUserFolder("");
    EXPECT_FALSE(saveScreenshot(""));
    EXPECT_EQ(platform->snapshots.size(), 2u);
    ASSERT_TRUE(platform::changeDir(before));
}

}  // namespace
}  // namespace zest
