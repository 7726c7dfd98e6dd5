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

    // The disk is back: the next save that gets through (the small list)
    // writes the profile that waits with it, and the trouble is over.
    zest::setAtomicWriteFault(false);
    writePlayerList();
    EXPECT_FALSE(saveFailing());
    EXPECT_NE(dir.read("profile_0.lua").find("\ngold = 1;"), std::string::npos);

    // Then a new failure is news.
    zest::setAtomicWriteFault(true);
    writeOptions();
    EXPECT_TRUE(saveFailureToTell());
}

// A file whose save failed is never read back from the disk, which holds an
// older copy: its text that waits is read instead, until it is written.
TEST_F(FailedSavesTest, AFileThatWaitsToBeSavedIsReadFromItsWaitingText) {
    playerProfile().gold = 100;
    writeProfile();
    zest::setAtomicWriteFault(true);
    playerProfile().gold = 700;
    EXPECT_FALSE(writeProfile());
    EXPECT_NE(dir.read("profile_0.lua").find("\ngold = 100;"), std::string::npos);
    playerProfile().gold = 0;
    ASSERT_TRUE(readProfile());
    EXPECT_EQ(playerProfile().gold, 700);
    EXPECT_TRUE(platform->logged("its unsaved text is read, not the older file"));

    zest::setAtomicWriteFault(false);
    writeOptions();
    EXPECT_NE(dir.read("profile_0.lua").find("\ngold = 700;"), std::string::npos);
    playerProfile().gold = 0;
    ASSERT_TRUE(readProfile());
    EXPECT_EQ(playerProfile().gold, 700);
}

// A deleted player's unsaved game goes with them: nothing of it is written
// later over the file a new player takes, and it is no failure to tell.
TEST_F(FailedSavesTest, ADeletedPlayersWaitingSaveIsForgotten) {
    playerProfile().gold = 100;
    writeProfile();
    zest::setAtomicWriteFault(true);
    playerProfile().gold = 700;
    writeProfile();
    ASSERT_TRUE(saveFailing());
    deletePlayerSlot(0);
    EXPECT_FALSE(saveFailing());
    EXPECT_FALSE(saveFailureToTell());
    zest::setAtomicWriteFault(false);
    writeOptions();
    EXPECT_NE(dir.read("profile_0.lua").find("\ngold = 100;"), std::string::npos);
}

}  // namespace
}  // namespace shell_test
