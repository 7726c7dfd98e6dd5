// Which failed saves the player is to hear of: once per trouble, and only
// when every file that failed has been written again is a new failure news.
#include <gtest/gtest.h>

#include "save_files_fixture.h"
#include "shell/save_data.h"
#include "z_safe_file.h"

namespace shell_test {
namespace {

using namespace shell;

class FailedSavesTest : public SaveFilesTest {
protected:
    void SetUp() override {
        SaveFilesTest::SetUp();
        playerList().is_live[0] = true;
        playerList().active_num = 0;
        initProfileForNewPlayer();
    }
};

TEST_F(FailedSavesTest, TheTroubleIsToldOnceAndANewOneOnlyAfterEveryFileWasSavedAgain) {
    writeProfile();
    const std::string saved = dir.read("profile_0.lua");
    EXPECT_FALSE(saveFailureToTell());

    // The disk fails: both files of a level's end are not written.
    zest::setAtomicWriteFault(true);
    playerProfile().gold = 1;
    writePlayerList();
    writeProfile();
    EXPECT_TRUE(saveFailureToTell());
    EXPECT_EQ(failedSaveFolder(), dir.path());
    markSaveFailureTold();
    EXPECT_FALSE(saveFailureToTell());

    // Still failing at the next save: nothing more to tell.
    writePlayerList();
    writeProfile();
    EXPECT_FALSE(saveFailureToTell());
    EXPECT_TRUE(saveFailing());
    EXPECT_EQ(dir.read("profile_0.lua"), saved);

    // The small list gets through, the profile does not: still the same trouble.
    zest::setAtomicWriteFault(false);
    writePlayerList();
    EXPECT_TRUE(saveFailing());
    zest::setAtomicWriteFault(true);
    writeProfile();
    EXPECT_FALSE(saveFailureToTell());

    // Everything saved again, then a new failure is news.
    zest::setAtomicWriteFault(false);
    writeProfile();
    EXPECT_FALSE(saveFailing());
    EXPECT_NE(dir.read("profile_0.lua").find("\ngold = 1;"), std::string::npos);
    zest::setAtomicWriteFault(true);
    writeOptions();
    EXPECT_TRUE(saveFailureToTell());
}

}  // namespace
}  // namespace shell_test
