#include "z_userdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "support/planted.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "z_core.h"

namespace zest {
namespace {

using testing_support::TempDir;

using testing_support::ScopedEnv;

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
    ScopedEnv xdg("XDG_DATA_HOME", "");  // empty: no absolute path
    ScopedEnv home("HOME", dir.path());
    EXPECT_EQ(chooseUserFolder(false, "Quorvelware", "G"),
              dir.path() + "/.local/share/Quorvelware/G");
}

// A data home whose game folder cannot be made, or is made but takes no
// file, is passed over for the next one; with none left there is no folder
// (nothing is saved) and the folders tried are told. "@" is the test's
// folder; a null value is unset.
TEST_F(UserFolder, TheFirstDataHomeThatTakesFilesIsUsedOrNone) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* game;
        const char* used;  // "" for none
        std::vector<std::string> tried;
    };
    dir.write("blocker", "not a folder");
    dir.write("data/Q/taken", "a file where the game's folder should be");
    const Case cases[] = {
        {"@/blocker", "@/home", "G", "@/home/.local/share/Q/G", {"@/blocker/Q/G"}},
        {"@/data", "@/home", "taken", "@/home/.local/share/Q/taken", {"@/data/Q/taken"}},
        {"/proc/nowhere", "@/home", "G", "@/home/.local/share/Q/G", {"/proc/nowhere/Q/G"}},
        {"/proc/nowhere",
         "/proc/nowhere",
         "G",
         "",
         {"/proc/nowhere/Q/G", "/proc/nowhere/.local/share/Q/G"}},
        {"/proc/nowhere", nullptr, "G", "", {"/proc/nowhere/Q/G"}},
        {nullptr, nullptr, "G", "", {}},
    };
    const auto at = [this](const std::string& p) {
        return !p.empty() && p[0] == '@' ? dir.path() + p.substr(1) : p;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "-") + " / " + (c.home ? c.home : "-"));
        const std::string xdgPath = c.xdg ? at(c.xdg) : "", homePath = c.home ? at(c.home) : "";
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg ? xdgPath.c_str() : nullptr);
        ScopedEnv home("HOME", c.home ? homePath.c_str() : nullptr);
        const std::string used = at(c.used);
        EXPECT_EQ(chooseUserFolder(false, "Q", c.game), used);
        EXPECT_EQ(userFolder(), used);
        if (!used.empty()) {
            EXPECT_TRUE(platform::fileExists(used));
        }
        std::vector<std::string> tried;
        for (const std::string& t : c.tried) tried.push_back(at(t));
        EXPECT_EQ(unwritableUserFolders(), tried);
    }
}

// A folder that exists but takes no file is no user folder: /proc/sys stands
// for one (even the superuser cannot make a file there).
TEST_F(UserFolder, AFolderThatExistsButTakesNoFileIsPassedOver) {
    ASSERT_TRUE(platform::fileExists("/proc/sys"));
    ASSERT_FALSE(platform::canWriteIn("/proc/sys"));
    EXPECT_TRUE(platform::canWriteIn(dir.path()));
    ScopedEnv xdg("XDG_DATA_HOME", "/proc");
    ScopedEnv home("HOME", dir.path());
    EXPECT_EQ(chooseUserFolder(false, "", "sys"), dir.path() + "/.local/share/sys");
    EXPECT_EQ(unwritableUserFolders(), std::vector<std::string>{"/proc/sys"});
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

// A name where anything stands is not free, a link to nowhere included:
// the shot would create the link's target outside the folder.
TEST(Screenshot, TheScreenshotKeyPassesOverEveryNameWhereAnythingStands) {
    testing_support::ScopedFakePlatform platform;
    TempDir dir;
    setUserFolder(dir.path());
    const auto& kinds = testing_support::plantedKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        testing_support::plant(kinds[i].kind, dir.file("shot00" + std::to_string(i + 1) + ".png"),
                               dir.file("outside"));
    EXPECT_TRUE(saveScreenshot(""));
    EXPECT_EQ(
        platform->snapshots,
        std::vector<std::string>{dir.file("shot00" + std::to_string(kinds.size() + 1) + ".png")});
    EXPECT_TRUE(testing_support::outsideUntouched(dir.file("outside")));
    setUserFolder("");
}

}  // namespace
}  // namespace zest
